// Direct top-up and internet packages end to end: the top-up form with its
// type, operator and amount choosers and a contact from a vCard file, the
// send to the demo bank, the archive and the receipt; the phone's own SIM;
// typing in the two digit fields; and a gateway that answers 500.
#include "TopupTestSupport.h"
#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "features/topup/ChargeBuyTopUpRecieptViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "features/topup/ChargeTypeViewController.h"
#include "shell/AccountListViewController.h"
#include "store/ArchiveService.h"

using namespace topup_test;

namespace {

// Three vCards with numbers written differently: spaced with "+98", unspaced with a home number
// after the cell, and a version 4.0 tel: URI with dashes. The second card is the one the test
// picks.
const QByteArray kContacts =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:علی رضایی\r\nTEL;TYPE=CELL:+98 912 111 2233\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:احمدی;سارا;;;\r\nFN:سارا احمدی\r\nTEL;TYPE=CELL:+989351234567\r\n"
    "TEL;TYPE=HOME:02188776655\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:مریم کریمی\r\nTEL;VALUE=uri:tel:+98-935-765-4321\r\nEND:VCARD\r\n";

class TopupTopUpTest : public TopupScreenTest {
protected:
    // Main menu → top-up menu → buy panel → top-up form, an account picked.
    ChargeBuyTopUpGPRSViewController* openFormWithAccount(ScreenDriver& driver, const QString& account) {
        // Tag 2 on the buy panel opens the top-up form, tag 3 on the form opens the account
        // picker, and a tap on the account number returns to the form. Any failed step gives
        // nullptr, which the caller's ASSERT_NE catches.
        if (!openBuyPanel(driver) || !tapTag(driver, 2)) return nullptr;
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        if (!form || !tapTag(driver, 3) || !topAs<AccountListViewController>(driver)) return nullptr;
        if (!tapText(driver, account) || top(driver) != form) return nullptr;
        return form;
    }
    // A normal top-up of Irancell with the amount typed.
    void chooseNormalIrancell(ScreenDriver& driver, ChargeBuyTopUpGPRSViewController* form,
                              const QString& amount) {
        // The ASSERT macros here return from this void helper only. Tag 4 then 1 picks the normal
        // type, and tag 5 then 2 picks Irancell.
        ASSERT_TRUE(tapTag(driver, 4));
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_EQ(top(driver), form);
        ASSERT_TRUE(tapTag(driver, 5));
        ASSERT_NE(topAs<ChargeOpratorsViewController>(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 2));
        ASSERT_EQ(top(driver), form);
        // A mistyped amount, selected and deleted as a whole.
        driver.type(form->txtAmount(), QStringLiteral("98765"));
        // Typing after the clear leaves only the intended amount in the field, grouped like any
        // typed amount.
        EXPECT_TRUE(driver.clear(form->txtAmount()));
        driver.type(form->txtAmount(), amount);
    }
};

}  // namespace

