// Automatic bill payment through the real screens: the bill panel, the
// activation form typed by key with the payment-time chooser, the demo bank
// reading request 124, the held reply 125 on its confirmation, request 128,
// the archived reply 129 on its receipt; the report form (130 -> 131).
#include "AutopayBillTestSupport.h"
#include "features/autopay/BankpaymentBillActivationFinalizeViewController.h"
#include "features/autopay/BankpaymentBillActivationReceiptViewController.h"
#include "features/autopay/BankpaymentBillActivationViewController.h"
#include "features/autopay/BankpaymentBillPaymentTimeViewController.h"
#include "features/autopay/BankpaymentBillReportReceiptViewController.h"
#include "features/autopay/BankpaymentBillReportViewController.h"
#include "platform/ui/ImageView.h"

using namespace autopay_bill_test;

namespace {

// The chooser's label that is sent as payment-time code "5", as checked in 124 and 128 below.
const QString kFiveDays = QStringLiteral("۵ روز پیش از مهلت قبض");
// The company name from the demo bank's replies, shown on the confirmation and on the receipt.
const QString kCompany = QStringLiteral("برق تهران");

class AutopayBillTest : public AutopayBillScreenTest {
protected:
    // A tap on an empty spot of the screen, above the panel.
    void tapOutside() {
        // The y value is scaled through ImageUtil::convertY so that it stays above the panel at
        // any screen size.
        driver().tapAt(QPointF(driver().window()->width() / 2.0, ImageUtil::convertY(30)));
        driver().settle();
    }
};

}  // namespace

