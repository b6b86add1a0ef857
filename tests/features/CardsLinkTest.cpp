// Linking an account to a card: the form with its three pickers, request 64,
// the held reply 65 confirmed from the secondary-accounts panel with request
// 66, and receipt 67; the form's checks and a connection dropped on 64.
#include "CardsTestSupport.h"
#include "features/cards/CardSecondaryAccountConnectionConfirmViewController.h"
#include "features/cards/CardSecondaryAccountConnectionReceiptViewController.h"
#include "features/cards/CardSecondaryAccountConnectionViewController.h"

using namespace cards_test;

namespace {

// Fixture over CardScreenTest whose tests all reach the link form through the secondary-accounts
// panel's button 2, either by openPanel and tapButton or by openForm; its one helper,
// fillByPickers, is shared by four of the tests.
class CardsLinkTest : public CardScreenTest {
protected:
    // The form filled by its three pickers: the demo card, the Zub account
    // to link and the savings account for the fee.
    void fillByPickers(CardSecondaryAccountConnectionViewController* form) {
        // Picker tags 3, 4 and 5 fill the card, the account to link and the fee account; each
        // string is the row to choose as the picker shows it, in Persian digits.
        pick(form, 3, kDemoCardShown);
        pick(form, 4, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        pick(form, 5, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    }
};

}  // namespace

// The whole happy path: the screen shows Persian digits and groups the fee, while each request
// carries Latin digits padded with leading zeros, and the receipt is read back from the archive.
TEST_F(CardsLinkTest, ThreePicksThen64TheHeldReplyConfirmedWith66AndReceipt67) {
    CardSecondaryAccountPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 2));
    auto* form = topAs<CardSecondaryAccountConnectionViewController>();
    ASSERT_NE(form, nullptr);
    driver().savePng(QStringLiteral("cards_link_form_empty"));
    fillByPickers(form);
    EXPECT_EQ(form->txtCardNumber()->text(), kDemoCardShown);
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    // After picking, the account field carries tag 1 and the fee field tag 2; the test pins these
    // values.
    EXPECT_EQ(form->txtAccountNumber()->tag(), 1);
    EXPECT_EQ(form->txtAccountNumberCommision()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(form->txtAccountNumberCommision()->tag(), 2);
    driver().savePng(QStringLiteral("cards_link_form"));
    sendAndWait(form, 2);

    const auto sent64 = lastFields(64);
    EXPECT_EQ(sent64.value("head.accountType"), QStringLiteral("0"));
    // The nine shown digits 100200300 become ten, 0100200300, and the sixteen-digit card becomes
    // nineteen digits with three leading zeros.
    EXPECT_EQ(sent64.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(sent64.value("card"), QStringLiteral("0006019471234567890"));
    EXPECT_EQ(sent64.value("accNumCom"), QStringLiteral("0200300400"));

    // The form closed; the panel took the held reply and opened its confirmation.
    auto* confirm = topAs<CardSecondaryAccountConnectionConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(panel->cardSecondaryAccountConnectionConfirmViewController(), confirm);
    // An empty pending command shows that the panel consumed the held reply 65 rather than leaving
    // it to open again.
    EXPECT_EQ(Globals::pendingCommand(), QString());
    EXPECT_EQ(confirm->lblPin()->text(), kDemoCardShown);
    EXPECT_EQ(confirm->lblAccNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    // The fee comes from reply 65 and is shown grouped; request 66 carries the same value as six
    // digits, 005000.
    EXPECT_EQ(confirm->lblCommisionFee()->text(), QStringLiteral("۵,۰۰۰"));
    EXPECT_EQ(confirm->lblAccNoCom()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    driver().savePng(QStringLiteral("cards_link_confirm"));
    sendAndWait(confirm, 1);
    // Sending 66 pops the confirmation straight back to the panel; the receipt is reached only
    // through the archive.
    EXPECT_EQ(top(), panel);

    const auto sent66 = lastFields(66);
    EXPECT_EQ(sent66.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(sent66.value("card"), QStringLiteral("0006019471234567890"));
    EXPECT_EQ(sent66.value("commisionFee"), QStringLiteral("005000"));
    EXPECT_EQ(sent66.value("accNumCom"), QStringLiteral("0200300400"));

    // The newest archived entry must open as the link receipt, so receipt 67 is what was stored
    // last.
    auto* receipt = qobject_cast<CardSecondaryAccountConnectionReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblpan()->text(), kDemoCardShown);
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblTransactionNo()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۰"));
    EXPECT_EQ(receipt->lblCommisionFee()->text(), QStringLiteral("۵,۰۰۰"));
    EXPECT_EQ(receipt->lblAccountCom()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    // Only the date part is compared, so a time after it does not break the check.
    EXPECT_TRUE(receipt->lblReceiveDate()->text().startsWith(todayShown()));
    // A successful link raises no alert at any step.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("cards_link_receipt"));

    // Back to the panel: the reply was taken, nothing opens again.
    leaveReceipt();
    EXPECT_EQ(top(), panel);
}

// Back on the confirmation must leave 64 as the only request the bank received: no 66 goes out.
TEST_F(CardsLinkTest, BackOnTheConfirmationSendsNothingAndTheReplyIsGone) {
    auto* form = openForm<CardSecondaryAccountConnectionViewController>(2);
    ASSERT_NE(form, nullptr);
    fillByPickers(form);
    sendAndWait(form, 2);
    auto* confirm = topAs<CardSecondaryAccountConnectionConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(tapButton(confirm, 0));
    EXPECT_NE(qobject_cast<CardSecondaryAccountPanelViewController*>(top()), nullptr);
    EXPECT_EQ(receivedOps(), QList<int>{64});
}

// The card field keeps nineteen of twenty typed digits and the account field ten of eleven; the
// fee account is disabled, so keys never reach it.
TEST_F(CardsLinkTest, FieldsTakeDigitsUpToTheirLimitsAndTheFeeAccountOnlyByPicker) {
    auto* form = openForm<CardSecondaryAccountConnectionViewController>(2);
    ASSERT_NE(form, nullptr);
    typeInto(driver(), form->txtCardNumber(), QStringLiteral("60194712345678901234"));
    EXPECT_EQ(form->txtCardNumber()->text(), QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰۱۲۳"));
    typeInto(driver(), form->txtAccountNumber(), QStringLiteral("12345678901"));
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
    // Letters do not go in.
    driver().typeKeys(QStringLiteral("a-"));
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
    // The fee field is disabled, so a tap on it must leave focus with the account field instead of
    // moving it.
    EXPECT_FALSE(form->txtAccountNumberCommision()->isEnabled());
    driver().tap(form->txtAccountNumberCommision());
    driver().settle();
    EXPECT_FALSE(form->txtAccountNumberCommision()->isFirstResponder());
    // The account field keeps the keys (it is full, so they change nothing).
    EXPECT_EQ(driver().focusedField(), form->txtAccountNumber());
    driver().typeKeys(QStringLiteral("123"));
    EXPECT_EQ(form->txtAccountNumberCommision()->text(), QString());
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
}

// Runs the same tap twice, on the empty fee field and after its picker filled it, and compares
// screen grabs to prove the tap draws nothing new.
TEST_F(CardsLinkTest, TheFeeAccountTakesNoFocusOrCaretAndItsPickerFillsIt) {
    auto* form = openForm<CardSecondaryAccountConnectionViewController>(2);
    ASSERT_NE(form, nullptr);
    TextField* fee = form->txtAccountNumberCommision();
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "picked" : "empty");
        if (filled) pick(form, 5, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
        // The image is grabbed before the tap so that any caret or change in highlight would make
        // the two differ.
        const QImage before = fee->grab().toImage();
        ASSERT_TRUE(driver().tap(fee));
        driver().settle();
        EXPECT_FALSE(fee->isFirstResponder());
        // No field has the keys: typing lands nowhere.
        EXPECT_EQ(driver().focusedField(), nullptr);
        // Drawn as before: no caret, the picked number as readable as it was.
        EXPECT_EQ(fee->grab().toImage(), before);
        EXPECT_EQ(fee->text(), filled ? QStringLiteral("۲۰۰۳۰۰۴۰۰") : QString());
    }
    // Tapping does not clear the tag the picker set.
    EXPECT_EQ(fee->tag(), 2);
    driver().savePng(QStringLiteral("cards_link_fee_tapped"));
}

// Each case leaves exactly one thing missing or wrong, so the message shown belongs to that check
// alone.
TEST_F(CardsLinkTest, ChecksRefuseInOrderAndKeepTheFields) {
    struct Case {
        const char* name;
        QString card;     // typed
        bool account;     // picked
        bool feeAccount;  // picked
        QString message;
    };
    const QString invalid = QStringLiteral("شماره کارت وارد شده معتبر نمی باشد");
    const QList<Case> cases = {
        {"no card", QString(), true, true, QStringLiteral("لطفا شماره کارت را وارد نمایید.")},
        {"15-digit card", QStringLiteral("601947123456789"), true, true, invalid},
        {"another prefix", QStringLiteral("6037991234567890"), true, true, invalid},
        {"no account", QStringLiteral("6019471234567890"), false, true,
         QStringLiteral("شماره حساب وارد نشده است")},
        {"no fee account", QStringLiteral("6019471234567890"), true, false,
         QStringLiteral("شماره حساب کسر کارمزد وارد نشده است")},
    };
    CardSecondaryAccountPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tapButton(panel, 2));
        auto* form = topAs<CardSecondaryAccountConnectionViewController>();
        ASSERT_NE(form, nullptr);
        if (c.account) pick(form, 4, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        if (c.feeAccount) pick(form, 5, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
        // The card is typed after the picks, so a picker that wrote the card field would be
        // overwritten rather than hidden.
        if (!c.card.isEmpty()) typeInto(driver(), form->txtCardNumber(), c.card);
        EXPECT_EQ(sendRefused(form, 2), c.message);
        leaveMessage();
        ASSERT_EQ(top(), form);
        // What was typed and picked is still there.
        EXPECT_EQ(form->txtCardNumber()->text(), Utility::englishToPersianDigit(c.card));
        EXPECT_EQ(form->txtAccountNumber()->text(), c.account ? QStringLiteral("۱۰۰۲۰۰۳۰۰") : QString());
        EXPECT_EQ(form->txtAccountNumberCommision()->text(),
                  c.feeAccount ? QStringLiteral("۲۰۰۳۰۰۴۰۰") : QString());
        // Back empties the form for the next case.
        ASSERT_TRUE(tapButton(form, 1));
        ASSERT_EQ(top(), panel);
        // The form object outlives the pop, so its fee field can still be read after back and must
        // be empty for the next case.
        EXPECT_EQ(form->txtAccountNumberCommision()->text(), QString());
    }
    // No case reached the bank.
    EXPECT_TRUE(receivedOps().isEmpty());
}

TEST_F(CardsLinkTest, DroppedConnectionOn64HoldsNothingAndOpensNoConfirmation) {
    // parse returns an optional that the test dereferences; "drop" makes the bank close the
    // connection on the request.
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("drop")));
    CardSecondaryAccountPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 2));
    auto* form = topAs<CardSecondaryAccountConnectionViewController>();
    ASSERT_NE(form, nullptr);
    fillByPickers(form);
    ASSERT_TRUE(tapButton(form, 2));
    ASSERT_TRUE(waitForSend());
    // The bank did read the one request before dropping, so the failure happens on the reply side.
    EXPECT_EQ(received().size(), 1);
    EXPECT_EQ(Globals::pendingCommand(), QString());
    // The failure is told at once; the panel is back with nothing over it.
    const auto alerts = AlertPresenter::recorded();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_FALSE(alerts[0].message.isEmpty());
    EXPECT_EQ(top(), panel);
    // With no reply held, the panel keeps no confirmation to reopen later.
    EXPECT_EQ(panel->cardSecondaryAccountConnectionConfirmViewController(), nullptr);
    driver().savePng(QStringLiteral("cards_link_dropped"));
    EXPECT_EQ(dismissAlerts(), 1);
    // Once the alert is dismissed, the panel shows no message button for a pending reply.
    EXPECT_TRUE(panel->btnMessage()->isHidden());
}

TEST_F(CardsLinkTest, AHeldReplyNotReadWholeSendsNothing) {
    // Reply 65 cut inside its fee.
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("truncate:64:26")));
    auto* form = openForm<CardSecondaryAccountConnectionViewController>(2);
    ASSERT_NE(form, nullptr);
    fillByPickers(form);
    sendAndWait(form, 2);
    auto* confirm = topAs<CardSecondaryAccountConnectionConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    // The confirmation still opens, but it records that the reply was not read to its end.
    EXPECT_FALSE(confirm->recordReadWhole());
    ASSERT_TRUE(tapButton(confirm, 1));
    ASSERT_TRUE(waitForSend());
    // Confirming shows the extraction error instead of sending, so the bank never sees 66.
    EXPECT_EQ(shownMessage(), QStringLiteral("خطا در استخراج اطلاعات"));
    EXPECT_EQ(receivedOps(), QList<int>{64});
}
