// Automatic-charge activation end to end: the form with the account picker,
// the operator, SIM-type and charge-type choosers and a contact, the send to
// the demo bank, what the bank read, and the receipt from the archive.
#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankPaymentActivationReceiptViewController.h"
#include "platform/ui/Button.h"

using namespace autopay_test;

namespace {

// Drives the activation form through the charge panel and its choosers, checking after each tap
// whether a chooser is on top or the form has come back.
class AutopayChargeActivationTest : public AutopayChargeScreenTest {
protected:
    // Charge panel → activation form, an account picked.
    BankPaymentActivationViewController* openForm(const QString& account) {
        // Returns nullptr at the first step that fails, so a test that asserts on the result stops
        // there. Tag 1 on the charge panel opens this form.
        if (!openChargePanel() || !tapTag(1)) return nullptr;
        auto* form = topAs<BankPaymentActivationViewController>();
        if (!form) return nullptr;
        // An empty account skips the picker, which the form opens with its button tag 2, and
        // leaves the account label unset.
        if (!account.isEmpty() && !pickAccount(2, account)) return nullptr;
        return form;
    }
    // Operator Irancell, the SIM type by its chooser tag (2 prepaid, 3
    // permanent) and, for a prepaid SIM, the charge type's tag (1 normal, 2 amazing).
    void choose(BankPaymentActivationViewController* form, int simTag, int chargeTag) {
        // Each chooser covers the form while it is open and gives the form back after a choice.
        // Tag 3 opens the operator chooser, tag 4 the SIM-type chooser and tag 5 the charge-type
        // chooser.
        ASSERT_TRUE(tapTag(3));
        ASSERT_NE(top(), form);
        ASSERT_TRUE(tapTag(1));
        ASSERT_EQ(top(), form);
        ASSERT_TRUE(tapTag(4));
        ASSERT_NE(top(), form);
        ASSERT_TRUE(tapTag(simTag));
        ASSERT_EQ(top(), form);
        // A chargeTag of 0 skips the charge-type chooser, which is how a permanent SIM is set up.
        if (chargeTag) {
            ASSERT_TRUE(tapTag(5));
            ASSERT_NE(top(), form);
            ASSERT_TRUE(tapTag(chargeTag));
            ASSERT_EQ(top(), form);
        }
    }
};

}  // namespace

