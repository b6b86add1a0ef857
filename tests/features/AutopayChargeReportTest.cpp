// The automatic-charge report end to end (122 -> 123), the states a report
// shows, and the automatic-payment menu's bill entry.
#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankpaymentChargeReportReceiptViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"
#include "platform/core/AlertPresenter.h"
#include "platform/ui/Button.h"

using namespace autopay_test;

namespace {

// Adds nothing to the shared charge-screen fixture; it only gives these tests their own suite
// name.
class AutopayChargeReportTest : public AutopayChargeScreenTest {};

// A forty-character name, eight characters then 32 'z', placed last in the reply of the
// empty-number test.
const QString kName = QStringLiteral("KQVzOCVR") + QString(32, QLatin1Char('z'));

}  // namespace

TEST_F(AutopayChargeReportTest, ReportOfATypedNumberShowsTheOrderAndItsState) {
    ASSERT_NE(openChargePanel(), nullptr);
    // Tag 4 on the charge panel opens the report form.
    ASSERT_TRUE(tapTag(4));
    auto* form = topAs<BankpaymentChargeReportViewController>();
    ASSERT_NE(form, nullptr);
    // The charge report is the chosen one when the form opens.
    EXPECT_TRUE(form->rbCharge()->isSelected());
    EXPECT_FALSE(form->rbBill()->isSelected());
    // The bill report cannot be chosen.
    driver().tapMisses(form->rbBill());
    // After settling, the selection must be unchanged, because the tap on the bill radio did not
    // land.
    driver().settle();
    EXPECT_TRUE(form->rbCharge()->isSelected());
    EXPECT_FALSE(form->rbBill()->isSelected());
    ASSERT_TRUE(driver().type(form->txtTransNo(), QStringLiteral("1234567890123")));
    // Thirteen digits were typed and twelve kept: the field stops at twelve and shows them in
    // Persian digits.
    EXPECT_EQ(form->txtTransNo()->text(), fa("123456789012"));
    // The field is cleared first so that 123 stands alone.
    ASSERT_TRUE(driver().clear(form->txtTransNo()));
    ASSERT_TRUE(driver().type(form->txtTransNo(), QStringLiteral("123")));
    driver().savePng(QStringLiteral("autopay_report_form"));
    // Tag 2 sends, and once the reply is in, the form closes back to the charge panel.
    ASSERT_TRUE(send(2));
    ASSERT_NE(topAs<BankpaymentChargePanelViewController>(), nullptr);

    const std::optional<demobank::ReceivedRequest> sent = lastReceived(122);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    // The report carries no chosen account: it sends ten zeros and account type 0.
    EXPECT_EQ(sent->accountType, 0);
    EXPECT_EQ(sent->account, QStringLiteral("0000000000"));
    EXPECT_EQ(field(*sent, "requestType"), QStringLiteral("1"));
    // The typed 123 goes out padded with zeros to twelve digits.
    EXPECT_EQ(field(*sent, "transactionNo"), QStringLiteral("000000000123"));

    // The receipt is read back from the archive, not from the screen stack, and the newest entry
    // is this report.
    auto* receipt = qobject_cast<BankpaymentChargeReportReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    // The number shows without its padding zeros, and the mobile number gains a leading 0 in front
    // of the ten digits the bank holds.
    EXPECT_EQ(receipt->lblTransactionNo()->text(), fa("123"));
    EXPECT_EQ(receipt->lblName()->text().trimmed(), QStringLiteral("علي کريم"));
    EXPECT_EQ(receipt->lblMobileNo()->text(), fa("09351234567"));
    EXPECT_EQ(receipt->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(receipt->lblChargeAmount()->text(), fa("50,000"));
    EXPECT_EQ(receipt->lblMaxAmount()->text(), fa("200,000"));
    EXPECT_EQ(receipt->lblExpireDate()->text(), fa("1405/06/30"));
    EXPECT_EQ(receipt->lblRequestStatus()->text(), QStringLiteral("فعال"));
    // A report that succeeds raises no alert.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("autopay_report_receipt"));
}

// Registers its own reply for op 122 before the panel opens, so this receipt is built from status
// 5 with no maximum and no expiry.
TEST_F(AutopayChargeReportTest, AnEmptyNumberAndAStateTheAppDoesNotKnow) {
    // Status 5 names no state; no maximum, no expiry.
    bank().addReply(122, QStringLiteral("*"),
                    QStringLiteral("7B0") + QStringLiteral("0000000000") + QStringLiteral("000000000000") +
                        QStringLiteral("5") + QStringLiteral("9351234567") + QStringLiteral("550000") +
                        QStringLiteral("936") + QStringLiteral("000000") + QStringLiteral("0") + kName);
    ASSERT_NE(openChargePanel(), nullptr);
    ASSERT_TRUE(tapTag(4));
    auto* form = topAs<BankpaymentChargeReportViewController>();
    ASSERT_NE(form, nullptr);
    // The field is empty at every showing, also back from the help page.
    ASSERT_TRUE(driver().type(form->txtTransNo(), QStringLiteral("77")));
    // Help opens a page over the form, and tag 1 there goes back to it.
    ASSERT_TRUE(driver().tap(form->btnHelp()));
    driver().settle();
    ASSERT_NE(top(), form);
    ASSERT_TRUE(tapTag(1));
    ASSERT_EQ(top(), form);
    // The 77 typed before help is gone.
    EXPECT_TRUE(form->txtTransNo()->text().isEmpty());

    ASSERT_TRUE(send(2));
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(122);
    ASSERT_TRUE(sent.has_value());
    // With nothing typed, the number goes out as twelve zeros.
    EXPECT_EQ(field(*sent, "transactionNo"), QStringLiteral("000000000000"));
    auto* receipt = qobject_cast<BankpaymentChargeReportReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    // The record keeps the raw status 5, while the label stays empty because 5 maps to no state
    // text.
    EXPECT_EQ(receipt->record().requestStatus, 5);
    EXPECT_TRUE(receipt->lblRequestStatus()->text().isEmpty());
    // A missing maximum and a missing expiry both show the same unlimited word, while the amount
    // still shows as 50,000.
    EXPECT_EQ(receipt->lblMaxAmount()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblExpireDate()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblChargeAmount()->text(), fa("50,000"));
}

TEST_F(AutopayChargeReportTest, TheBillEntryOnlySaysItComesLater) {
    // Opens the automatic-payment menu from the main menu, without going through the charge panel.
    ASSERT_TRUE(tapMainMenu(MainViewController::kBankPayment));
    auto* menu = topAs<BankPaymentPanelViewController>();
    ASSERT_NE(menu, nullptr);
    // Earlier alerts are cleared so that the single alert counted below is the one from the bill
    // entry.
    AlertPresenter::clearRecord();
    // Tag 2 is the bill entry, while tag 1 on this menu opens the charge panel.
    ASSERT_TRUE(tapTag(2));
    // The menu stays on top because the entry pushes no screen.
    EXPECT_EQ(top(), menu);
    const std::vector<AlertRequest> alerts = AlertPresenter::recorded();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringLiteral("مشتری گرامی"));
    EXPECT_EQ(alerts[0].message, QStringLiteral(" این سرویس در نسخه بعد ارایه خواهد شد"));
    EXPECT_EQ(alerts[0].cancelTitle, QStringLiteral("ادامه"));
    // No bill screen is built and no request reaches the bank.
    EXPECT_EQ(menu->bankpaymentBillViewController(), nullptr);
    EXPECT_TRUE(receivedOps().isEmpty());
    driver().savePng(QStringLiteral("autopay_menu_bill_alert"));
    // After the alert is dismissed, the menu is still on top.
    dismissAlerts();
    EXPECT_EQ(top(), menu);
}
