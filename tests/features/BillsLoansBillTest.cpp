// Bill payment through the real screens: the bills-and-loans menu from the
// main menu, the bill form typed by key, the demo bank reading request 10,
// and the archived reply 11 on its receipt; the form's checks as a table.
#include "BillsLoansTestSupport.h"
#include "features/bills_loans/BillPaymentReceiptViewController.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "platform/ui/ImageView.h"

using namespace bills_test;

namespace {

// An electricity bill: bill id 8612345670127 (type digit 2, check digit 7) and
// payment id 2500031292 (25,000 thousand rials; check digits 9 and 2).
const QString kBillId = QStringLiteral("8612345670127");
const QString kPaymentId = QStringLiteral("2500031292");

class BillsLoansBillTest : public BillsLoansScreenTest {
protected:
    // Walks the real screens from the main menu into the bills-and-loans menu and taps its button
    // 1. It returns null when the menu does not open, and every caller asserts the result before
    // touching the form.
    BillPaymentViewController* openBillForm(ScreenDriver& driver) {
        showMainMenu(driver);
        BillFacilityViewController* menu = openMenu(driver);
        if (!menu) return nullptr;
        tapButton(driver, menu, 1);
        return topAs<BillPaymentViewController>();
    }
};

}  // namespace

// Pays the electricity bill end to end through typed keys and Pay. It then reads request 10 from
// the demo bank and the archived receipt of reply 11.
TEST_F(BillsLoansBillTest, TypedBillIsPaidAndItsReceiptShown) {
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.savePng(QStringLiteral("bills_menu_then_form_empty"));
    // The account picked here is shown in Persian digits, but the request carries it zero-padded
    // to ten Latin digits ("0100200300").
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    // The label's tag is checked as 1, the same value the request's accountType is checked to
    // carry below.
    EXPECT_EQ(form->lblAccountNo()->tag(), 1);
    driver.type(form->txtBillIdentity(), kBillId);
    driver.type(form->txtPaymentIdentity(), kPaymentId);
    // Digits typed in Latin form are held and shown in Persian form.
    EXPECT_EQ(form->txtBillIdentity()->text(), Utility::englishToPersianDigit(kBillId));
    tapButton(driver, form, 2);
    waitSent(driver, form);

    // Exactly one request 10 may have gone out; a second send would show up as size 2.
    const auto sent = executed(10);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().layoutMatched);
    EXPECT_EQ(sent.first().accountType, 1);
    EXPECT_EQ(sent.first().account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("billIdentity")), kBillId);
    // The payment id is zero-padded to 13 digits: "2500031292" becomes "0002500031292".
    EXPECT_EQ(field(sent.first(), QStringLiteral("paymentIdentity")), QStringLiteral("0002500031292"));
    // The amount is the payment id without its last five digits, followed by three zeros. For
    // "2500031292", dropping "31292" leaves "25000", so the amount is 25000000.
    EXPECT_EQ(field(sent.first(), QStringLiteral("amount")), QStringLiteral("25000000"));
    // A successful send closes the form and leaves the bills-and-loans menu on top.
    EXPECT_EQ(top(), menu_.data());

    // The receipt is reached through the archive rather than the form, so it shows what was stored
    // for reply 11.
    auto* receipt = qobject_cast<BillPaymentReceiptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblBillIdentity()->text(), Utility::englishToPersianDigit(kBillId));
    EXPECT_EQ(receipt->lblPaymentIdentity()->text(), Utility::englishToPersianDigit(kPaymentId));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲۵,۰۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblBillType()->text(), QStringLiteral("برق"));
    EXPECT_EQ(receipt->lblFollowCode()->text(), QStringLiteral("۱۲۳۴۵۶"));
    // Only the date part is compared, so the time that follows it on the label does not matter.
    EXPECT_TRUE(receipt->lblDateRTurn()->text().startsWith(todayShown()));
    // No alert may have been recorded anywhere along the payment path.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("bills_receipt_11"));
}

// A bill of another type: the receipt names the type the bill id carries, as
// the form showed it, with that type's picture.
TEST_F(BillsLoansBillTest, TheReceiptNamesTheTypeOfTheBillPaid) {
    // A water bill: type digit 1; 25,000 thousand rials.
    const QString waterBill = QStringLiteral("8612345670119");
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    driver.type(form->txtBillIdentity(), waterBill);
    driver.type(form->txtPaymentIdentity(), QStringLiteral("2500003163"));
    tapButton(driver, form, 2);
    waitSent(driver, form);
    ASSERT_EQ(executed(10).size(), 1);

    // The bill type on the receipt comes from the bill id's type digit, 1 here instead of the
    // electricity bill's 2.
    auto* receipt = qobject_cast<BillPaymentReceiptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblBillIdentity()->text(), Utility::englishToPersianDigit(waterBill));
    EXPECT_EQ(receipt->lblBillType()->text(), QStringLiteral("آب"));
    // Besides the type name, the receipt's picture is checked by its file name.
    EXPECT_EQ(receipt->imgBillType()->image().name(), QStringLiteral("bill_reciept_water.jpg"));
    driver.savePng(QStringLiteral("bills_receipt_11_water"));
}