TEST_F(AutopayBillTest, ActivationIsConfirmedAndItsReceiptShown) {
    BankpaymentBillPanelViewController* panel = openBillPanel();
    ASSERT_NE(panel, nullptr);
    driver().savePng(QStringLiteral("autopay_bill_panel"));
    // Deactivation and edition are there and do nothing.
    tapButton(panel, 2);
    tapButton(panel, 3);
    EXPECT_EQ(top(), panel);

    tapButton(panel, 1);
    auto* form = topAs<BankpaymentBillActivationViewController>();
    ASSERT_NE(form, nullptr);
    driver().savePng(QStringLiteral("autopay_bill_activation_empty"));
    // The list shows the account without its leading zero. The label's tag holds 1, the same
    // account type that request 124 carries below.
    pickAccount(form, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccountNumber()->tag(), 1);

    // An 8-digit bill id stands for itself behind five zeros: its twelfth
    // digit, 2, is an electricity bill, shown once the user tabs away.
    ASSERT_TRUE(driver().type(form->txtBillId(), QStringLiteral("12345628")));
    // The type label stays empty while the field still has the focus.
    EXPECT_TRUE(form->lblBillType()->text().isEmpty());
    ASSERT_TRUE(driver().pressTab());
    EXPECT_EQ(form->lblBillType()->text(), QStringLiteral("برق"));
    EXPECT_EQ(form->imgBillType()->image().name(), QStringLiteral("bill_electric.png"));
    EXPECT_FALSE(form->imgBillType()->image().isNull());
    // BillId() gives the same digit, 2, that request 128 later sends as billType.
    EXPECT_EQ(form->BillId(), 2);

    driver().savePng(QStringLiteral("autopay_bill_activation_before_chooser"));
    tapButton(form, 3);
    ASSERT_NE(topAs<BankpaymentBillPaymentTimeViewController>(), nullptr);
    driver().savePng(QStringLiteral("autopay_bill_payment_time_chooser"));
    // The chooser row is picked by its label. The chooser then returns to the same form object.
    ASSERT_TRUE(driver().tapText(kFiveDays));
    driver().settle();
    ASSERT_EQ(top(), form);
    // The choice came back; everything typed before stayed.
    EXPECT_EQ(form->lblPaymentTime()->text(), kFiveDays);
    EXPECT_EQ(form->billPaymentTime(), QStringLiteral("5"));
    EXPECT_EQ(form->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtBillId()->text(), QStringLiteral("۱۲۳۴۵۶۲۸"));
    EXPECT_EQ(form->lblBillType()->text(), QStringLiteral("برق"));

    // The expiry shows as yy/mm/dd and hands the keys on to the maximum.
    ASSERT_TRUE(driver().type(form->txtExpireDate(), QStringLiteral("060101")));
    EXPECT_EQ(form->txtExpireDate()->text(), QStringLiteral("۰۶/۰۱/۰۱"));
    EXPECT_EQ(driver().focusedField(), form->txtAmountLimitted());
    // The focus had already moved on to the maximum, so typeKeys fills it. 500000 shows as
    // ۵۰۰,۰۰۰.
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("500000")));
    EXPECT_EQ(form->txtAmountLimitted()->text(), QStringLiteral("۵۰۰,۰۰۰"));
    driver().savePng(QStringLiteral("autopay_bill_activation_filled"));

    tapButton(form, 1);
    ASSERT_TRUE(waitForSend());
    const auto inquiry = executed(124);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_TRUE(inquiry.first().layoutMatched);
    EXPECT_EQ(inquiry.first().accountType, 1);
    EXPECT_EQ(inquiry.first().account, QStringLiteral("0100200300"));
    // The request carries plain Latin digits. The bill id is padded to 13, the expiry has no
    // slashes and the maximum no grouping.
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("billId")), QStringLiteral("0000012345628"));
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("paymentTime")), QStringLiteral("5"));
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("expireDate")), QStringLiteral("060101"));
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("maxAmount")), QStringLiteral("500000"));
    // The form emptied itself as it closed.
    EXPECT_TRUE(form->txtBillId()->text().isEmpty());
    EXPECT_TRUE(form->lblAccountNumber()->text().isEmpty());

    // The panel took the held 125 over and shows the order as the bank read it.
    auto* confirm = topAs<BankpaymentBillActivationFinalizeViewController>();
    ASSERT_NE(confirm, nullptr);
    // The held reply 125 was used up when the panel opened the confirmation.
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    EXPECT_EQ(confirm->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(confirm->lblBillId()->text(), QStringLiteral("۱۲۳۴۵۶۲۸"));
    EXPECT_EQ(confirm->lblCompanyName()->text(), kCompany);
    EXPECT_EQ(confirm->lblPaymentTime()->text(), kFiveDays);
    EXPECT_EQ(confirm->lblExpireDate()->text(), QStringLiteral("۰۶/۰۱/۰۱"));
    EXPECT_EQ(confirm->lblAmountLimitted()->text(), QStringLiteral("۵۰۰,۰۰۰"));
    // The extra amount comes from reply 125 and is shown grouped as ۱,۵۰۰. Request 128 sends it
    // zero-padded to five digits as 01500.
    EXPECT_EQ(confirm->lblExtraAmount()->text(), QStringLiteral("۱,۵۰۰"));
    driver().savePng(QStringLiteral("autopay_bill_activation_confirm"));

    tapButton(confirm, 1);
    ASSERT_TRUE(waitForSend());
    const auto confirmed = executed(128);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_TRUE(confirmed.first().layoutMatched);
    EXPECT_EQ(confirmed.first().accountType, 1);
    EXPECT_EQ(confirmed.first().account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("billId")), QStringLiteral("0000012345628"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("billType")), QStringLiteral("2"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("paymentTime")), QStringLiteral("5"));
    // The company code and the bill type in 128 come from the confirmed order, not from the form.
    // The form had already emptied itself.
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("companyCode")), QStringLiteral("012"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("expireDate")), QStringLiteral("060101"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("maxAmount")), QStringLiteral("500000"));
    EXPECT_EQ(field(confirmed.first(), QStringLiteral("extraAmount")), QStringLiteral("01500"));
    // After 128 the panel is on top, not a receipt. The receipt is opened from the archive.
    ASSERT_EQ(top(), panel);

    // openNewestArchived opens the newest archived reply, 129, on its own screen. The cast gives
    // nullptr if the screen is of another type.
    auto* receipt = qobject_cast<BankpaymentBillActivationReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblReqNo()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblBillId()->text(), QStringLiteral("۱۲۳۴۵۶۲۸"));
    EXPECT_EQ(receipt->lblBillType()->text(), QStringLiteral("برق"));
    EXPECT_EQ(receipt->imgBillType()->image().name(), QStringLiteral("bill_reciept_electric.jpg"));
    EXPECT_EQ(receipt->lblCompanyName()->text(), kCompany);
    EXPECT_EQ(receipt->lblPaymentTime()->text(), kFiveDays);
    EXPECT_EQ(receipt->lblExpireDate()->text(), QStringLiteral("۰۶/۰۱/۰۱"));
    EXPECT_EQ(receipt->lblAmountLimitted()->text(), QStringLiteral("۵۰۰,۰۰۰"));
    // The commission fee ۲,۵۰۰ differs from the extra amount ۱,۵۰۰ shown on the confirmation.
    EXPECT_EQ(receipt->lblCommisionFee()->text(), QStringLiteral("۲,۵۰۰"));
    // No alert was raised anywhere along the way.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("autopay_bill_receipt_129"));
}