TEST_F(TopupTopUpTest, InternetPackageForAContactFromTheMenuToItsReceipt) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ChargeBuyTopUpGPRSViewController* form = openFormWithAccount(driver, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    ASSERT_NE(form, nullptr);
    // Account tag 2 matches the account type 2 sent below. In the PIN test the account "۱۰۰۲۰۰۳۰۰"
    // gets tag 1 and is sent as type 1.
    EXPECT_EQ(form->lblAccountNo()->tag(), 2);

    // Type: internet package. Only Irancell sells it: the operator is set and its button goes.
    ASSERT_TRUE(tapTag(driver, 4));
    ASSERT_NE(topAs<ChargeTypeViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("topup_type_chooser_normal"));
    // Tag 3 of the type chooser is the internet package. Its profileID is 43, while the normal
    // top-up in the next test sends 20.
    ASSERT_TRUE(tapTag(driver, 3));
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->lblChargeType()->text(), QStringLiteral("GPRS"));
    EXPECT_EQ(form->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(form->profileID(), QStringLiteral("43"));
    EXPECT_TRUE(form->btnOperator()->isHidden());
    EXPECT_FALSE(form->btnAMountCharge()->isHidden());

    // Amount from the chooser (top-up list); the package it buys is named.
    ASSERT_TRUE(tapTag(driver, 6));
    auto* amounts = topAs<ChargeAmountsViewController>(driver);
    ASSERT_NE(amounts, nullptr);
    EXPECT_EQ(amounts->CMD(), 36);
    EXPECT_EQ(amounts->amountButtons().size(), 5);
    ASSERT_TRUE(tapText(driver, QStringLiteral("۵۰,۰۰۰")));
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۵۰,۰۰۰"));
    EXPECT_EQ(form->lblChargeTypeLabel()->text(), QStringLiteral("بسته ۲۷۰ مگابایت ده روزه"));

    // A contact from a vCard file of three: the list, then a tap on a name.
    ContactsPicker::setTestHook(ContactsPicker::TestHook{writeFile("contacts.vcf", kContacts), std::nullopt});
    ASSERT_TRUE(tapTag(driver, 7));
    ContactsPicker* picker = form->picker();
    ASSERT_TRUE(waitForContacts(picker));
    // There is one person per vCard, though the second card has two numbers. The name list follows
    // the file's order, so index 1 is the second card.
    ASSERT_EQ(picker->people().size(), 3);
    const QList<Button*> names = picker->nameButtons();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.at(1)->currentTitle(), QStringLiteral("سارا احمدی"));
    driver.savePng(QStringLiteral("topup_contacts_name_list"));
    ASSERT_TRUE(driver.tap(names.at(1)));
    driver.settle();
    ASSERT_EQ(top(driver), form);
    // Once a name is chosen, the picker is either unloaded or hidden.
    EXPECT_FALSE(picker->isViewLoaded() && driver.isVisible(picker->view()));
    // "+98" is written as the number's "0"; the fields picked before the contact stay.
    EXPECT_EQ(form->txtMobile()->text(), QStringLiteral("۰۹۳۵۱۲۳۴۵۶۷"));
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۵۰,۰۰۰"));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    driver.savePng(QStringLiteral("topup_form_filled"));

    ASSERT_TRUE(tapButton(driver, 2));
    ASSERT_TRUE(waitForSend(driver, form));
    ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    const auto sent = executed();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 68);
    EXPECT_TRUE(sent[0].layoutMatched);
    EXPECT_EQ(sent[0].accountType, 2);
    EXPECT_EQ(sent[0].account, QStringLiteral("0200300400"));
    EXPECT_EQ(field(sent[0], "companyCode"), QStringLiteral("935"));
    EXPECT_EQ(field(sent[0], "productCode"), QStringLiteral("1"));
    EXPECT_EQ(field(sent[0], "profileID"), QStringLiteral("43"));
    // The bank reads ASCII digits with the leading "0", and the amount without its grouping
    // commas.
    EXPECT_EQ(field(sent[0], "phoneNumber"), QStringLiteral("09351234567"));
    EXPECT_EQ(field(sent[0], "chargeAmount"), QStringLiteral("50000"));
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);

    auto* receipt = qobject_cast<ChargeBuyTopUpRecieptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("قرض الحسنه"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(receipt->lblOperator()->text(), QStringLiteral("ایرانسل - GPRS"));
    EXPECT_EQ(receipt->lblMobileNo()->text(), QStringLiteral("۰۹۳۵۱۲۳۴۵۶۷"));
    EXPECT_EQ(receipt->lblFollowNo()->text(), QStringLiteral("۹۸۷۶۵۴۳۲"));
    EXPECT_TRUE(receipt->lblActionDate()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("topup_receipt"));
}

TEST_F(TopupTopUpTest, AnEmptyMobileTopsUpThePhonesOwnSim) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ChargeBuyTopUpGPRSViewController* form = openFormWithAccount(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapTag(driver, 4));
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_TRUE(tapTag(driver, 5));
    // Direct top-up operators only.
    ASSERT_NE(topAs<ChargeOpratorsViewController>(driver), nullptr);
    // The direct top-up chooser shows button 2 but not 3. In the PIN form's normal mode, button 5
    // shows as well.
    EXPECT_NE(visibleButton(driver, 2), nullptr);
    EXPECT_EQ(visibleButton(driver, 3), nullptr);
    driver.savePng(QStringLiteral("topup_operator_chooser_direct"));
    ASSERT_TRUE(tapTag(driver, 2));
    ASSERT_EQ(top(driver), form);
    // Irancell amounts are typed.
    EXPECT_TRUE(form->btnAMountCharge()->isHidden());
    EXPECT_TRUE(form->txtAmount()->isEnabled());
    driver.type(form->txtAmount(), QStringLiteral("20000"));
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۲۰,۰۰۰"));
    EXPECT_TRUE(form->lblChargeTypeLabel()->text().isEmpty());

    ASSERT_TRUE(tapButton(driver, 2));
    ASSERT_TRUE(waitForSend(driver, form));
    const auto sent = executed();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].layoutMatched);
    // With the mobile left empty, eleven zeros are sent, and the receipt shows them in Persian
    // digits.
    EXPECT_EQ(field(sent[0], "phoneNumber"), QStringLiteral("00000000000"));
    EXPECT_EQ(field(sent[0], "profileID"), QStringLiteral("20"));
    EXPECT_EQ(field(sent[0], "chargeAmount"), QStringLiteral("20000"));

    auto* receipt = qobject_cast<ChargeBuyTopUpRecieptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblMobileNo()->text(), QStringLiteral("۰۰۰۰۰۰۰۰۰۰۰"));
    EXPECT_EQ(receipt->lblOperator()->text(), QStringLiteral("ایرانسل - عادی"));
}