// Each case must show its own notice, leave the form on top with the typed text, and send nothing.
TEST_F(BillsLoansBillTest, TypedBillChecksSendNothingAndKeepTheForm) {
    struct Case {
        const char* name;
        QString billId, paymentId;
        QString message;
    };
    const QString billLength = QStringLiteral("شناسه قبض حداقل شش و حداكثر سيزده رقم است");
    const QString billInvalid = QStringLiteral("شناسه قبض نامعتبر است");
    const QString payInvalid = QStringLiteral("شناسه پرداخت نامعتبر است");
    const QList<Case> cases = {
        {"five-digit bill id", QStringLiteral("12345"), kPaymentId, billLength},
        {"bad bill check digit", QStringLiteral("8612345670128"), kPaymentId, billInvalid},
        {"bad payment check digit", kBillId, QStringLiteral("2500031282"), payInvalid},
        {"five-digit payment id", kBillId, QStringLiteral("31292"), payInvalid},
        {"no payment id", kBillId, QString(), payInvalid},
    };
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields are emptied directly because typing appends at the end. Without this, each
        // case's digits would follow the previous case's.
        form->txtBillIdentity()->setText(QString());
        form->txtPaymentIdentity()->setText(QString());
        driver.type(form->txtBillIdentity(), c.billId);
        driver.type(form->txtPaymentIdentity(), c.paymentId);
        tapButton(driver, form, 2);
        EXPECT_EQ(noticeShown(), c.message);
        closeNotice(driver);
        // A failed check must not leave the form. ASSERT stops the loop here, since the later
        // cases need the form.
        ASSERT_EQ(top(), form);
        // The form kept what the user had typed, the account included.
        EXPECT_EQ(form->txtBillIdentity()->text(), Utility::englishToPersianDigit(c.billId));
        // The picked account survives every refused Pay, so it is picked only once before the
        // loop.
        EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    }
    // Zero is checked across all five cases together: none of the checks let a request out.
    EXPECT_EQ(executedCount(), 0);
}

// Covers the 13-digit typing limit, the amount and type shown on the form, and a short bill id
// padded before checking and sending.
TEST_F(BillsLoansBillTest, TypingRulesAndPaddedShortBillId) {
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    // A 14th digit is refused in either field.
    driver.type(form->txtBillIdentity(), QStringLiteral("86123456701279"));
    // The 14th digit is dropped, so the field still holds kBillId's 13 digits.
    EXPECT_EQ(form->txtBillIdentity()->text(), Utility::englishToPersianDigit(kBillId));
    // The amount and the type show once the keyboard closes (pay without an account).
    driver.type(form->txtPaymentIdentity(), kPaymentId);
    tapButton(driver, form, 2);
    // With no account picked, Pay stops at the account notice. The amount and type labels are
    // still filled.
    EXPECT_EQ(noticeShown(), QStringLiteral("شماره حساب وارد نشده است"));
    closeNotice(driver);
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۲۵,۰۰۰,۰۰۰"));
    EXPECT_EQ(form->lblBillType()->text(), QStringLiteral("برق"));
    EXPECT_EQ(executedCount(), 0);
    driver.savePng(QStringLiteral("bills_form_typed"));

    // A 7-digit bill id stands for itself behind six zeros: type, check digit and request.
    pickAccount(driver, form, 3, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(form->txtBillIdentity()->text(), Utility::englishToPersianDigit(kBillId));
    form->txtBillIdentity()->setText(QString());
    form->txtPaymentIdentity()->setText(QString());
    driver.type(form->txtBillIdentity(), QStringLiteral("1234528"));
    // By the amount rule, "1200065" drops "00065", leaving "12" and an amount of 12000.
    driver.type(form->txtPaymentIdentity(), QStringLiteral("1200065"));
    tapButton(driver, form, 2);
    waitSent(driver, form);
    const auto sent = executed(10);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().layoutMatched);
    EXPECT_EQ(sent.first().accountType, 2);
    // The 7-digit bill id goes behind six zeros to reach 13 digits.
    EXPECT_EQ(field(sent.first(), QStringLiteral("billIdentity")), QStringLiteral("0000001234528"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("paymentIdentity")), QStringLiteral("0000001200065"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("amount")), QStringLiteral("12000"));
}

