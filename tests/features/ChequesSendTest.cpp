// The cheque operations end to end: main menu, form, send to the demo bank,
// (held reply, confirmation, confirm), archive, receipt.
#include "ChequesTestSupport.h"
#include "features/cheques/BouncedChequePanelViewController.h"
#include "features/cheques/BouncedChequeReceiptViewController.h"
#include "features/cheques/BouncedChequeReportReceiptViewController.h"
#include "features/cheques/BouncedChequeReportViewController.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeBookReceiptViewController.h"
#include "features/cheques/ChequeBookRequestViewController.h"
#include "features/cheques/ChequeBookTypeViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeConfirmRecieptViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChequeInquiryRecieptViewController.h"
#include "features/cheques/ChequeInquiryViewController.h"
#include "features/cheques/ChqueBookConfirmViewController.h"

using namespace cheques_test;

namespace {

// Fixture that opens the cheque menu from the main menu; every test here starts from it.
class ChequesSendTest : public ChequeScreenTest {
protected:
    ChequeCardViewController* openChequeMenu() {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        return topAs<ChequeCardViewController>();
    }
};

}  // namespace

// Series "123" goes padded as "000123". The serial "12" and "34" goes as "00001234", that is, the
// first part padded to six digits, "000012", followed by "34". The receipt shows the same as
// "۰۰۰۰۱۲/۳۴".
TEST_F(ChequesSendTest, ChequeConfirmationPadsSeriesAndSerialAndSendsAZeroAmount) {
    ScreenDriver& driver = this->driver();
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    driver.savePng(QStringLiteral("cheques_menu"));
    ASSERT_TRUE(tapButton(menu, 1));
    auto* form = qobject_cast<ChequeConfirmViewController*>(top());
    ASSERT_NE(form, nullptr);
    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    // The picked account's tag 1 is what goes as head.accountType.
    EXPECT_EQ(form->lblAccount()->tag(), 1);
    typeInto(driver, form->txtSeries(), QStringLiteral("123"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("12"));
    typeInto(driver, form->txtSerialSecPart(), QStringLiteral("34"));
    typeInto(driver, form->txtDate(), QStringLiteral("030115"));
    EXPECT_EQ(form->txtDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
    // Filling the date's six digits moves the focus to the amount, so the amount is typed with
    // driver.type on the field that already has the focus.
    EXPECT_TRUE(form->txtAmount()->isFirstResponder());
    driver.type(form->txtAmount(), QStringLiteral("0"));
    driver.savePng(QStringLiteral("cheques_confirm_form"));
    sendAndWait(form, 1);

    const auto fields = lastFields(12);
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("1"));
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000123"));
    EXPECT_EQ(fields.value("serial"), QStringLiteral("00001234"));
    EXPECT_EQ(fields.value("okDate"), QStringLiteral("030115"));
    EXPECT_EQ(fields.value("okPrice"), QStringLiteral("0"));
    // The amount 0: a length byte 0 and the digit 0.
    EXPECT_EQ(lastReceived(12)->bytes.right(2), QByteArray("\0\0", 2));
    // After the send, the menu is on top again.
    EXPECT_EQ(top(), menu);

    auto* receipt = qobject_cast<ChequeConfirmRecieptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblChequeSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(receipt->lblChequeSerial()->text(), QStringLiteral("۰۰۰۰۱۲/۳۴"));
    EXPECT_EQ(receipt->lblChequeAmount()->text(), QStringLiteral("۰"));
    EXPECT_EQ(receipt->lblChequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    // Only the start is compared, since the receive date may carry more than today's date.
    EXPECT_TRUE(receipt->lblReceiveDate()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("cheques_confirm_receipt"));
}

TEST_F(ChequesSendTest, ChequeInquiryShowsTheStatusAndLeavesAZeroDateEmpty) {
    // Status 4, no cheque date, no confirmed date, no confirmed amount.
    bank().addReply(18, QStringLiteral("0100200300"),
                    QStringLiteral("13{type}{account}{fields}") + QStringLiteral("000000") +
                        QStringLiteral("6500000") + QStringLiteral("4") + QStringLiteral("000000") +
                        QStringLiteral("0"));
    // Request 18 for account 0100200300 is answered with the reply registered above.
    ScreenDriver& driver = this->driver();
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapButton(menu, 2));
    auto* form = qobject_cast<ChequeInquiryViewController*>(top());
    ASSERT_NE(form, nullptr);
    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    typeInto(driver, form->txtSeries(), QStringLiteral("123"));
    // A seventh digit moves on to the second part.
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("0012345"));
    EXPECT_TRUE(form->txtSerialSecPart()->isFirstResponder());
    driver.type(form->txtSerialSecPart(), QStringLiteral("6"));
    EXPECT_EQ(form->txtSerialFirstPart()->text(), QStringLiteral("۰۰۱۲۳۴"));
    EXPECT_EQ(form->txtSerialSecPart()->text(), QStringLiteral("۵۶"));
    driver.savePng(QStringLiteral("cheques_inquiry_form"));
    sendAndWait(form, 1);

    const auto fields = lastFields(18);
    // The form hands 123 over; the builder pads it.
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000123"));
    // The serial goes as the two parts joined: "001234" + "56".
    EXPECT_EQ(fields.value("serial"), QStringLiteral("00123456"));

    auto* receipt = qobject_cast<ChequeInquiryRecieptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblChequeSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(receipt->lblChequeSerial()->text(), QStringLiteral("۰۰۱۲۳۴/۵۶"));
    EXPECT_EQ(receipt->lblChequeAmount()->text(), QStringLiteral("۵۰۰,۰۰۰"));
    // A date of zeros in the reply is shown as an empty label rather than as a date.
    EXPECT_EQ(receipt->lblChequeDate()->text(), QString());
    EXPECT_EQ(receipt->lblChequeStatus()->text(), QStringLiteral("برگشتی"));
    EXPECT_EQ(receipt->lblChequeConfirmDate()->text(), QString());
    EXPECT_EQ(receipt->lblChequeConfirmAmount()->text(), QString());
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("cheques_inquiry_receipt"));
}

