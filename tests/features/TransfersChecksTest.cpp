// The transfer form's checks and typing rules, typed through the driver: the
// message shown and no request at the bank; and a gateway failure (HTTP 500)
// on the inquiry: the form closes, nothing is held, the menu shows the error.
#include "TransfersTestSupport.h"
#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransferViewController.h"

using namespace transfers_test;

namespace {

// Fixture helpers over TransfersTest that walk from the main menu into the transfer form. EXPECT
// failures inside them do not stop the test, so callers must null-check what they return.
class TransfersChecksTest : public TransfersTest {
protected:
    // Taps the main menu's transfer button and expects the transfer panel on top. It then taps the
    // panel button tagged menuTag and returns the top screen cast to TransferViewController. That
    // result is null when anything else is on top. In the first test, tag 1 opens the form for
    // command 26 and tag 2 the form for command 172.
    TransferViewController* openForm(ScreenDriver& driver, int menuTag) {
        EXPECT_TRUE(tapButton(driver, MainViewController::kTransfer));
        EXPECT_NE(topAs<TransferPanelViewController>(driver), nullptr);
        EXPECT_TRUE(tapButton(driver, menuTag));
        return topAs<TransferViewController>(driver);
    }
    // Opens the source picker from the form and settles so the list is shown. It taps the row
    // titled `title` and expects the picker to close back onto the same form object.
    void pickSource(ScreenDriver& driver, TransferViewController* form, const QString& title) {
        EXPECT_TRUE(driver.tap(form->btnSearchFrom()));
        driver.settle();
        EXPECT_TRUE(tapTitle(driver, title));
        EXPECT_EQ(top(driver), form);
    }
    // The result of driver.clear is dropped here, unlike runRows in the entry tests, which asserts
    // on it.
    static void clear(ScreenDriver& driver, TextField* field) {
        driver.clear(field);
    }
};

}  // namespace

// Every refused row is typed into the real form. The test expects a message screen with the row's
// exact text, dismisses it, and checks the form kept the typed destination. After both commands
// the demo bank must have received nothing, so every refusal happens before a request is built.
TEST_F(TransfersChecksTest, RefusedInputShowsItsMessageAndSendsNothing) {
    // One refused entry. cmd chooses the pass the row runs in. to and cost are typed in English
    // digits, and message is the exact notice text.
    struct Case {
        int cmd;
        bool pick;  // source picked from the account picker
        const char* to;
        const char* cost;
        const char* message;
    };
    // Rows of one command run in order on one form and share its state. The single row with pick
    // false must come before every pick-true row of 26, because once a source is picked it stays
    // for the rest of the pass.
    const QList<Case> cases = {
        {26, false, "0200300400", "1000", "شماره حساب مبدا صحیح نمیباشد"},
        {26, true, "", "1000", "شماره حساب مقصد صحیح نمیباشد"},
        {26, true, "100200300", "1000", "شماره مبدا و مقصد نمی تواند یکسان باشد."},
        // Checked before the amount limits.
        {26, true, "6019474951234567", "1000", "شماره کارت مقصد نامعتبر است"},
        {26, true, "6019472123456789", "1000", "امکان برداشت یا واریز از تاوش کارت های قدیمی وجود ندارد."},
        // Eight digits, seventh neither 7 nor 4.
        {26, true, "60194731", "1000", "شماره کارت مقصد نامعتبر است"},
        // A card one digit short: its ten digits after the prefix would not reach the bank.
        {26, true, "601947712345678", "1000", "شماره کارت مقصد نامعتبر است"},
        {26, true, "6019477123456789", "100000001", "مبلغ وارد شده بيش از حد مجاز ميباشد"},
        {26, true, "0200300400", "", "مبلغ صحیح نمیباشد"},
        {26, true, "0200300400", "0", "مبلغ صحیح نمیباشد"},
        {172, true, "6019471234567890", "1000", "شماره کارت مبدا و مقصد نمي تواند یکسان باشد"},
        {172, true, "6019474951234567", "30000001", "مبلغ وارد شده بيش از حد مجاز ميباشد"},
        {172, true, "603799123456", "1000", "شماره کارت مقصد نامعتبر است"},
    };
    // One pass per command, each on a freshly opened form.
    for (int cmd : {26, 172}) {
        ScreenDriver& driver = this->driver();
        showMainMenu(driver);
        // Panel button 1 opens the form for 26 and button 2 the form for 172.
        TransferViewController* form = openForm(driver, cmd == 26 ? 1 : 2);
        ASSERT_NE(form, nullptr);
        // Tracks whether this pass's source has been chosen, so the picker opens at most once per
        // form and later rows reuse that source.
        bool picked = false;
        for (const Case& c : cases) {
            if (c.cmd != cmd) continue;
            // Failures are labelled with command, destination and amount, e.g. "26 0200300400
            // 1000".
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.cmd).arg(c.to, c.cost).toStdString());
            if (c.pick && !picked) {
                // The titles match the picker's rows, which show Persian digits: an account for 26
                // and a card for 172. The 26 source equals the destination of the third 26 row,
                // and the 172 source equals the destination of the first 172 row, so those rows
                // expect the same-source-and-destination message.
                pickSource(driver, form,
                           cmd == 26 ? QStringLiteral("۱۰۰۲۰۰۳۰۰") : QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
                picked = true;
            }
            // Both fields are emptied so a row never inherits digits left by the row before.
            clear(driver, form->txtTo());
            clear(driver, form->txtCost());
            driver.type(form->txtTo(), QString::fromUtf8(c.to));
            driver.type(form->txtCost(), QString::fromUtf8(c.cost));
            // Button 1 is the form's send. The check runs before any request, so the top screen
            // should be a message.
            EXPECT_TRUE(tapButton(driver, 1));
            auto* notice = topAs<MessageViewController>(driver);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->message(), QString::fromUtf8(c.message));
            // Button 1 on the message screen dismisses it.
            EXPECT_TRUE(tapButton(driver, 1));
            // Back on the form with what was typed.
            ASSERT_EQ(top(driver), form);
            // The field shows Persian digits, so it is converted back before being compared with
            // the row's English input.
            EXPECT_EQ(Utility::persianToEnglishDigit(form->txtTo()->text()), QString::fromUtf8(c.to));
        }
        // Back to the main menu for the other kind.
        EXPECT_TRUE(tapButton(driver, 0));
        // Button 0 has closed the form. Panel button 6 is expected to reach the main menu, which
        // the next pass's showMainMenu starts from.
        EXPECT_TRUE(tapButton(driver, 6));
        ASSERT_EQ(top(driver), mainMenu());
    }
    // Zero requests over both passes.
    EXPECT_TRUE(bank_->received().isEmpty());
}