// The type and the amount show as the ids change, before Pay: a desktop
// never closes a keyboard, so the customer sees what Pay will take.
TEST_F(BillsLoansBillTest, TheAmountShowsAsThePaymentIdIsTypedOrPastedBeforePay) {
    // Each step edits one field and checks the amount, type and picture shown right after, with no
    // Pay in between.
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    const QString kAmountShown = QStringLiteral("۲۵,۰۰۰,۰۰۰");
    struct Step {
        const char* name;
        std::function<bool()> edit;
        QString amount, type;
        bool picture;
    };
    TextField* bill = form->txtBillIdentity();
    TextField* payment = form->txtPaymentIdentity();
    const QList<Step> steps = {
        {"bill id typed", [&] { return driver.type(bill, kBillId); }, QString(), QStringLiteral("برق"), true},
        {"payment id typed", [&] { return driver.type(payment, kPaymentId); }, kAmountShown,
         QStringLiteral("برق"), true},
        {"its last digit deleted", [&] { return driver.backspace(payment); }, QStringLiteral("۲,۵۰۰,۰۰۰"),
         QStringLiteral("برق"), true},
        {"payment id emptied", [&] { return driver.clear(payment); }, QString(), QStringLiteral("برق"), true},
        {"payment id pasted", [&] { return driver.paste(payment, kPaymentId); }, kAmountShown,
         QStringLiteral("برق"), true},
        {"bill id cut to five digits",
         [&] { return driver.tap(bill) && driver.pressKey(Qt::Key_End) && driver.backspace(bill, 8); },
         kAmountShown, QString(), false},
        {"bill id pasted whole again", [&] { return driver.clear(bill) && driver.paste(bill, kBillId); },
         kAmountShown, QStringLiteral("برق"), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(step.edit());
        EXPECT_EQ(form->lblAmount()->text(), step.amount);
        EXPECT_EQ(form->lblBillType()->text(), step.type);
        // The picture is compared only as present or absent, matching the step's flag.
        EXPECT_EQ(!form->imgBillType()->image().isNull(), step.picture);
    }
    // None of the edits may leave the form or send anything.
    EXPECT_EQ(top(), form);
    EXPECT_EQ(executedCount(), 0);
    driver.savePng(QStringLiteral("bills_form_amount_before_pay"));

    // Pay takes the amount the customer saw.
    tapButton(driver, form, 2);
    waitSent(driver, form);
    const auto sent = executed(10);
    ASSERT_EQ(sent.size(), 1);
    // Pay sends the ids as left by the last paste, so the amount matches what the labels showed.
    EXPECT_EQ(field(sent.first(), QStringLiteral("paymentIdentity")), QStringLiteral("0002500031292"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("amount")), QStringLiteral("25000000"));
}

// Runs without screens, calling the check-digit helpers and the form's static checks directly.
TEST(BillsLoansBillRules, PaymentCheckUsesThePaymentIdWithoutLeadingZeros) {
    // The check over bill id and payment id uses the payment id without its
    // leading zeros (as the barcode fills it): with them the digits move and
    // the check fails.
    const QString barcodePay = QStringLiteral("0002500031292");
    EXPECT_TRUE(Utility::isValidBillCheckDigit(kBillId + Utility::removeLeftZero(barcodePay)));
    // With the barcode's three leading zeros kept, every digit shifts by three places, so the
    // check over the joined ids fails.
    EXPECT_FALSE(Utility::isValidBillCheckDigit(kBillId + barcodePay));
    // An empty string from checkBillInfo means every check passed.
    EXPECT_EQ(
        BillPaymentViewController::checkBillInfo(QStringLiteral("100200300"), kBillId, kPaymentId, 25000000),
        QString());
    // The three check digits, worked out by hand.
    EXPECT_EQ(Utility::calculateBillCheckDigit(QStringLiteral("861234567012")), 7);
    // The payment id's own check digit is computed over its first eight digits. Appending it gives
    // "250003129".
    EXPECT_EQ(Utility::calculateBillCheckDigit(QStringLiteral("25000312")), 9);
    // The joint check digit is computed over the bill id followed by that payment id without
    // leading zeros.
    EXPECT_EQ(Utility::calculateBillCheckDigit(QStringLiteral("8612345670127250003129")), 2);
    // A five-digit bill id gives a service cost of 0.
    EXPECT_EQ(BillPaymentViewController::billServiceCost(QStringLiteral("12345")), 0);
}