TEST_F(TopupTopUpTest, TypingRegroupsTheAmountAndLimitsTheMobile) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openBuyPanel(driver), nullptr);
    ASSERT_TRUE(tapTag(driver, 2));
    auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
    ASSERT_NE(form, nullptr);
    TextField* amount = form->txtAmount();
    driver.type(amount, QStringLiteral("1234567890123456"));
    // Fifteen characters, commas included, and no more.
    EXPECT_EQ(amount->text(), QStringLiteral("۱۲۳,۴۵۶,۷۸۹,۰۱۲"));
    driver.backspace(amount);
    // Each backspace removes one digit and regroups the rest. Eleven digits become
    // "۱۲,۳۴۵,۶۷۸,۹۰۱", and seven more presses leave the four digits 1234, so commas cost no
    // presses.
    EXPECT_EQ(amount->text(), QStringLiteral("۱۲,۳۴۵,۶۷۸,۹۰۱"));
    driver.backspace(amount, 7);
    EXPECT_EQ(amount->text(), QStringLiteral("۱,۲۳۴"));
    driver.backspace(amount);
    EXPECT_EQ(amount->text(), QStringLiteral("۱۲۳"));
    driver.backspace(amount);
    EXPECT_EQ(amount->text(), QStringLiteral("۱۲"));

    TextField* mobile = form->txtMobile();
    driver.type(mobile, QStringLiteral("093512345678"));
    // Twelve digits are typed and eleven kept.
    EXPECT_EQ(mobile->text(), QStringLiteral("۰۹۳۵۱۲۳۴۵۶۷"));
    driver.backspace(mobile, 11);
    EXPECT_TRUE(mobile->text().isEmpty());
    driver.type(mobile, QStringLiteral("93512345678"));
    // Without the leading "0" the field stops at ten digits: "93512345678" keeps "9351234567".
    EXPECT_EQ(mobile->text(), QStringLiteral("۹۳۵۱۲۳۴۵۶۷"));
}

TEST_F(TopupTopUpTest, AGatewayErrorClosesTheFormAndThePanelShowsIt) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ChargeBuyTopUpGPRSViewController* form = openFormWithAccount(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ASSERT_NE(form, nullptr);
    chooseNormalIrancell(driver, form, QStringLiteral("50000"));
    // The demo bank answers the send with HTTP status 500.
    bank_->setFault(*demobank::FaultSetting::parse(QStringLiteral("status:500")));
    ASSERT_TRUE(tapButton(driver, 2));
    ASSERT_TRUE(waitForSend(driver, form));
    // Nothing is archived for the failed send, but a pending message is set for the panel to show.
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 0);
    ASSERT_FALSE(Globals::pendingMessage().isEmpty());
    // The form closed; the buy panel under it shows the gateway's text.
    auto* notice = topAs<MessageViewController>(driver);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), Globals::pendingMessage());
    // The form that closed is still read, and its account label has been emptied.
    EXPECT_TRUE(form->lblAccountNo()->text().isEmpty());
    driver.savePng(QStringLiteral("topup_http500_notice"));

    // Closing the notice clears it; the panel, left and opened anew, shows nothing.
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    EXPECT_TRUE(Globals::pendingMessage().isEmpty());
    ASSERT_TRUE(tapTag(driver, 3));
    ASSERT_NE(topAs<MobileChargeViewController>(driver), nullptr);
    ASSERT_TRUE(tapTag(driver, 1));
    EXPECT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
}
