/*
 * Drives a test screen through ScreenDriver to check the two alert kinds: the system AlertView,
 * which returns from show at once and reports the tapped button's index to its delegate, and
 * AMSmoothAlertView, whose entrance is timed with driver.advance and whose delegate callbacks
 * arrive in a fixed order. Recorder collects indices and callback names so each test can compare
 * whole sequences. Alerts also arrive indirectly, through AlertPresenter requests and the Utility
 * helpers. Each test builds its own driver and screen, so no alert carries over between tests.
 */
#include <QPointer>

#include "UiTestSupport.h"
#include "platform/core/AlertPresenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "uikit/AMSmoothAlertView.h"
#include "util/Utility.h"

namespace {
// Implements both delegate interfaces and only appends to lists, so a test can check the order of
// calls as well as their number.
class Recorder : public QObject, public AlertViewDelegate, public AMSmoothAlertViewDelegate {
public:
    QList<int> clicked;
    QStringList events;
    void alertViewClickedButtonAtIndex(AlertView*, int index) override { clicked.append(index); }
    void alertViewWillShow(AMSmoothAlertView*) override { events.append("willShow"); }
    void alertViewDidShow(AMSmoothAlertView*) override { events.append("didShow"); }
    void alertViewWillDismiss(AMSmoothAlertView*) override { events.append("willDismiss"); }
    void alertViewDidDismiss(AMSmoothAlertView*) override { events.append("didDismiss"); }
    void alertViewDidDismissWithButton(AMSmoothAlertView*, Button*) override { events.append("withButton"); }
};

// Looks only at the direct children of the window's content view and returns the first smooth
// alert there, or nullptr when none is shown or it has been destroyed.
AMSmoothAlertView* findSmooth(ScreenDriver& d) {
    for (View* v : d.window()->contentView()->subviews())
        if (auto* a = qobject_cast<AMSmoothAlertView*>(v)) return a;
    return nullptr;
}
}  // namespace

class AlertTest : public UiTest {};

// Tapping the first other-button title yields index 1 because the cancel button holds index 0; an
// alert with only a cancel button reports 0.
TEST_F(AlertTest, SystemAlertNeverBlocksAndTellsTheIndex) {
    ScreenDriver driver;
    driver.show(new TestScreen(QStringLiteral("S")));
    Recorder recorder;
    auto* alert =
        new AlertView(QStringLiteral("هشدار!"), QStringLiteral("آیا مایل به حذف بایگانی مورد نظر میباشید?"),
                      &recorder, QStringLiteral("خیر"), {QStringLiteral("بله")});
    // Showing only queues the alert; settle lets it appear before visibleAlerts and the labels are
    // read.
    alert->show();  // returns at once
    driver.settle();
    EXPECT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_TRUE(driver.visibleLabels().contains(QStringLiteral("هشدار!")));
    driver.savePng(QStringLiteral("uikit_system_alert"));
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_TRUE(driver.tapText(QStringLiteral("بله")));
    driver.settle();
    EXPECT_EQ(recorder.clicked, (QList<int>{1}));
    // After the tap the alert is no longer listed, so the second alert below starts from an empty
    // list.
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());

    auto* second =
        new AlertView(QStringLiteral("توجه"), QStringLiteral("پیام"), &recorder, QStringLiteral("OK"));
    second->show();
    driver.settle();
    EXPECT_TRUE(driver.tapText(QStringLiteral("OK")));
    driver.settle();
    // The same recorder is reused, so the second index is appended after the first.
    EXPECT_EQ(recorder.clicked, (QList<int>{1, 0}));
}

