#pragma once
// End-to-end tests of feature screens through the real app: the demo bank on
// loopback TLS in this process, the demo customer registered with a few local
// accounts, and the real main menu shown in the app's navigation controller.
// Everything a test does goes through real clicks and keys of the screen
// driver; the helpers below only wait, read and find.
//
// Each test registers the feature areas it needs in its own SetUp (after
// BankScreenTest::SetUp), e.g. registerTransfersFeatures().
#include <QPointer>
#include <memory>
#include <optional>

#include "AccountsTestSupport.h"
#include "demo-bank/DemoBank.h"
#include "platform/core/Settings.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/FeatureViewController.h"
#include "shell/MainViewController.h"
#include "uikit/AMSmoothAlertView.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

namespace bank_screen_test {

class BankScreenTest : public accounts_test::FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerUser();
        for (const auto& [type, number] : QList<QPair<int, QString>>{
                 {1, "0100200300"}, {2, "0200300400"}, {4, "0400500600"}, {5, "1234567890"}})
            ASSERT_TRUE(AccountListDAO::insertAccount(type, number));

        demobank::DemoBankOptions options;
        options.caOutPath = dir_.file(QStringLiteral("bank-ca.pem"));
        bank_ = std::make_unique<demobank::DemoBank>(options);
        QString why;
        ASSERT_TRUE(bank_->start(&why)) << why.toStdString();
        Settings::setGatewayBaseUrl(bank_->baseUrl());
        Settings::setCaFile(bank_->caPath());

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

    // What the bank read, in arrival order; the last request of operation `op`.
    QList<demobank::ReceivedRequest> received() const { return bank_->received(); }
    std::optional<demobank::ReceivedRequest> lastReceived(int op) const {
        const QList<demobank::ReceivedRequest> all = bank_->received();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->endpoint == QLatin1String("execute") && it->op == op) return *it;
        return std::nullopt;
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
