// The special-cheque operations end to end: the menu, each first-step form,
// the held reply's second step opened by the menu, the confirm, the archive
// and the receipt; and the report form, which no menu opens.
#include "ChequesTestSupport.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedReceiptViewController.h"
#include "features/cheques/SpecialChequeClosedViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmReceiptViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteReceiptViewController.h"
#include "features/cheques/SpecialChequeDeleteViewController.h"
#include "features/cheques/SpecialChequeEditConfirmViewController.h"
#include "features/cheques/SpecialChequeEditReceiptViewController.h"
#include "features/cheques/SpecialChequeEditViewController.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "features/cheques/SpecialChequeReportReceiptViewController.h"
#include "features/cheques/SpecialChequeReportViewController.h"
#include "uikit/TNCheckBoxGroup.h"

using namespace cheques_test;

namespace {

// "علي کريم" in the wire code of the demo bank's replies.
const QString kName = QStringLiteral("علي کريم");

// Fixture for the special-cheque screens, which adds only a way to reach their menu; the account
// seeding, the senders and the stack helpers come from ChequeScreenTest.
class ChequesSpecialTest : public ChequeScreenTest {
protected:
    // Taps the cheque-and-card entry on the main menu, then row 7 of that menu, and returns the
    // special-cheque panel, or null if either screen is missing. Failures are recorded with EXPECT
    // because gtest's ASSERT macros only work in functions returning void; each caller stops on
    // the null with its own ASSERT_NE.
    SpecialChequePanleViewController* openSpecialMenu() {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        auto* menu = topAs<ChequeCardViewController>();
        EXPECT_NE(menu, nullptr);
        // Stops before tapping a row on a menu that never opened.
        if (!menu) return nullptr;
        EXPECT_TRUE(tapButton(menu, 7));
        return topAs<SpecialChequePanleViewController>();
    }
};

}  // namespace