TEST_F(AutopayBillTest, ReportOfTheLatestDataIsShownOnItsReceipt) {
    BankpaymentBillReportViewController* form = openReportForm();
    ASSERT_NE(form, nullptr);
    // The tracking number is chosen at first; the bill field is closed.
    EXPECT_TRUE(form->rbReqNo()->isSelected());
    EXPECT_FALSE(form->rbBill()->isSelected());
    EXPECT_FALSE(form->txtBillNo()->isEnabled());
    EXPECT_TRUE(form->txtReqNo()->isEnabled());
    driver().savePng(QStringLiteral("autopay_bill_report_form"));

    ASSERT_TRUE(driver().type(form->txtReqNo(), QStringLiteral("123")));
    // Choosing the latest data empties the tracking number that was typed, and disables both
    // fields.
    ASSERT_TRUE(driver().tap(form->rbLastData()));
    driver().settle();
    EXPECT_TRUE(form->rbLastData()->isSelected());
    EXPECT_FALSE(form->rbReqNo()->isSelected());
    EXPECT_TRUE(form->txtReqNo()->text().isEmpty());
    EXPECT_FALSE(form->txtReqNo()->isEnabled());
    EXPECT_FALSE(form->txtBillNo()->isEnabled());
    driver().savePng(QStringLiteral("autopay_bill_report_latest_data"));

    tapButton(form, 2);
    ASSERT_TRUE(waitForSend());
    const auto sent = executed(130);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().layoutMatched);
    // The latest-data report names no account and no number. The type is 0, the account is ten
    // zeros, the bill id is 13 zeros and the tracking number is 12 zeros.
    EXPECT_EQ(sent.first().accountType, 0);
    EXPECT_EQ(sent.first().account, QStringLiteral("0000000000"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("billId")), QStringLiteral("0000000000000"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("reqNo")), QStringLiteral("000000000000"));
    ASSERT_EQ(top(), panel_.data());

    // Reply 131 fills the receipt with the order's details, even though the request named none of
    // them.
    auto* receipt = qobject_cast<BankpaymentBillReportReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblBillId()->text(), QStringLiteral("۱۲۳۴۵۶۲۸"));
    EXPECT_EQ(receipt->lblReqNo()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(receipt->lblCompanyName()->text(), kCompany);
    EXPECT_EQ(receipt->lblBillType()->text(), QStringLiteral("برق"));
    EXPECT_EQ(receipt->lblPaymentTime()->text(), kFiveDays);
    // No expiry and no maximum: both unlimited, centred.
    EXPECT_EQ(receipt->lblExpireDate()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblExpireDate()->textAlignment(), 1);
    EXPECT_EQ(receipt->lblAmountLimitted()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblAmountLimitted()->textAlignment(), 1);
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("autopay_bill_receipt_131"));
}

TEST_F(AutopayBillTest, ReplyCutBeforeItsExtraAmountIsNeverConfirmed) {
    // The demo bank answers the short-term deposit with a 125 that ends
    // before its extra amount.
    BankpaymentBillActivationViewController* form = openActivationForm();
    ASSERT_NE(form, nullptr);
    pickAccount(form, 2, QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    ASSERT_TRUE(driver().type(form->txtBillId(), QStringLiteral("12345628")));
    // No expiry and no maximum are typed. Only the fields that the send checks demand are filled.
    choosePaymentTime(form, kFiveDays);
    tapButton(form, 1);
    ASSERT_TRUE(waitForSend());
    ASSERT_EQ(executed(124).size(), 1);

    auto* confirm = topAs<BankpaymentBillActivationFinalizeViewController>();
    ASSERT_NE(confirm, nullptr);
    // readWhole is false because the reply ended before its extra amount. The confirmation shows
    // that amount as ۰.
    EXPECT_FALSE(confirm->dto().readWhole);
    EXPECT_EQ(confirm->lblExtraAmount()->text(), QStringLiteral("۰"));
    EXPECT_EQ(confirm->lblBillId()->text(), QStringLiteral("۱۲۳۴۵۶۲۸"));
    driver().savePng(QStringLiteral("autopay_bill_activation_confirm_cut"));
    // Confirming such a reply shows this notice, keeps the confirmation on top and never sends
    // 128.
    tapButton(confirm, 1);
    EXPECT_EQ(noticeShown(), QStringLiteral("خطا در استخراج اطلاعات"));
    closeNotice();
    EXPECT_EQ(top(), confirm);
    EXPECT_TRUE(executed(128).isEmpty());
}
