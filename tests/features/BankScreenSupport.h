#pragma once
// End-to-end tests of feature screens through the real app: the demo bank on
// loopback TLS in this process, the demo customer registered with a few local
// accounts, and the real main menu shown in the app's navigation controller.
// Everything a test does goes through real clicks and keys of the screen
// driver; the helpers below only wait, read and find.
//
// Each test registers the feature areas it needs in its own SetUp (after
// BankScreenTest::SetUp), e.g. registerTransfersFeatures().
#include <QAnyStringView>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>

#include "AccountsTestSupport.h"
#include "platform/core/Settings.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContactsPicker.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/FeatureViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "support/DemoBankStarter.h"
#include "uikit/AMSmoothAlertView.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

namespace bank_screen_test {

class BankScreenTest : public accounts_test::FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerWithAccounts();

        bank_ = startDemoBank(dir_.file(QStringLiteral("bank-ca.pem")));
        ASSERT_NE(bank_, nullptr);

        driver_ = std::make_unique<ScreenDriver>(windowSize_);
        menu_ = new MainViewController();
        nav_ = new AppNavigationController();
        nav_->pushViewController(menu_, false);
        driver_->show(nav_);
    }
    void TearDown() override {
        driver_.reset();
        bank_.reset();
        FeatureScreenTest::TearDown();
    }

    ScreenDriver& driver() { return *driver_; }
    demobank::DemoBank& bank() { return *bank_; }
    MainViewController* mainMenu() const { return menu_.data(); }
    AppNavigationController* navigation() const { return nav_.data(); }
    // The screen on top of the app's stack.
    ViewController* top() const { return nav_ ? nav_->topViewController() : nullptr; }
    template <class T>
    T* topAs() const {
        return qobject_cast<T*>(top());
    }

    // A real click on the main menu's button `tag` (MainViewController::kBalance, ...);
    // the main menu must be on top. Answers whether the click reached the button.
    bool tapMainMenu(int tag) {
        if (top() != menu_.data()) {
            ADD_FAILURE() << "the main menu is not on top";
            return false;
        }
        View* button = menu_->view()->viewWithTag(tag);
        if (!qobject_cast<Button*>(button)) {
            ADD_FAILURE() << "the main menu has no button tagged " << tag;
            return false;
        }
        const bool reached = driver_->tap(button);
        driver_->settle();
        return reached;
    }

    // Waits until every send running under a progress overlay on the stack
    // has finished (its worker returned and the overlay is gone), then lets
    // the stack settle (the form's close, a notice the menu shows...).
    // Answers whether it finished in time.
    bool waitForSend(int timeoutMs = 40000) {
        const bool done = driver_->waitFor(
            [this] {
                if (!nav_) return true;
                for (ViewController* screen : nav_->viewControllers()) {
                    auto* form = qobject_cast<FeatureViewController*>(screen);
                    MBProgressHUD* hud = form ? form->HUD() : nullptr;
                    if (hud && !hud->isFinished()) return false;
                }
                return true;
            },
            timeoutMs);
        driver_->settle();
        EXPECT_TRUE(done) << "a send was still running";
        return done;
    }

    // Opens the newest archived reply through the real archive screen: the
    // header's message button of the top screen when it shows, else the main
    // menu's archive button; then a click on the newest row. Answers the
    // screen on top afterwards (the receipt, or a notice page).
    ViewController* openNewestArchived() {
        auto* screen = qobject_cast<BaseViewController*>(top());
        if (!screen) {
            ADD_FAILURE() << "no screen on top";
            return nullptr;
        }
        if (screen->btnMessage() && driver_->isVisible(screen->btnMessage())) {
            if (!driver_->tap(screen->btnMessage())) {
                ADD_FAILURE() << "the message button did not take the click";
                return nullptr;
            }
            driver_->settle();
        } else if (screen == menu_.data()) {
            if (!tapMainMenu(MainViewController::kArchive)) return nullptr;
        } else {
            ADD_FAILURE() << "no way to the archive from this screen: its message button is hidden";
            return nullptr;
        }
        auto* archive = topAs<ArchiveViewController>();
        if (!archive) {
            ADD_FAILURE() << "the archive did not open";
            return nullptr;
        }
        const QList<Button*> items = archive->itemButtons();
        if (items.isEmpty() || items.first()->tag() < 0) {
            ADD_FAILURE() << "the archive is empty";
            return nullptr;
        }
        if (!driver_->tap(items.first())) {
            ADD_FAILURE() << "the newest row did not take the click";
            return nullptr;
        }
        driver_->settle();
        return top();
    }

    // Waits until the contacts picker has read its file (a read runs on a
    // thread of its own), then lets the screens settle (the picker's close,
    // an alert...). Answers whether the read ended in time.
    bool waitForContacts(ContactsPicker* picker, int timeoutMs = 60000) {
        const QPointer<ContactsPicker> guard(picker);
        const bool done = driver_->waitFor([&guard] { return !guard || !guard->reading(); }, timeoutMs);
        driver_->settle();
        EXPECT_TRUE(done) << "the contacts file was still being read";
        return done;
    }

    // Closes every alert on screen (an error's animated alert, a system
    // alert) with a click on its first button; answers how many it closed.
    int dismissAlerts() {
        int closed = 0;
        for (int round = 0; round < 8; ++round) {
            Button* button = nullptr;
            for (View* v : driver_->window()->contentView()->subviews())
                if (auto* smooth = qobject_cast<AMSmoothAlertView*>(v); smooth && driver_->isVisible(smooth))
                    button = smooth->defaultButton();
            if (!button)
                for (AlertView* alert : AlertView::visibleAlerts())
                    if (alert->numberOfButtons() > 0) button = alert->buttonAtIndex(0);
            if (!button) break;
            if (!driver_->tap(button)) {
                ADD_FAILURE() << "the alert's button did not take the click";
                break;
            }
            driver_->settle();
            ++closed;
        }
        return closed;
    }

    // A real click on the screen's button `tag` (the nearest to the screen
    // first), then the screens settle. A missing button is a test failure.
    bool tapButton(ViewController* screen, int tag) {
        Button* b = visibleButton(driver(), screen, tag);
        EXPECT_NE(b, nullptr) << "no button tagged " << tag;
        if (!b) return false;
        const bool hit = driver().tap(b);
        driver().settle();
        return hit;
    }
    // The text of the notice page on top, "" when none is.
    QString shownMessage() const {
        auto* page = topAs<MessageViewController>();
        return page ? page->message() : QString();
    }
    // Back from the notice page on top.
    void leaveMessage() {
        auto* page = topAs<MessageViewController>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(tapButton(page, 1));
    }

    // What the bank read, in arrival order; the last request of operation `op`.
    QList<demobank::ReceivedRequest> received() const { return bank_->received(); }
    std::optional<demobank::ReceivedRequest> lastReceived(int op) const {
        const QList<demobank::ReceivedRequest> all = bank_->received();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->endpoint == QLatin1String("execute") && it->op == op) return *it;
        return std::nullopt;
    }
    // The fields the bank read from its last request `op`, by name, and the head.
    QHash<QString, QString> lastFields(int op) const {
        const std::optional<demobank::ReceivedRequest> r = lastReceived(op);
        EXPECT_TRUE(r.has_value()) << "no request " << op;
        QHash<QString, QString> out;
        if (!r) return out;
        EXPECT_TRUE(r->layoutMatched);
        for (const auto& [name, value] : r->fields) out.insert(name, value);
        out.insert(QStringLiteral("head.accountType"), QString::number(r->accountType));
        out.insert(QStringLiteral("head.account"), r->account);
        return out;
    }
    // The requests the bank served through its execute endpoint, of operation
    // `op` or (none named) all of them.
    QList<demobank::ReceivedRequest> executed(std::optional<int> op = std::nullopt) const {
        QList<demobank::ReceivedRequest> out;
        for (const demobank::ReceivedRequest& r : bank_->received())
            if (r.endpoint == QLatin1String("execute") && (!op || r.op == *op)) out.append(r);
        return out;
    }
    int executedCount() const { return int(receivedOps().size()); }
    // The value the bank read for the field `name` of a request.
    static QString field(const demobank::ReceivedRequest& r, QAnyStringView name) { return requestField(r, name); }
    // A file in the test's folder (a vCard, a photo...); answers its path.
    QString writeFile(const QString& name, const QByteArray& text) {
        const QString path = dir_.file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // The operation codes the bank read, in arrival order.
    QList<int> receivedOps() const {
        QList<int> ops;
        for (const demobank::ReceivedRequest& r : bank_->received())
            if (r.endpoint == QLatin1String("execute")) ops.append(r.op);
        return ops;
    }

    std::unique_ptr<demobank::DemoBank> bank_;
    // The window's size; a test sets it before SetUp for another screen.
    QSize windowSize_;
    std::unique_ptr<ScreenDriver> driver_;
    QPointer<MainViewController> menu_;
    QPointer<AppNavigationController> nav_;
};

}  // namespace bank_screen_test