// Assign flow: pick an account, fill every field, untick the single box, send request 110, then
// send the confirm that the held 111 reply opened as 112, and read the archived receipt.
TEST_F(ChequesSpecialTest, ConfirmAndAssignWithTheBoxUnticked) {
    ScreenDriver& driver = this->driver();
    SpecialChequePanleViewController* panel = openSpecialMenu();
    ASSERT_NE(panel, nullptr);
    driver.savePng(QStringLiteral("cheques_special_menu"));
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = topAs<SpecialChequeConfirmViewController>();
    ASSERT_NE(form, nullptr);
    // Picker button 3 lists the account in Persian digits without its leading zero; the request
    // below carries it as ten digits, 0100200300.
    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    typeInto(driver, form->txtSeries(), QStringLiteral("77"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("123456"));
    typeInto(driver, form->txtSerialSecPart(), QStringLiteral("78"));
    typeInto(driver, form->txtDate(), QStringLiteral("030115"));
    driver.type(form->txtAmount(), QStringLiteral("2500000"));
    typeInto(driver, form->txtNationalCode(), QStringLiteral("12345678"));
    // The group starts with exactly one box ticked; tapping its first button must leave none
    // ticked, which the request then sends as closedPermission "0".
    ASSERT_EQ(form->singleCheckGroup()->checkedCheckBoxes().size(), 1);
    ASSERT_TRUE(driver.tap(form->singleCheckGroup()->radioButtons().first()));
    driver.settle();
    EXPECT_TRUE(form->singleCheckGroup()->checkedCheckBoxes().isEmpty());
    driver.savePng(QStringLiteral("cheques_special_confirm_form"));
    sendAndWait(form, 1);
    // Fields the bank decoded from the last request with code 110. Short values are zero-padded:
    // series 77 becomes 000077 (six digits), national code 12345678 becomes 0012345678 (ten), and
    // the untouched mobile is ten zeros.
    auto fields = lastFields(110);
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000077"));
    // The two serial parts are joined: 123456 and 78 give 12345678.
    EXPECT_EQ(fields.value("serial"), QStringLiteral("12345678"));
    EXPECT_EQ(fields.value("okDate"), QStringLiteral("030115"));
    EXPECT_EQ(fields.value("okPrice"), QStringLiteral("2500000"));
    EXPECT_EQ(fields.value("nationalCode"), QStringLiteral("0012345678"));
    EXPECT_EQ(fields.value("mobile"), QStringLiteral("0000000000"));
    EXPECT_EQ(fields.value("closedPermission"), QStringLiteral("0"));

    // The held 111 opened its second step on the menu.
    auto* confirm = topAs<SpecialChequeConfirmConfirmViewController>();
    // The confirm shows what was typed, reformatted: the date 030115 as 1403/01/15, the amount
    // grouped in thousands, and the national code without the padding zeros it was sent with.
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblAccNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(confirm->lblSeri()->text(), QStringLiteral("۷۷"));
    EXPECT_EQ(confirm->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(confirm->lblChequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    EXPECT_EQ(confirm->lblNationalCode()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(confirm->lblName()->text(), kName);
    EXPECT_EQ(confirm->lblClosedPermission()->text(), QStringLiteral("ندارد"));
    driver.savePng(QStringLiteral("cheques_special_confirm_confirm"));
    // The confirm's send goes out as code 112 with the same padded series and national code.
    sendAndWait(confirm, 1);
    fields = lastFields(112);
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000077"));
    EXPECT_EQ(fields.value("nationalCode"), QStringLiteral("0012345678"));
    EXPECT_EQ(fields.value("closedPermission"), QStringLiteral("0"));
    // After the second step the form and its confirm are both gone and the special-cheque menu is
    // on top again.
    ASSERT_EQ(top(), panel);

    // qobject_cast gives null when the newest archive entry opens some other receipt, so the
    // ASSERT_NE also checks the receipt's kind.
    auto* receipt = qobject_cast<SpecialChequeConfirmReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۷۷"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblTransferNo()->text(), QStringLiteral("۶۵۴۳۲۱"));
    // The date lost its leading zero in the parser; it is shown as 1403 all the same.
    EXPECT_EQ(receipt->lblchequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    EXPECT_EQ(receipt->lblbnfName()->text(), kName);
    EXPECT_EQ(receipt->lblClosedPermission()->text(), QStringLiteral("ندارد"));
    // Only the start is compared, because the receive date shown begins with today's date.
    EXPECT_TRUE(receipt->lblRecieveDate()->text().startsWith(todayShown()));
    driver.savePng(QStringLiteral("cheques_special_confirm_receipt"));
}

// Reservation flow through row 4: a refused send, a corrected serial, request 114, its confirm
// sent as 116, then the receipt.
TEST_F(ChequesSpecialTest, AmountReservation) {
    ScreenDriver& driver = this->driver();
    SpecialChequePanleViewController* panel = openSpecialMenu();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 4));
    auto* form = topAs<SpecialChequeClosedViewController>();
    ASSERT_NE(form, nullptr);
    typeInto(driver, form->txtSeries(), QStringLiteral("12"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("123456"));
    typeInto(driver, form->txtSerialSecPart(), QStringLiteral("7"));
    typeInto(driver, form->txtAmount(), QStringLiteral("300000"));
    // A one-digit second part is refused; the fields stay for the fix.
    EXPECT_EQ(sendRefused(form, 1), QStringLiteral("شماره سريال اشتباه است"));
    // Answers the message so the form is on top again.
    leaveMessage();
    ASSERT_EQ(top(), form);
    // The refusal keeps the typed fields, and the amount shows grouped as 300,000.
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۳۰۰,۰۰۰"));
    // Appending 8 to the kept 7 makes the second part 78, so the serial sent below is 12345678.
    driver.type(form->txtSerialSecPart(), QStringLiteral("8"));
    driver.savePng(QStringLiteral("cheques_special_closed_form"));
    sendAndWait(form, 1);
    auto fields = lastFields(114);
    // No account was picked on this form, so the request carries ten zeros and account type 0.
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0000000000"));
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("0"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000012"));
    EXPECT_EQ(fields.value("serial"), QStringLiteral("12345678"));
    EXPECT_EQ(fields.value("amount"), QStringLiteral("300000"));

    auto* confirm = topAs<SpecialChequeClosedConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    // The transaction number and the names come from the bank's reply; the series and the two
    // serial parts are those typed.
    EXPECT_EQ(confirm->lblTransactionNo()->text(), QStringLiteral("۱۱۱۲۲۲"));
    EXPECT_EQ(confirm->lblSeri()->text(), QStringLiteral("۱۲"));
    EXPECT_EQ(confirm->lblSerialFirst()->text(), QStringLiteral("۱۲۳۴۵۶"));
    EXPECT_EQ(confirm->lblSerialSec()->text(), QStringLiteral("۷۸"));
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۳۰۰,۰۰۰"));
    EXPECT_EQ(confirm->lblBnfName()->text(), kName);
    EXPECT_EQ(confirm->lblExpName()->text(), QStringLiteral("رامين نوري"));
    EXPECT_EQ(confirm->lblNationalCode()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    driver.savePng(QStringLiteral("cheques_special_closed_confirm"));
    sendAndWait(confirm, 1);
    // The confirm's send is code 116; its commission fee is zero-padded to six digits, 005000.
    fields = lastFields(116);
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000012"));
    EXPECT_EQ(fields.value("amount"), QStringLiteral("300000"));
    EXPECT_EQ(fields.value("commisionFee"), QStringLiteral("005000"));

    auto* receipt = qobject_cast<SpecialChequeClosedReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۱۲"));
    EXPECT_EQ(receipt->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۳۰۰,۰۰۰"));
    driver.savePng(QStringLiteral("cheques_special_closed_receipt"));
}

// Edit flow through row 2: request 132 finds the held cheque, its confirm lets the amount change,
// and request 134 sends it.
TEST_F(ChequesSpecialTest, EditSendsTheHeldChequeWithTheNewAmount) {
    ScreenDriver& driver = this->driver();
    SpecialChequePanleViewController* panel = openSpecialMenu();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 2));
    auto* form = topAs<SpecialChequeEditViewController>();
    ASSERT_NE(form, nullptr);
    typeInto(driver, form->txtSeries(), QStringLiteral("01234"));
    // The series field keeps only four of the five typed digits: 01234 becomes 0123.
    EXPECT_EQ(form->txtSeries()->text(), QStringLiteral("۰۱۲۳"));
    // Seven digits typed into the first part and one into the second still reach the request as
    // the eight-digit serial 12345678.
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("1234567"));
    driver.type(form->txtSerialSecPart(), QStringLiteral("8"));
    driver.savePng(QStringLiteral("cheques_special_edit_form"));
    sendAndWait(form, 1);
    auto fields = lastFields(132);
    // Here the series goes out as the four digits kept, 0123, not padded to six as on the assign
    // and reservation forms.
    EXPECT_EQ(fields.value("seri"), QStringLiteral("0123"));
    EXPECT_EQ(fields.value("serial"), QStringLiteral("12345678"));

    auto* confirm = topAs<SpecialChequeEditConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    // The confirm shows the series without its leading zero, 0123 as 123.
    EXPECT_EQ(confirm->lblSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(confirm->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    // The confirm's date field shows the two-digit year as sent, 03/01/15, while receipts show
    // 1403/01/15.
    EXPECT_EQ(confirm->txtChequeDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
    EXPECT_EQ(confirm->txtAmount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    // Deleting regroups; then a new amount.
    ASSERT_TRUE(driver.tap(confirm->txtAmount()));
    // Seven backspaces clear 2,500,000 entirely: each removes one digit, and the separators drop
    // out as the field regroups.
    driver.backspace(confirm->txtAmount(), 7);
    EXPECT_EQ(confirm->txtAmount()->text(), QString());
    driver.type(confirm->txtAmount(), QStringLiteral("9000"));
    // The new amount 9000 is regrouped as it is typed, shown as 9,000.
    EXPECT_EQ(confirm->txtAmount()->text(), QStringLiteral("۹,۰۰۰"));
    driver.savePng(QStringLiteral("cheques_special_edit_confirm"));
    sendAndWait(confirm, 1);
    fields = lastFields(134);
    // The held reply's account, series and serial, with the new values.
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("1"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("0123"));
    EXPECT_EQ(fields.value("chequeDate"), QStringLiteral("030115"));
    // The amount goes out ungrouped and unpadded, 9000.
    EXPECT_EQ(fields.value("amount"), QStringLiteral("9000"));

    auto* receipt = qobject_cast<SpecialChequeEditReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۹,۰۰۰"));
    EXPECT_EQ(receipt->lblChequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    driver.savePng(QStringLiteral("cheques_special_edit_receipt"));
}

// Delete flow through row 3: request 136 finds the held cheque, and its confirm sends it as 138
// unchanged.
TEST_F(ChequesSpecialTest, DeleteSendsTheHeldCheque) {
    ScreenDriver& driver = this->driver();
    SpecialChequePanleViewController* panel = openSpecialMenu();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 3));
    auto* form = topAs<SpecialChequeDeleteViewController>();
    ASSERT_NE(form, nullptr);
    typeInto(driver, form->txtSeries(), QStringLiteral("0123"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("1234567"));
    driver.type(form->txtSerialSecPart(), QStringLiteral("8"));
    driver.savePng(QStringLiteral("cheques_special_delete_form"));
    sendAndWait(form, 1);
    // The four-digit series is sent as typed, 0123.
    EXPECT_EQ(lastFields(136).value("seri"), QStringLiteral("0123"));

    auto* confirm = topAs<SpecialChequeDeleteConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(confirm->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(confirm->lblChequeDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    EXPECT_EQ(confirm->lblName()->text(), kName);
    // Zeros kept.
    EXPECT_EQ(confirm->lblNationalCode()->text(), QStringLiteral("۰۰۱۲۳۴۵۶۷۸"));
    driver.savePng(QStringLiteral("cheques_special_delete_confirm"));
    sendAndWait(confirm, 1);
    const auto fields = lastFields(138);
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("0123"));
    EXPECT_EQ(fields.value("chequeDate"), QStringLiteral("030115"));
    // The held amount is sent unchanged, 2500000, since the delete confirm has no field to edit
    // it.
    EXPECT_EQ(fields.value("amount"), QStringLiteral("2500000"));

    auto* receipt = qobject_cast<SpecialChequeDeleteReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(receipt->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblChequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    driver.savePng(QStringLiteral("cheques_special_delete_receipt"));
}

// Report flow: the form is placed on the menu by hand, sends request 118, and the receipt comes
// from the archive.
TEST_F(ChequesSpecialTest, TheReportFormOpenedDirectlySendsItsRequest) {
    ScreenDriver& driver = this->driver();
    SpecialChequePanleViewController* panel = openSpecialMenu();
    ASSERT_NE(panel, nullptr);
    // No button leads to this form; the test puts it on the stack itself.
    auto* form = new SpecialChequeReportViewController(panel);
    // The form is given the panel's bounds and presented modally with animation; settle lets the
    // animation finish before the stack is checked.
    form->view()->setFrame(panel->view()->bounds());
    panel->presentModalViewController(form, true);
    driver.settle();
    ASSERT_EQ(top(), form);
    typeInto(driver, form->txtSeries(), QStringLiteral("55"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("1234567"));
    driver.type(form->txtSerialSecPart(), QStringLiteral("8"));
    driver.savePng(QStringLiteral("cheques_special_report_form"));
    sendAndWait(form, 1);
    // No account was picked, so the head carries ten zeros; the series is padded to six digits,
    // 000055.
    const auto fields = lastFields(118);
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0000000000"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000055"));
    EXPECT_EQ(fields.value("serial"), QStringLiteral("12345678"));
    // After the send the report form is gone and the panel is on top again.
    ASSERT_EQ(top(), panel);

    auto* receipt = qobject_cast<SpecialChequeReportReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    // The transfer number, name and national code come from the bank's reply; the series and
    // serial are those typed.
    EXPECT_EQ(receipt->lblTransferNo()->text(), QStringLiteral("۳۳۳۴۴۴"));
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۵۵"));
    EXPECT_EQ(receipt->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(receipt->lblchequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblbnfName()->text(), kName);
    EXPECT_EQ(receipt->lblNationalCode()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    driver.savePng(QStringLiteral("cheques_special_report_receipt"));
}