TEST_F(ChequesSendTest, BouncedChequeFundSupplyAndReport) {
    ScreenDriver& driver = this->driver();
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapButton(menu, 5));
    auto* panel = qobject_cast<BouncedChequePanelViewController*>(top());
    ASSERT_NE(panel, nullptr);
    driver.savePng(QStringLiteral("cheques_bounced_panel"));
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = qobject_cast<BouncedChequeViewController*>(top());
    ASSERT_NE(form, nullptr);

    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    pick(form, 4, QStringLiteral("۱۲۳۴۵۶۷"));
    EXPECT_EQ(form->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblSupplierAccount()->text(), QStringLiteral("۱۲۳۴۵۶۷"));
    // Back from the supplier picker without a pick: only the supplier row empties.
    ASSERT_TRUE(tapButton(form, 4));
    ASSERT_TRUE(tapButton(top(), 0));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblSupplierAccount()->text(), QString());
    // A tag of -1 marks the supplier row as emptied; a new pick sets it to 2, which goes as
    // supplierAccountNumberType.
    EXPECT_EQ(form->lblSupplierAccount()->tag(), -1);
    pick(form, 4, QStringLiteral("۱۲۳۴۵۶۷"));
    EXPECT_EQ(form->lblSupplierAccount()->tag(), 2);

    typeInto(driver, form->txtSeries(), QStringLiteral("456"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("12"));
    typeInto(driver, form->txtSerialSecPart(), QStringLiteral("34"));
    typeInto(driver, form->txtAmount(), QStringLiteral("1500000"));
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۱,۵۰۰,۰۰۰"));
    driver.savePng(QStringLiteral("cheques_bounced_form"));
    sendAndWait(form, 1);

    auto fields = lastFields(88);
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000456"));
    EXPECT_EQ(fields.value("serial"), QStringLiteral("00001234"));
    EXPECT_EQ(fields.value("supplierAccountNumberType"), QStringLiteral("2"));
    EXPECT_EQ(fields.value("supplierAccountNumber"), QStringLiteral("0001234567"));
    EXPECT_EQ(fields.value("okPrice"), QStringLiteral("1500000"));
    // The fund supply returns to the panel, not to the cheque menu.
    ASSERT_EQ(top(), panel);

    auto* receipt = qobject_cast<BouncedChequeReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblSupplierAccount()->text(), QStringLiteral("۱۲۳۴۵۶۷"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۱,۵۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblSerial()->text(), QStringLiteral("۱۲۳۴"));
    EXPECT_EQ(receipt->lblSeri()->text(), QStringLiteral("۴۵۶"));
    EXPECT_EQ(receipt->lblTransaction()->text(), QStringLiteral("۱۲۳۴۵۶"));
    driver.savePng(QStringLiteral("cheques_bounced_receipt"));
    // Leaving the receipt also returns to the panel.
    leaveReceipt();
    ASSERT_EQ(top(), panel);

    ASSERT_TRUE(tapButton(panel, 2));
    auto* report = qobject_cast<BouncedChequeReportViewController*>(top());
    ASSERT_NE(report, nullptr);
    // A six-digit account goes padded to ten digits as 0000700800.
    pick(report, 3, QStringLiteral("۷۰۰۸۰۰"));
    typeInto(driver, report->txtSeries(), QStringLiteral("456"));
    typeInto(driver, report->txtSerialFirstPart(), QStringLiteral("123456"));
    typeInto(driver, report->txtSerialSecPart(), QStringLiteral("78"));
    driver.savePng(QStringLiteral("cheques_bounced_report_form"));
    sendAndWait(report, 1);
    fields = lastFields(90);
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0000700800"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000456"));
    // A full 6+2 serial goes as typed, with no padding.
    EXPECT_EQ(fields.value("serial"), QStringLiteral("12345678"));

    auto* reportReceipt = qobject_cast<BouncedChequeReportReceiptViewController*>(openNewestArchived());
    ASSERT_NE(reportReceipt, nullptr);
    EXPECT_EQ(reportReceipt->lblAccount()->text(), QStringLiteral("۷۰۰۸۰۰"));
    // The cheque date lost its leading zero on the way; it is a 1403 date all the same.
    EXPECT_EQ(reportReceipt->lblChequeReportDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    EXPECT_EQ(reportReceipt->lblChequeCashDate()->text(), todayShown());
    EXPECT_EQ(reportReceipt->lblSerial()->text(), QStringLiteral("۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(reportReceipt->lblAmount()->text(), QStringLiteral("۱,۲۵۰,۰۰۰"));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("cheques_bounced_report_receipt"));
}

TEST_F(ChequesSendTest, ChequebookRequestOffersTypesAndASecondOfferShowsNoType) {
    ScreenDriver& driver = this->driver();
    ChequeCardViewController* menu = openChequeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapButton(menu, 6));
    auto* form = qobject_cast<ChequeBookRequestViewController*>(top());
    ASSERT_NE(form, nullptr);
    pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    driver.savePng(QStringLiteral("cheques_chequebook_form"));
    // The 2 here, where other sends pass 1, is where the held 93 also arrives.
    sendAndWait(form, 2);
    EXPECT_EQ(lastFields(92).value("head.account"), QStringLiteral("0100200300"));

    // The held 93 opened its confirmation on the menu.
    auto* confirm = qobject_cast<ChqueBookConfirmViewController*>(top());
    ASSERT_NE(confirm, nullptr);
    // The held reply has been taken up, so nothing is left pending.
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    EXPECT_EQ(confirm->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(confirm->lblChequeBookType()->text(), QString());
    // Button 2 of the confirmation opens the list of types.
    ASSERT_TRUE(tapButton(confirm, 2));
    auto* types = qobject_cast<ChequeBookTypeViewController*>(top());
    ASSERT_NE(types, nullptr);
    QStringList titles;
    QList<int> tags;
    for (Button* b : types->typeButtons()) {
        titles << b->titleForState(0);
        tags << b->tag();
    }
    // Two named types and a code the local list does not know, by its code.
    EXPECT_EQ(titles, (QStringList{"دسته چک ۲۵ برگی", "دسته چک ۵۰ برگی", "۹۹"}));
    // Each button's tag is the type's code, and that code is sent as chequebookType.
    EXPECT_EQ(tags, (QList<int>{1, 2, 99}));
    driver.savePng(QStringLiteral("cheques_chequebook_types"));
    // Tapping the third type, code 99, closes the list and writes the code into the confirmation.
    ASSERT_TRUE(driver.tap(types->typeButtons().at(2)));
    driver.settle();
    ASSERT_EQ(top(), confirm);
    EXPECT_EQ(confirm->lblChequeBookType()->text(), QStringLiteral("۹۹"));
    driver.savePng(QStringLiteral("cheques_chequebook_confirm"));
    sendAndWait(confirm, 1);
    const auto fields = lastFields(94);
    EXPECT_EQ(fields.value("chequebookType"), QStringLiteral("99"));
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("1"));

    auto* receipt = qobject_cast<ChequeBookReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lbltransaction()->text(), QStringLiteral("۹۵۰۰۰۰۱۲۳"));
    driver.savePng(QStringLiteral("cheques_chequebook_receipt"));
    leaveReceipt();
    ASSERT_EQ(top(), menu);

    // A second request: the new offer starts with no type chosen.
    ASSERT_TRUE(tapButton(menu, 6));
    ASSERT_EQ(top(), form);
    pick(form, 3, QStringLiteral("۷۰۰۸۰۰"));
    sendAndWait(form, 2);
    ASSERT_EQ(top(), confirm);
    EXPECT_EQ(confirm->lblAccount()->text(), QStringLiteral("۷۰۰۸۰۰"));
    EXPECT_EQ(confirm->lblChequeBookType()->text(), QString());
    // The count of received requests is taken before the confirm is tapped. With no type chosen,
    // tapping 1 only shows the message and sends nothing.
    const int before = int(received().size());
    ASSERT_TRUE(tapButton(confirm, 1));
    EXPECT_EQ(shownMessage(), QStringLiteral("نوع دسته چک صحیح نمی باشد."));
    EXPECT_EQ(int(received().size()), before);
}
