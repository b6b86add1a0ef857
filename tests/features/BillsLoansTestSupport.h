#pragma once
// The bills-and-loans screens against the demo bank on loopback TLS: a
// registered demo customer with accounts, the real main menu, and helpers
// that do what a user does (taps and keys through the window).
#include <QPointer>
#include <memory>

#include "AccountsTestSupport.h"
#include "demo-bank/DemoBank.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/bills_loans/BillFacilityViewController.h"
#include "features/bills_loans/BillsLoansFeatures.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "store/ArchiveService.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

namespace bills_test {

using accounts_test::FeatureScreenTest;

class BillsLoansScreenTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerAccountsFeatures();
        registerBillsLoansFeatures();
        UserInfoDTO::setUserPass(QStringLiteral("1234"));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        UserInfoDTO::setDesKey(QStringLiteral("abcd1234efgh5678"));
        UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
        UserInfoDTO::setUserLock(QStringLiteral("false"));
        ASSERT_TRUE(DataBaseEngine::setUserInfoSec());
        UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(QStringLiteral("abcd1234efgh5678")));
        for (const auto& [type, number] :
             QList<QPair<int, QString>>{{1, "0100200300"}, {2, "0200300400"}, {4, "0400500600"}})
            ASSERT_TRUE(AccountListDAO::insertAccount(type, number));

        demobank::DemoBankOptions options;
        options.caOutPath = dir_.file(QStringLiteral("bank-ca.pem"));
        bank_ = std::make_unique<demobank::DemoBank>(options);
        QString why;
        ASSERT_TRUE(bank_->start(&why)) << why.toStdString();
        Settings::setGatewayBaseUrl(bank_->baseUrl());
        Settings::setCaFile(bank_->caPath());
    }
    void TearDown() override {
        bank_.reset();
        FeatureScreenTest::TearDown();
    }

    // The main menu on the app's stack.
    void showMainMenu(ScreenDriver& driver) {
        main_ = new MainViewController();
        nav_ = new AppNavigationController();
        nav_->pushViewController(main_, false);
        driver.show(nav_);
    }
    ViewController* top() const { return nav_ ? nav_->topViewController() : nullptr; }

    // A button of the screen by its tag (labels may carry the same tags).
    static Button* button(ViewController* screen, int tag) {
        if (!screen) return nullptr;
        for (Button* b : screen->view()->findChildren<Button*>())
            if (b->tag() == tag && !b->isHidden()) return b;
        return nullptr;
    }
    // Taps the screen's button `tag` and lets the screens settle.
    void tapButton(ScreenDriver& driver, ViewController* screen, int tag) {
        Button* b = button(screen, tag);
        ASSERT_NE(b, nullptr) << "no button tagged " << tag;
        EXPECT_TRUE(driver.tap(b)) << "tap on button " << tag << " did not land";
        driver.settle();
    }
    // Main menu → bills-and-loans menu.
    BillFacilityViewController* openMenu(ScreenDriver& driver) {
        tapButton(driver, main_, MainViewController::kBillFacility);
        auto* menu = qobject_cast<BillFacilityViewController*>(top());
        EXPECT_NE(menu, nullptr);
        menu_ = menu;
        return menu;
    }
    template <class T>
    T* topAs() const {
        return qobject_cast<T*>(top());
    }
    // Picks the account shown as `title` in the picker that `form`'s button opens.
    void pickAccount(ScreenDriver& driver, ViewController* form, int pickerTag, const QString& title) {
        tapButton(driver, form, pickerTag);
        ASSERT_TRUE(driver.tapText(title)) << title.toStdString();
        driver.settle();
        ASSERT_EQ(top(), form);
    }
    // Waits until the form's send is over and it has closed.
    void waitSent(ScreenDriver& driver, FeatureViewController* form) {
        ASSERT_TRUE(driver.waitFor(
            [&] {
                // The overlay is gone (or finished) and the form has closed.
                MBProgressHUD* hud = form->HUD();
                return (!hud || hud->isFinished()) && top() != form;
            },
            40000))
            << "top: " << (top() ? top()->metaObject()->className() : "none")
            << " notice: " << noticeShown().toStdString();
        driver.settle();
    }
    // The notice page's text when it is on top, else "".
    QString noticeShown() const {
        auto* page = qobject_cast<MessageViewController*>(top());
        return page ? page->message() : QString();
    }
    // Leaves the notice page by its back button.
    void closeNotice(ScreenDriver& driver) {
        auto* page = qobject_cast<MessageViewController*>(top());
        ASSERT_NE(page, nullptr);
        tapButton(driver, page, 1);
    }
    // The header's message button, then the newest archived reply.
    ViewController* openNewestFromArchive(ScreenDriver& driver) {
        ViewController* screen = top();
        tapButton(driver, screen, -3);
        auto* archive = topAs<ArchiveViewController>();
        EXPECT_NE(archive, nullptr);
        if (!archive || archive->itemButtons().isEmpty()) return nullptr;
        EXPECT_TRUE(driver.tap(archive->itemButtons().first()));
        driver.settle();
        return top();
    }
    QList<demobank::ReceivedRequest> executed(int op) const {
        QList<demobank::ReceivedRequest> out;
        for (const auto& r : bank_->received())
            if (r.endpoint == QLatin1String("execute") && r.op == op) out.append(r);
        return out;
    }
    static QString field(const demobank::ReceivedRequest& r, const QString& name) {
        for (const auto& [n, v] : r.fields)
            if (n == name) return v;
        return QStringLiteral("<none>");
    }
    int executedCount() const {
        int n = 0;
        for (const auto& r : bank_->received())
            if (r.endpoint == QLatin1String("execute")) ++n;
        return n;
    }

    std::unique_ptr<demobank::DemoBank> bank_;
    QPointer<MainViewController> main_;
    QPointer<AppNavigationController> nav_;
    QPointer<BillFacilityViewController> menu_;
};

}  // namespace bills_test
