// The radio buttons of "first group" across the automatic-payment screens:
// the order list of step 2, the charge report and the bill report each take
// the group's taps back every time they show, while a tap still deselects
// the group's buttons on every screen.
#include "AutopayBillTestSupport.h"
#include "features/autopay/BankpaymentBillReportViewController.h"
#include "features/autopay/BankpaymentChargeAccountStepViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargePanelViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"

using namespace autopay_bill_test;

namespace {

using StepTwo = BankpaymentChargeDeactivationEditionConfirmViewController;

class AutopayBillRoutingTest : public AutopayBillScreenTest {
protected:
    // The automatic-payment menu on top: its charge panel (button 1).
    BankpaymentChargePanelViewController* openChargePanel() {
        auto* menu = topAs<BankPaymentPanelViewController>();
        if (!menu) return nullptr;
        tapButton(menu, 1);
        return topAs<BankpaymentChargePanelViewController>();
    }
    // Charge panel → cancellation step 1 → the account → send: the panel
    // opens step 2 with the account's two orders.
    StepTwo* listOrders(BankpaymentChargePanelViewController* panel) {
        tapButton(panel, 2);
        auto* form = topAs<BankpaymentChargeAccountStepViewController>();
        if (!form) return nullptr;
        tapButton(form, 3);
        if (!driver().tapText(QStringLiteral("۱۰۰۲۰۰۳۰۰"))) return nullptr;
        driver().settle();
        tapButton(form, 2);
        if (!waitForSend()) return nullptr;
        return topAs<StepTwo>();
    }
    // Back buttons down to the automatic-payment menu.
    void backToMenu() {
        for (int i = 0; i < 6 && !topAs<BankPaymentPanelViewController>(); ++i) {
            ViewController* before = top();
            const bool zero = qobject_cast<FeatureConfirmViewController*>(before) != nullptr;
            int tag = zero ? 0 : 1;
            if (qobject_cast<BankpaymentChargePanelViewController*>(before)) tag = 5;
            if (qobject_cast<BankpaymentBillPanelViewController*>(before)) tag = 5;
            tapButton(before, tag);
            ASSERT_NE(top(), before);
        }
        ASSERT_NE(topAs<BankPaymentPanelViewController>(), nullptr);
    }
    BankpaymentBillReportViewController* openBillReport() {
        BankpaymentBillPanelViewController* panel = openBillPanel();
        if (!panel) return nullptr;
        tapButton(panel, 4);
        return topAs<BankpaymentBillReportViewController>();
    }
    bool tapRadio(RadioButton* radio) {
        const bool hit = radio && driver().tap(radio);
        driver().settle();
        return hit;
    }
};

}  // namespace

TEST_F(AutopayBillRoutingTest, EachScreenHearsItsOwnRadioButtons) {
    ASSERT_TRUE(tapMainMenu(MainViewController::kBankPayment));
    // The bill report shows first and takes the group.
    BankpaymentBillReportViewController* report = openBillReport();
    ASSERT_NE(report, nullptr);
    backToMenu();

    // Step 2 and the charge report take it in turn.
    BankpaymentChargePanelViewController* chargePanel = openChargePanel();
    ASSERT_NE(chargePanel, nullptr);
    StepTwo* step = listOrders(chargePanel);
    ASSERT_NE(step, nullptr);
    ASSERT_GE(step->radios().size(), 2);
    ASSERT_TRUE(tapRadio(step->radios().at(1)));
    EXPECT_EQ(step->transactionNo()->text(), QStringLiteral("۱۰۰۰۰۰۰۲۲"));
    tapButton(step, 0);
    ASSERT_EQ(top(), chargePanel);
    tapButton(chargePanel, 4);
    auto* chargeReport = topAs<BankpaymentChargeReportViewController>();
    ASSERT_NE(chargeReport, nullptr);
    EXPECT_TRUE(chargeReport->rbCharge()->isSelected());
    backToMenu();

    // Back on the bill report, its own buttons reach it again.
    ASSERT_EQ(openBillReport(), report);
    ASSERT_TRUE(tapRadio(report->rbBill()));
    EXPECT_TRUE(report->rbBill()->isSelected());
    EXPECT_TRUE(report->txtBillNo()->isEnabled());
    EXPECT_FALSE(report->txtReqNo()->isEnabled());
    // A tap deselects the group's buttons on the other screens too.
    EXPECT_FALSE(step->radios().at(1)->isSelected());
    ASSERT_TRUE(tapRadio(report->rbLastData()));
    EXPECT_FALSE(report->txtBillNo()->isEnabled());
    EXPECT_FALSE(report->txtReqNo()->isEnabled());
    EXPECT_FALSE(report->rbBill()->isSelected());
    backToMenu();

    // And step 2, listed again, hears its buttons after the bill report had them.
    chargePanel = openChargePanel();
    ASSERT_NE(chargePanel, nullptr);
    step = listOrders(chargePanel);
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(tapRadio(step->radios().at(0)));
    EXPECT_EQ(step->transactionNo()->text(), QStringLiteral("۱۰۰۰۰۰۰۲۱"));
    EXPECT_FALSE(report->rbLastData()->isSelected());
}
