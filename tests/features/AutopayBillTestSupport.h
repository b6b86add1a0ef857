#pragma once
// The automatic bill-payment screens on the shared end-to-end fixture (demo
// bank on loopback TLS, registered customer, the real main menu and the
// automatic-payment menus), with the
// few helpers these tests add: the bill panel, buttons by tag, the account
// picker, the notice page and the requests the bank read.
#include <QPointer>

#include "BankScreenSupport.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/autopay/AutopayFeatures.h"
#include "features/autopay/BankPaymentPanelViewController.h"
#include "features/autopay/BankpaymentBillActivationViewController.h"
#include "features/autopay/BankpaymentBillPanelViewController.h"
#include "features/autopay/BankpaymentBillPaymentTimeViewController.h"
#include "features/autopay/BankpaymentBillReportViewController.h"
#include "features/topup/TopupFeatures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/MessageViewController.h"

namespace autopay_bill_test {

class AutopayBillScreenTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerAccountsFeatures();
        registerTopupFeatures();
        registerAutopayFeatures();
    }

    // The bill panel through the automatic-payment menu's opener: no button
    // leads there (the menu's bill button only announces the service), so
    // the test calls the opener the menu keeps for it. From the main menu the
    // automatic-payment menu is opened first, by its button.
    BankpaymentBillPanelViewController* openBillPanel() {
        if (top() == mainMenu() && !tapMainMenu(MainViewController::kBankPayment)) return nullptr;
        auto* menu = topAs<BankPaymentPanelViewController>();
        EXPECT_NE(menu, nullptr) << "the automatic-payment menu is not on top";
        if (!menu) return nullptr;
        menu->bankpaymentBillPanel();
        driver().settle();
        panel_ = qobject_cast<BankpaymentBillPanelViewController*>(menu->bankpaymentBillViewController());
        EXPECT_NE(panel_.data(), nullptr) << "the bill panel is not registered";
        EXPECT_EQ(top(), panel_.data());
        return panel_.data();
    }

    BankpaymentBillActivationViewController* openActivationForm() {
        BankpaymentBillPanelViewController* panel = openBillPanel();
        if (!panel) return nullptr;
        tapButton(panel, 1);
        return topAs<BankpaymentBillActivationViewController>();
    }
    BankpaymentBillReportViewController* openReportForm() {
        BankpaymentBillPanelViewController* panel = openBillPanel();
        if (!panel) return nullptr;
        tapButton(panel, 4);
        return topAs<BankpaymentBillReportViewController>();
    }
    // Opens the chooser from the form and taps the choice titled `title`.
    void choosePaymentTime(BankpaymentBillActivationViewController* form, const QString& title) {
        tapButton(form, 3);
        ASSERT_NE(topAs<BankpaymentBillPaymentTimeViewController>(), nullptr);
        ASSERT_TRUE(driver().tapText(title)) << title.toStdString();
        driver().settle();
        ASSERT_EQ(top(), form);
    }

    // Taps the screen's button `tag` and lets the screens settle.
    void tapButton(ViewController* screen, int tag) {
        Button* b = visibleButton(driver(), screen, tag);
        ASSERT_NE(b, nullptr) << "no button tagged " << tag;
        EXPECT_TRUE(driver().tap(b)) << "tap on button " << tag << " did not land";
        driver().settle();
    }
    // Picks the account shown as `title` in the picker that `form`'s button opens.
    void pickAccount(ViewController* form, int pickerTag, const QString& title) {
        tapButton(form, pickerTag);
        ASSERT_TRUE(driver().tapText(title)) << title.toStdString();
        driver().settle();
        ASSERT_EQ(top(), form);
    }
    // The notice page's text when it is on top, else "".
    QString noticeShown() const {
        auto* page = qobject_cast<MessageViewController*>(top());
        return page ? page->message() : QString();
    }
    // Leaves the notice page by its back button.
    void closeNotice() {
        auto* page = qobject_cast<MessageViewController*>(top());
        ASSERT_NE(page, nullptr);
        tapButton(page, 1);
    }

    QPointer<BankpaymentBillPanelViewController> panel_;
};

}  // namespace autopay_bill_test