// Calls the static TransferViewController::check directly on Input values at the edges of its
// limits. An empty expected message means the input passes. For 26, an amount of 100000000 passes
// and 100000001 is refused. For 172, a 19-digit destination passes and a 20-digit one is refused.
TEST_F(TransfersChecksTest, ChecksOnValuesAtTheirLimits) {
    using In = TransferViewController::Input;
    struct Case {
        In in;
        const char* message;
    };
    // Input is filled positionally: command, source, destination, amount, then two integers in the
    // order Input declares them. The last three rows vary only those integers.
    const QList<Case> cases = {
        {{26, "100200300", "6019477123456789", "100000000", 1, 5}, ""},
        {{26, "100200300", "6019477123456789", "100000001", 1, 5}, "مبلغ وارد شده بيش از حد مجاز ميباشد"},
        {{172, "6019471234567890", "6019474951234567", "30000000", 5, 5}, ""},
        {{172, "6019471234567890", "6037991234567", "1000", 5, 0}, ""},
        {{172, "6019471234567890", "6037991234567890123", "1000", 5, 0}, ""},
        {{172, "6019471234567890", "60379912345678901234", "1000", 5, 0}, "شماره کارت مقصد نامعتبر است"},
        {{26, "100200300", "0200300400", "1000", 0, 0}, "نوع حساب مبدا صحیح نمیباشد"},
        {{26, "100200300", "0200300400", "1000", 3, 0}, "شماره کارت مبدا نامعتبر است"},
        {{26, "100200300", "0200300400", "1000", 1, 3}, "شماره کارت مقصد نامعتبر است"},
        // Larger than a double holds exactly: still read as a whole number.
        {{26, "100200300", "0200300400", "999999999999", 1, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.to.toStdString() + " " + c.in.cost.toStdString());
        // check returns a QString, so each expected text goes through fromUtf8 to compare; ""
        // becomes an empty string for a passing input.
        EXPECT_EQ(TransferViewController::check(c.in), QString::fromUtf8(c.message));
    }
    // The prefix rules.
    EXPECT_EQ(TransferViewController::prefixTag(QStringLiteral("60194771"), 0), 5);
    EXPECT_EQ(TransferViewController::prefixTag(QStringLiteral("60194721"), 0), 3);
    EXPECT_EQ(TransferViewController::prefixTag(QStringLiteral("60194731"), 0), 5);
    EXPECT_EQ(TransferViewController::prefixTag(QStringLiteral("6019474951"), 2), 2);
    EXPECT_EQ(TransferViewController::prefixTag(QStringLiteral("6019477"), 1), 1);
}

// Typing rules are enforced key by key on the 26 form, where extra digits are cut rather than
// refused.
TEST_F(TransfersChecksTest, TypingRules) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    TransferViewController* form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    // Amount: at most 12 digits, grouped; deleting from "1,000" shows "100".
    driver.type(form->txtCost(), QStringLiteral("1234567890123"));
    // Thirteen digits are typed and only the first twelve stay. They are shown in Persian digits,
    // grouped in threes with commas: 123,456,789,012.
    EXPECT_EQ(form->txtCost()->text(), QStringLiteral("۱۲۳,۴۵۶,۷۸۹,۰۱۲"));
    clear(driver, form->txtCost());
    driver.type(form->txtCost(), QStringLiteral("1000"));
    // The tap puts the caret in the field. One backspace then takes off the last zero of 1,000,
    // and the regrouping leaves 100 with no comma.
    driver.tap(form->txtCost());
    driver.backspace(form->txtCost());
    EXPECT_EQ(form->txtCost()->text(), QStringLiteral("۱۰۰"));
    // Payer id: at most 18 digits; letters never go in.
    driver.type(form->txtIdentity(), QStringLiteral("1234567890123456789a"));
    // Of twenty keys, the letter is dropped and the nineteen digits are cut to eighteen.
    EXPECT_EQ(form->txtIdentity()->text().size(), 18);
    // Destination: 10 digits for 26, 16 for a number beginning "601947".
    driver.type(form->txtTo(), QStringLiteral("12345678901"));
    // Eleven digits typed leave ten. Further on, a 17-digit number beginning 601947 leaves
    // sixteen.
    EXPECT_EQ(form->txtTo()->text().size(), 10);
    clear(driver, form->txtTo());
    driver.type(form->txtTo(), QStringLiteral("60194771234567890"));
    EXPECT_EQ(form->txtTo()->text().size(), 16);
    // Saves a picture of the form as it stands after these edits.
    driver.savePng(QStringLiteral("transfers_form_26_typing"));

    // A picked destination carries its type; typing over it makes it a typed number (type 0).
    clear(driver, form->txtTo());
    // The destination picker fills txtTo and sets its tag. The test expects tag 2 for the account
    // titled here.
    EXPECT_TRUE(driver.tap(form->btnSearchTo()));
    driver.settle();
    EXPECT_TRUE(tapTitle(driver, QStringLiteral("۲۰۰۳۰۰۴۰۰")));
    EXPECT_EQ(form->txtTo()->tag(), 2);
    // One backspace and one typed digit are enough for the tag to drop back to 0.
    driver.tap(form->txtTo());
    driver.backspace(form->txtTo());
    driver.type(form->txtTo(), QStringLiteral("1"));
    EXPECT_EQ(form->txtTo()->tag(), 0);
}