// A default AlertRequest becomes a system AlertView, while Kind::Smooth becomes an
// AMSmoothAlertView added to the content view.
TEST_F(AlertTest, CoreAlertsShowThroughThePresenter) {
    ScreenDriver driver;
    driver.show(new TestScreen(QStringLiteral("S")));
    AlertRequest plain;
    plain.title = QStringLiteral("Warning");
    plain.message = QStringLiteral("Database error");
    plain.cancelTitle = QStringLiteral("OK");
    AlertPresenter::show(plain);
    driver.settle();
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QStringLiteral("Database error"));
    driver.tapText(QStringLiteral("OK"));
    driver.settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());

    AlertRequest smooth;
    smooth.kind = AlertRequest::Kind::Smooth;
    smooth.smoothType = 1;
    smooth.cornerRadius = 3;
    smooth.title = QStringLiteral("پیام سیستم");
    smooth.message = QStringLiteral("خطا در برقراری ارتباط");
    // An empty cancel title leaves the smooth alert's default button untitled, as checked below.
    smooth.cancelTitle = QString();
    AlertPresenter::show(smooth);
    driver.settle();
    AMSmoothAlertView* alert = findSmooth(driver);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isDisplayed());
    EXPECT_EQ(alert->cornerRadius(), 3.0f);
    EXPECT_TRUE(alert->defaultButton()->currentTitle().isEmpty());
    const QStringList labels = driver.visibleLabels();
    EXPECT_TRUE(labels.contains(QStringLiteral("خطا در برقراری ارتباط")));
    EXPECT_FALSE(labels.contains(QStringLiteral("پیام سیستم")));  // the title is not shown
    // Smooth type 1 selects a fixed circle colour and the crossMark logo.
    EXPECT_EQ(alert->circleView()->backgroundColor(), QColor::fromRgbF(0.164f, 0.419f, 0.576f));
    EXPECT_EQ(alert->logoView()->image().name(), QStringLiteral("crossMark.png"));
    driver.savePng(QStringLiteral("uikit_smooth_alert"));
    // The guard becomes null only if the alert object is destroyed, so the later check proves the
    // tap deletes the alert rather than just hiding it.
    QPointer<AMSmoothAlertView> gone(alert);
    EXPECT_TRUE(driver.tap(alert->defaultButton()));
    driver.settle();
    EXPECT_TRUE(gone.isNull());
}

TEST_F(AlertTest, SmoothAlertEntranceTimingAndDelegateOrder) {
    ScreenDriver driver;
    driver.show(new TestScreen(QStringLiteral("S")));
    Recorder recorder;
    auto* alert = AMSmoothAlertView::initDropAlertWithTitle(QStringLiteral("پیام سیستم"),
                                                            QStringLiteral("متن"), true, 0);
    alert->setDelegate(&recorder);
    int completions = 0;
    alert->setCompletionBlock([&](AMSmoothAlertView*, Button* b) {
        ++completions;
        EXPECT_EQ(b, alert->cancelButton());
    });
    alert->show();
    // These are the default window size, so the centres below are window coordinates.
    const double W = 320, H = 568;
    // Before any time passes, the alert view sits one full screen height above its resting place.
    EXPECT_EQ(alert->alertView()->center(), QPointF(W / 2, -H / 2));
    // The drop takes 0.5 s, then the badge bounces 0.3 s (each chained step may
    // start up to one 1/60 s frame late).
    driver.advance(0.45);
    // At 0.45 s the 0.5 s drop is still running.
    EXPECT_NE(alert->alertView()->presentationFrame().center(), QPointF(W / 2, H / 2));
    driver.advance(0.15);
    // At 0.6 s the drop has ended even if it started a frame late (0.5 + 1/60 ≈ 0.517 s).
    EXPECT_EQ(alert->alertView()->presentationFrame().center(), QPointF(W / 2, H / 2));
    EXPECT_FALSE(alert->isDisplayed());
    driver.advance(0.3);
    // At 0.9 s the bounce is over even with two late frames (0.8 + 2/60 ≈ 0.833 s), and only then
    // is the alert displayed.
    EXPECT_TRUE(alert->isDisplayed());
    EXPECT_EQ(alert->circleView()->frame().size(), QSizeF(60, 60));
    EXPECT_EQ(alert->badgeCenter(), QPointF(W / 2, H / 2 - 75));
    EXPECT_EQ(alert->defaultButton()->center(), QPointF(53, 120));
    EXPECT_EQ(alert->cancelButton()->center(), QPointF(147, 120));
    EXPECT_EQ(recorder.events, (QStringList{"willShow", "didShow"}));
    // The completion block runs during the tap itself, before any settle, and receives the cancel
    // button.
    driver.tap(alert->cancelButton());
    EXPECT_EQ(completions, 1);
    driver.settle();
    // willDismiss fires on the tap, then withButton and didDismiss once the dismissal finishes.
    EXPECT_EQ(recorder.events,
              (QStringList{"willShow", "didShow", "willDismiss", "withButton", "didDismiss"}));
}