// The first block only visits screens: the panel, the automatic-payment menu reached by its tag 5,
// and the main menu reached from that menu's tag 3. The form is then opened again from the main
// menu.
TEST_F(AutopayChargeActivationTest, PrepaidAmazingChargeFromTheMenuToItsReceipt) {
    ASSERT_NE(openChargePanel(), nullptr);
    driver().savePng(QStringLiteral("autopay_charge_panel"));
    backToChargePanel();
    ASSERT_TRUE(tapTag(5));
    ASSERT_NE(topAs<BankPaymentPanelViewController>(), nullptr);
    driver().savePng(QStringLiteral("autopay_menu"));
    ASSERT_TRUE(tapTag(3));
    ASSERT_EQ(top(), mainMenu());

    BankPaymentActivationViewController* form = openForm(fa("100200300"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lblAccountNumber()->text(), fa("100200300"));
    // The label's tag is expected to be 1, the same value the bank reads as the account type
    // further down.
    EXPECT_EQ(form->lblAccountNumber()->tag(), 1);

    // The operator chooser offers Irancell only; the SIM-type chooser two texts.
    ASSERT_TRUE(tapTag(3));
    // The operator chooser shows a button tagged 1 but none tagged 2, so it offers a single
    // operator.
    EXPECT_NE(visibleButton(driver(), 1), nullptr);
    EXPECT_EQ(visibleButton(driver(), 2), nullptr);
    driver().savePng(QStringLiteral("autopay_operator_chooser"));
    ASSERT_TRUE(tapTag(1));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(form->CompanyCode(), QStringLiteral("936"));
    ASSERT_TRUE(tapTag(4));
    // The SIM-type chooser has no button tagged 1, so the prepaid choice is tapped by its text.
    EXPECT_EQ(visibleButton(driver(), 1), nullptr);
    driver().savePng(QStringLiteral("autopay_simtype_chooser"));
    ASSERT_TRUE(tapText(QStringLiteral("اعتباری")));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->lblSimType()->text(), QStringLiteral("اعتباری"));
    ASSERT_TRUE(tapTag(5));
    // No internet package among automatic charges.
    EXPECT_EQ(visibleButton(driver(), 3), nullptr);
    driver().savePng(QStringLiteral("autopay_chargetype_chooser"));
    // Charge-type tag 2 reaches the bank as chargeType "1". Prepaid, the second SIM tag, is sent
    // as "0", so each wire value is the chooser tag minus one.
    ASSERT_TRUE(tapTag(2));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->lblChargeType()->text(), QStringLiteral("شگفت انگیز"));

    // Twelve digits are typed and only the first eleven are kept.
    ASSERT_TRUE(driver().type(form->txtMobileNo(), QStringLiteral("093512345678")));
    EXPECT_EQ(form->txtMobileNo()->text(), fa("09351234567"));
    // The amount is grouped by thousands as it is typed: 50000 shows as 50,000.
    ASSERT_TRUE(driver().type(form->txtAmount(), QStringLiteral("50000")));
    EXPECT_EQ(form->txtAmount()->text(), fa("50,000"));
    driver().savePng(QStringLiteral("autopay_activation_prepaid"));

    ASSERT_TRUE(send(1));
    ASSERT_NE(topAs<BankpaymentChargePanelViewController>(), nullptr);
    // Reads the last request the bank received for operation 96. A matched layout means every
    // field could be read at its place.
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(96);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(sent->accountType, 1);
    // The account is sent ten digits long, with a leading zero: 100200300 becomes 0100200300.
    EXPECT_EQ(sent->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(*sent, "companyCode"), QStringLiteral("936"));
    EXPECT_EQ(field(*sent, "simType"), QStringLiteral("0"));
    EXPECT_EQ(field(*sent, "chargeType"), QStringLiteral("1"));
    // The leading 0 shown on the form is dropped in the request.
    EXPECT_EQ(field(*sent, "mobileNo"), QStringLiteral("9351234567"));
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("50000"));
    // An empty expiry is sent as six zeros.
    EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("000000"));
    // No maximum travels as the single byte 0.
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("0"));
    EXPECT_EQ(sent->bytes.right(1), QByteArray(1, '\0'));

    // The form closed empty.
    EXPECT_TRUE(form->lblAccountNumber()->text().isEmpty());
    EXPECT_TRUE(form->txtMobileNo()->text().isEmpty());

    // The receipt is opened from the archive's newest entry, not from the form, so it shows what
    // was stored for the send.
    auto* receipt = qobject_cast<BankPaymentActivationReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), fa("100200300"));
    EXPECT_EQ(receipt->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(receipt->lblSimType()->text(), QStringLiteral("اعتباری"));
    EXPECT_EQ(receipt->lblChargeType()->text(), QStringLiteral("شگفت انگیز"));
    EXPECT_EQ(receipt->lblMobileNo()->text(), fa("09351234567"));
    EXPECT_EQ(receipt->lblChargeAmount()->text(), fa("50,000"));
    // With no expiry and no maximum both labels show the same text, and the expiry label's
    // alignment is 1 here against 0 when a date is shown.
    EXPECT_EQ(receipt->lblExpireDate()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblExpireDate()->textAlignment(), 1);
    EXPECT_EQ(receipt->lblMaxAmount()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblTransactionNo()->text(), fa("987654"));
    EXPECT_EQ(receipt->lblComissionFee()->text(), fa("500"));
    // Only the date part of the receive time is compared, so the clock time does not matter.
    EXPECT_TRUE(receipt->lblReceiveTime()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("autopay_activation_receipt"));
}

