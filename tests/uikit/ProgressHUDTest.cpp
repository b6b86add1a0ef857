#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <atomic>

#include "UiTestSupport.h"
#include "platform/core/MainThread.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "uikit/MBProgressHUD.h"
#include "uikit/Palette.h"

namespace {

// A screen that sends on the overlay's thread, as every sending screen does.
class SendingScreen : public TestScreen, public MBProgressHUDDelegate {
public:
    SendingScreen() : TestScreen(QStringLiteral("S")) {}
    QSemaphore release;
    std::atomic<bool> workerOffMain{false};
    QStringList order;  // main thread only
    int hidden = 0;
    bool blocking = false;
    MBProgressHUD* hud = nullptr;

    void Progress() {
        hud = new MBProgressHUD(view());
        view()->addSubview(hud);
        hud->setColor(Palette::progressOverlay());
        hud->setDelegate(this);
        hud->showWhileExecuting(&SendingScreen::send, this, true);
    }
    void send() {
        workerOffMain = !isMainThread();
        if (blocking) release.acquire();
        // What the send does to the screen goes to the main thread, in order.
        runOnMain([this] { order.append(QStringLiteral("message")); });
        runOnMain([this] { order.append(QStringLiteral("back")); });
    }
    void hudWasHidden(MBProgressHUD*) override {
        order.append(QStringLiteral("hidden"));
        ++hidden;
    }
};

}  // namespace

class ProgressHUDTest : public UiTest {};

TEST_F(ProgressHUDTest, RunsTheSendOnItsOwnThreadAndHidesOnTheMainThread) {
    ScreenDriver driver;
    auto* screen = new SendingScreen();
    driver.show(screen);
    screen->blocking = true;
    screen->Progress();
    MBProgressHUD* hud = screen->hud;
    EXPECT_TRUE(hud->taskInProgress());
    driver.advance(0.3);
    EXPECT_DOUBLE_EQ(hud->alpha(), 1.0);
    EXPECT_EQ(driver.findByTag(-5), nullptr);  // nothing there; the overlay covers the screen
    driver.savePng(QStringLiteral("uikit_progress_overlay"));
    auto* spinner = qobject_cast<ActivityIndicatorView*>(hud->indicator());
    ASSERT_NE(spinner, nullptr);
    EXPECT_TRUE(spinner->isAnimating());
    // The box: the 37-point spinner plus 20 points of margin each side, centred.
    EXPECT_EQ(hud->size(), QSizeF(77, 77));
    EXPECT_EQ(hud->boxRect(), QRectF(121, 245, 77, 77));

    screen->release.release();
    ASSERT_TRUE(driver.waitFor([&] { return screen->hidden == 1; }));
    EXPECT_TRUE(screen->workerOffMain);
    EXPECT_EQ(screen->order, (QStringList{"message", "back", "hidden"}));
    EXPECT_FALSE(hud->taskInProgress());
    EXPECT_TRUE(hud->isFinished());
    EXPECT_EQ(hud->alpha(), 0.0);
    EXPECT_EQ(hud->superview(), screen->view());  // stays, transparent
    EXPECT_FALSE(spinner->isAnimating());         // a finished overlay stops its spinner
    EXPECT_FALSE(hud->takesTaps());
}

TEST_F(ProgressHUDTest, TheScreenStaysAliveUntilTheCleanUpRan) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    nav->pushViewController(new TestScreen(QStringLiteral("Root")), false);
    driver.show(nav);
    QPointer<SendingScreen> screen = new SendingScreen();
    screen->blocking = true;
    nav->pushViewController(screen, false);
    driver.settle();
    screen->Progress();
    // Back from the background: the stack is emptied in the middle of the send.
    nav->setViewControllers({});
    driver.settle();
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->hasBackgroundTask());
    screen->release.release();
    ASSERT_TRUE(driver.waitFor([&] { return screen.isNull(); }));
}

TEST_F(ProgressHUDTest, GraceAndMinimumShowTimes) {
    ScreenDriver driver;
    auto* screen = new TestScreen(QStringLiteral("S"));
    driver.show(screen);

    // A task that ends before the grace time never shows the overlay.
    auto* quick = new MBProgressHUD(screen->view());
    screen->view()->addSubview(quick);
    quick->setGraceTime(0.5);
    bool done = false;
    quick->showAnimated(
        true, [] {}, [&] { done = true; });
    ASSERT_TRUE(driver.waitFor([&] { return done; }));
    driver.settle();
    EXPECT_FALSE(quick->isShowing());
    EXPECT_EQ(quick->alpha(), 0.0);

    // With a minimum show time of 1 s, a hide 0.4 s after showing waits 0.6 s more.
    auto* slow = new MBProgressHUD(screen->view());
    screen->view()->addSubview(slow);
    slow->setMinShowTime(1.0);
    slow->show(false);
    driver.advance(0.4);
    slow->hide(false);
    EXPECT_FALSE(slow->isFinished());
    driver.advance(0.55);
    EXPECT_FALSE(slow->isFinished());
    driver.advance(0.1);
    EXPECT_TRUE(slow->isFinished());

    // Class helpers: the most recent overlay of a view, and hiding with removal.
    EXPECT_EQ(MBProgressHUD::HUDForView(screen->view()), slow);
    EXPECT_EQ(MBProgressHUD::allHUDsForView(screen->view()).size(), 2);
    QPointer<MBProgressHUD> removed = MBProgressHUD::showHUDAddedTo(screen->view(), false);
    EXPECT_TRUE(MBProgressHUD::hideHUDForView(screen->view(), false));
    driver.settle();
    EXPECT_TRUE(removed.isNull());

    // Determinate mode: a 37-point round indicator gives a 77-point box too.
    auto* pie = new MBProgressHUD(screen->view());
    screen->view()->addSubview(pie);
    pie->setMode(MBProgressHUD::Determinate);
    pie->setProgress(0.25f);
    EXPECT_EQ(pie->size(), QSizeF(77, 77));
    auto* round = qobject_cast<MBRoundProgressView*>(pie->indicator());
    ASSERT_NE(round, nullptr);
    EXPECT_FLOAT_EQ(round->progress(), 0.25f);
    pie->setMode(MBProgressHUD::Text);
    EXPECT_EQ(pie->indicator(), nullptr);
}