// Type 7 has no entry, so the badge gets a transparent circle and no logo image.
TEST_F(AlertTest, TypesOutsideTheTableGiveAPlainBadge) {
    ScreenDriver driver;
    driver.show(new TestScreen(QStringLiteral("S")));
    auto* alert =
        AMSmoothAlertView::initFadeAlertWithTitle(QStringLiteral("t"), QStringLiteral("m"), false, 7);
    EXPECT_FALSE(alert->circleView()->backgroundColor().alpha() > 0);
    EXPECT_TRUE(alert->logoView()->image().isNull());
    alert->show();
    // The fade entrance has not finished by 0.44 s but has by 0.89 s.
    driver.advance(0.44);
    EXPECT_FALSE(alert->isDisplayed());
    driver.advance(0.45);
    EXPECT_TRUE(alert->isDisplayed());
    // Dismisses the alert without a tap; settle lets the dismissal finish so nothing is left for
    // the next test.
    alert->dismissAlertView();
    driver.settle();
}

// The smooth alert's button picture carries "بازگشت"; an alert that titles the
// button shows the captionless picture under its title, so one word shows.
// The failure alert leaves the button untitled and keeps the drawn caption.
TEST_F(AlertTest, TheAlertButtonShowsOneWord) {
    // raise fires one Utility helper; the other fields give the default button's expected title
    // and its normal and highlighted art.
    struct Case {
        const char* name;
        std::function<void()> raise;
        QString title;
        QString normalImage, pressedImage;
    };
    const QString plainUp = QString::fromLatin1(AMSmoothAlertView::kPlainButtonUp);
    const QString plainDown = QString::fromLatin1(AMSmoothAlertView::kPlainButtonDown);
    // Info and success titles the button and uses the captionless art; error leaves it untitled
    // and keeps the captioned back art.
    const QList<Case> cases = {
        {"uikit_alert_info", [] { Utility::alert(QStringLiteral("اطلاعات ذخيره شد")); },
         QStringLiteral("برگشت"), plainUp, plainDown},
        {"uikit_alert_success", [] { Utility::success(QStringLiteral("اطلاعات ذخيره شد")); },
         QStringLiteral("برگشت"), plainUp, plainDown},
        {"uikit_alert_error", [] { Utility::error(QStringLiteral("خطا در برقراری ارتباط")); }, QString(),
         QStringLiteral("button_back_up.png"), QStringLiteral("button_back_down.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh driver per case keeps one case's alert from being found by the next case.
        ScreenDriver driver;
        driver.show(new TestScreen(QStringLiteral("S")));
        c.raise();
        driver.settle();
        AMSmoothAlertView* alert = findSmooth(driver);
        ASSERT_NE(alert, nullptr);
        Button* button = alert->defaultButton();
        EXPECT_EQ(button->currentTitle(), c.title);
        EXPECT_EQ(button->backgroundImageForState(Button::Normal).name(), c.normalImage);
        EXPECT_EQ(button->backgroundImageForState(Button::Highlighted).name(), c.pressedImage);
        EXPECT_FALSE(button->currentBackgroundImage().isNull());
        driver.savePng(QString::fromLatin1(c.name));
        EXPECT_TRUE(driver.tap(button));
        driver.settle();
        // Each tap must remove the alert from the content view before the next case runs.
        EXPECT_EQ(findSmooth(driver), nullptr);
    }
}