TEST_F(AutopayChargeActivationTest, PermanentSimForAContactWithExpiryAndMaximum) {
    BankPaymentActivationViewController* form = openForm(fa("200300400"));
    ASSERT_NE(form, nullptr);
    // An amount typed for a prepaid SIM goes when the SIM turns out permanent.
    choose(form, 2, 1);
    ASSERT_TRUE(driver().type(form->txtAmount(), QStringLiteral("70000")));
    // Changing the SIM to permanent (tag 3) hides the charge-type button, empties and disables the
    // amount, and sets SimType "1" and ChargeType "0".
    ASSERT_TRUE(tapTag(4));
    ASSERT_TRUE(tapTag(3));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->lblSimType()->text(), QStringLiteral("دائمی"));
    EXPECT_TRUE(form->btnChargeType()->isHidden());
    EXPECT_TRUE(form->lblChargeType()->text().isEmpty());
    EXPECT_TRUE(form->txtAmount()->text().isEmpty());
    EXPECT_FALSE(form->txtAmount()->isEnabled());
    EXPECT_EQ(form->SimType(), QStringLiteral("1"));
    EXPECT_EQ(form->ChargeType(), QStringLiteral("0"));

    // A contact's +98 number is shown with its "0" and sent without it.
    ContactsPicker::setTestHook(ContactsPicker::TestHook{
        writeFile(QStringLiteral("contacts.vcf"),
                  "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Sara\r\nTEL;TYPE=CELL:+989351112233\r\nEND:VCARD\r\n"),
        0});
    // Tag 6 opens the contacts picker. The test hook supplies the written vCard, and
    // waitForContacts blocks until the number lands in the form.
    ASSERT_TRUE(tapTag(6));
    ASSERT_TRUE(waitForContacts(form->picker()));
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->txtMobileNo()->text(), fa("09351112233"));

    // The expiry shows yy/mm/dd and moves on to the maximum at its sixth digit.
    ASSERT_TRUE(driver().type(form->txtExpireDate(), QStringLiteral("0506")));
    EXPECT_EQ(form->txtExpireDate()->text(), fa("05/06"));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("31")));
    EXPECT_EQ(form->txtExpireDate()->text(), fa("05/06/31"));
    EXPECT_EQ(driver().focusedField(), form->txtAMountLimitted());
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("1000000")));
    EXPECT_EQ(form->txtAMountLimitted()->text(), fa("1,000,000"));
    // Backspace drops the last digit and the grouping follows it: 1,000,000 becomes 100,000.
    ASSERT_TRUE(driver().backspace(form->txtAMountLimitted()));
    EXPECT_EQ(form->txtAMountLimitted()->text(), fa("100,000"));
    // The maximum takes twelve digits and refuses the keys after them.
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("12345678")));
    EXPECT_EQ(form->txtAMountLimitted()->text(), fa("100,000,123,456"));
    ASSERT_TRUE(driver().clear(form->txtAMountLimitted()));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("100000")));
    EXPECT_EQ(form->txtAMountLimitted()->text(), fa("100,000"));
    driver().savePng(QStringLiteral("autopay_activation_permanent"));

    ASSERT_TRUE(send(1));
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(96);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(sent->account, QStringLiteral("0200300400"));
    EXPECT_EQ(field(*sent, "simType"), QStringLiteral("1"));
    EXPECT_EQ(field(*sent, "chargeType"), QStringLiteral("0"));
    EXPECT_EQ(field(*sent, "mobileNo"), QStringLiteral("9351112233"));
    // A permanent SIM sends amount "0", and the expiry goes as its six digits without slashes.
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("0"));
    EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("050631"));
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("100000"));

    auto* receipt = qobject_cast<BankPaymentActivationReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblSimType()->text(), QStringLiteral("دائمی"));
    // A permanent SIM leaves the charge type and the charge amount empty on the receipt as well.
    EXPECT_TRUE(receipt->lblChargeType()->text().isEmpty());
    EXPECT_TRUE(receipt->lblChargeAmount()->text().isEmpty());
    // The receipt widens the two-digit year: 05/06/31 is shown as 1405/06/31.
    EXPECT_EQ(receipt->lblExpireDate()->text(), fa("1405/06/31"));
    EXPECT_EQ(receipt->lblExpireDate()->textAlignment(), 0);
    EXPECT_EQ(receipt->lblMaxAmount()->text(), fa("100,000"));
    driver().savePng(QStringLiteral("autopay_activation_receipt_permanent"));
}