// The demo bank is set to answer with status 500. After the send, the form must be gone from the
// navigation stack, no command is left pending, and nothing is archived. The message screen shows
// Globals::pendingMessage.
TEST_F(TransfersChecksTest, Http500OnTheInquiryClosesTheFormAndTheMenuShowsTheError) {
    bank_->setFault(*demobank::FaultSetting::parse(QStringLiteral("status:500")));
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    TransferViewController* form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    // The transfer panel sits at index 1 of the navigation stack. It is kept so the test can check
    // it is on top once the message is dismissed; value(1) gives null if the stack is shorter.
    auto* panel = qobject_cast<TransferPanelViewController*>(nav(driver)->viewControllers().value(1));
    ASSERT_NE(panel, nullptr);
    pickSource(driver, form, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    driver.type(form->txtTo(), QStringLiteral("0200300400"));
    driver.type(form->txtCost(), QStringLiteral("1000"));
    EXPECT_TRUE(tapButton(driver, 1));
    // waitForSend gets the form and the bank's expected request total, 1 here.
    EXPECT_TRUE(waitForSend(driver, form, 1));
    EXPECT_FALSE(nav(driver)->viewControllers().contains(form));
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    // An archive count of 0 shows the failed inquiry left no record.
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 0);
    auto* notice = topAs<MessageViewController>(driver);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->message().isEmpty());
    // The shown message must be non-empty and equal to Globals::pendingMessage.
    EXPECT_EQ(notice->message(), Globals::pendingMessage());
    driver.savePng(QStringLiteral("transfers_http500_notice"));
    // Dismissing the message returns to the panel, not to the form.
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_EQ(top(driver), panel);
    // Opened again, the form is empty.
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_TRUE(form->txtFrom()->text().isEmpty());
    EXPECT_TRUE(form->txtCost()->text().isEmpty());
}
