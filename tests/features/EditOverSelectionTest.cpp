// An edit over a selection replaces it, in every kind of digit field of the
// forms: select all and type or paste, drag the mouse over the last digits
// and type, select one digit and press Backspace; an edit whose result
// breaks the field's rule is refused whole. With nothing selected a key still
// goes to the end of the field. Through real keys, mouse drags and Ctrl+V on
// the real forms; the sends are read back from the demo bank.
#include "ChequesTestSupport.h"
#include "features/autopay/AutopayFeatures.h"
#include "features/autopay/BankPaymentActivationViewController.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChequeFormViewController.h"
#include "features/topup/TopupFeatures.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransferConfirmViewController.h"
#include "features/transfers/TransferViewController.h"
#include "features/transfers/TransfersFeatures.h"
#include "messaging/GenerateMessage.h"
#include "support/FieldEdit.h"

using namespace cheques_test;

namespace {

// Turns the Latin digits of a UTF-8 literal into Persian digits. Expected texts of the digit
// fields are built with it because those fields show Persian digits; the masked internet-password
// rows compare Latin text directly.
QString fa(const char* latin) {
    return Utility::englishToPersianDigit(QString::fromUtf8(latin));
}

// A form whose number-pad field declares no rule: the frame's digit entry
// holds it, at most ten digits. Its send asks for the balance of the account
// typed there.
class PlainDigitForm : public FeatureViewController {
public:
    explicit PlainDigitForm(QObject* parent) : FeatureViewController(parent) {}
    TextField* txtAccount = nullptr;
    // The base viewDidLoad runs first, then the background, the digit field and the back/send row.
    // btnClicked reads tag 0 as back and tag 1 as send.
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        addBackground(216, 137, QStringLiteral("back_changepass.png"));
        txtAccount = createDigitField(19, 135, 117, 22);
        createBackSendRow(33, 201, 0, 1);
    }
    // Returns ten for txtAccount and -1 for any other field. The account rows rest on this limit:
    // an eleven-digit paste is refused whole, and a third key typed over a two-digit drag is
    // dropped.
    int digitLimit(TextField* field) const override { return field == txtAccount ? 10 : -1; }
    // The send carries the field's digits through fieldDigits(txtAccount, 10) under code 2. The
    // second test reads it back as "head.account" with lastFields(2).
    void btnClicked(Button* sender) override {
        if (sender->tag() == 0) back();
        if (sender->tag() == 1)
            Progress({2, GenerateMessage::getAccountBalance(fieldDigits(txtAccount, 10), userPass(), 1), {}});
    }
};

class EditOverSelectionTest : public ChequeScreenTest {
protected:
    // The transfers, top-up and autopay features are registered before PlainDigitForm. The form
    // goes under kBillFacility, so openPath(kBillFacility, {}) lands on it with no further tap.
    void SetUp() override {
        ChequeScreenTest::SetUp();
        registerTransfersFeatures();
        registerTopupFeatures();
        registerAutopayFeatures();
        FeatureRegistry::registerMenu(
            MainViewController::kBillFacility,
            {QStringLiteral("PlainDigitForm"),
             [](QObject* parent) -> ViewController* { return new PlainDigitForm(parent); }});
    }

    // Main menu, then the buttons of `path` on each screen in turn.
    ViewController* openPath(int menuTag, const QList<int>& path) {
        // EXPECT rather than ASSERT, so a failed tap does not stop the helper. The caller's cast
        // and null check on the returned screen catch a wrong landing.
        EXPECT_TRUE(tapMainMenu(menuTag));
        for (int tag : path) EXPECT_TRUE(tapButton(top(), tag));
        return top();
    }
    // The card-to-card confirmation (the bank's reply to an inquiry sent from
    // its form) with its CVV2 and internet-password panel open.
    TransferConfirmViewController* openCardToCardPanel() {
        // The card-to-card form is transfer button 2. Button 2 opens the account list to choose
        // the source card; button 1 sends the inquiry. Button 1 on the confirmation opens the
        // panel. Either screen being of another class yields nullptr, which the callers' ASSERT_NE
        // reports.
        auto* form = qobject_cast<TransferViewController*>(openPath(MainViewController::kTransfer, {2}));
        if (!form) return nullptr;
        EXPECT_TRUE(tapButton(form, 2));
        EXPECT_NE(topAs<AccountListViewController>(), nullptr);
        // The account list shows the card number in Persian digits, so the tapped text is
        // converted with fa.
        EXPECT_TRUE(driver().tapText(fa("6019471234567890")));
        driver().settle();
        EXPECT_TRUE(driver().type(form->txtTo(), QStringLiteral("6037991234567890")));
        EXPECT_TRUE(driver().type(form->txtCost(), QStringLiteral("20000000")));
        EXPECT_TRUE(tapButton(form, 1));
        EXPECT_TRUE(waitForSend());
        auto* confirm = topAs<TransferConfirmViewController>();
        if (!confirm) return nullptr;
        EXPECT_TRUE(tapButton(confirm, 1));
        EXPECT_NE(confirm->panel(), nullptr);
        return confirm;
    }
    // Back to the main menu through each screen's own back button.
    void leaveToMainMenu() {
        // Maps a screen's class name to the tag of its back button. Any class not listed falls
        // back to tag 0 through value(..., 0).
        static const QHash<QByteArray, int> backTags = {
            {"ChequeCardViewController", 9},       {"BouncedChequePanelViewController", 3},
            {"TransferPanelViewController", 6},    {"PayaPanelViewController", 4},
            {"BankPaymentPanelViewController", 3}, {"BankpaymentChargePanelViewController", 5},
        };
        // At most six taps. Each tap must change the top screen, so a dead button fails at once
        // instead of looping. These ASSERTs return only from this helper, which is why callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 6 && top() && top() != mainMenu(); ++i) {
            ViewController* screen = top();
            ASSERT_TRUE(tapButton(screen, backTags.value(screen->metaObject()->className(), 0)));
            ASSERT_NE(top(), screen);
        }
        ASSERT_EQ(top(), mainMenu());
    }
};

using FieldOf = std::function<TextField*(ViewController*)>;

// Wraps a getter typed for one form so a field can be fetched from the plain ViewController that a
// form opener returns. On a screen of another class, dynamic_cast gives nullptr and so does the
// wrapper; the loop's ASSERT_NE(edited, nullptr) reports it.
template <class Form>
FieldOf fieldOf(std::function<TextField*(Form*)> get) {
    return [get](ViewController* screen) -> TextField* {
        auto* form = dynamic_cast<Form*>(screen);
        return form ? get(form) : nullptr;
    };
}

// Selects a ChequeEntry member by pointer-to-member. The same row table can then reach that field
// through entry() on any ChequeFormViewController screen.
FieldOf chequeField(TextField* ChequeEntry::*field) {
    return fieldOf<ChequeFormViewController>(
        [field](ChequeFormViewController* f) { return f->entry().*field; });
}

// One edit: `before` typed key by key into the emptied field, then the edit;
// the field then shows `after`.
struct Row {
    const char* what;
    QString before;
    Edit edit;
    // The keys typed or the text pasted by the edit; it is empty for Backspace.
    QString input;
    QString after;
};

struct FieldRows {
    const char* field;
    FieldOf of;
    QList<Row> rows;
};

struct FormRows {
    const char* form;
    std::function<ViewController*()> open;
    QList<FieldRows> fields;
};

// A grouped amount of at most `most` digits.
QList<Row> amountRows(int most) {
    // With most = 12, full is "123456789012" and fullTyped is "1234567890" + "98" =
    // "123456789098". Dragging over the last "12" and typing "987" keeps "98" and refuses "7", so
    // the expected text is fullTyped grouped by commaSeparaetdCurrency. The over-long paste uses
    // most + 1 nines, for example thirteen, and leaves "200,000". Dragging over ",567" of
    // "1,234,567" and typing "89" gives "123489", shown as "123,489".
    const QString full = QStringLiteral("123456789012345").left(most);
    const QString fullTyped = full.left(most - 2) + QStringLiteral("98");
    return {
        {"select all, type", "200000", Edit::TypeOverAll, "5", fa("5")},
        {"select all, paste", "200000", Edit::PasteOverAll, "300000", fa("300,000")},
        {"select all, paste one digit past the most", "200000", Edit::PasteOverAll, QString(most + 1, u'9'),
         fa("200,000")},
        {"drag over the last two, type", "1234567", Edit::TypeOverDrag2, "89", fa("1,234,589")},
        {"drag over the last \",\" and the group after it, type", "1234567", Edit::TypeOverDragSeparator,
         "89", fa("123,489")},
        {"Home, then a key: it goes to the end", "1234", Edit::HomeThenType, "5", fa("12,345")},
        {"drag over the last two of a full field, type three: the third is refused", full,
         Edit::TypeOverDrag2, "987", Utility::commaSeparaetdCurrency(fullTyped, true)},
        {"select the first, Backspace", "1234567", Edit::BackspaceFirst, "", fa("234,567")},
    };
}

}  // namespace

// Each form is opened from the main menu, every row is applied to each of its fields, and the form
// is left again. The final check proves none of these edits sent anything. No message with code
// 12, 88, 96 or 70 may have been executed; code 12 is the one the cheque confirmation sends in the
// second test.
TEST_F(EditOverSelectionTest, AnEditOverASelectionReplacesItInEveryKindOfField) {
    // For the date, "030115" shows as "03/01/15". The seven-digit paste "0402201" is refused and
    // leaves "03/01/15". Typing "20" over the dragged day leaves just "20", because the date
    // starts again. The masked password holds at most twelve: a thirteen-digit paste is refused,
    // and "987" over the last two of twelve digits keeps "98".
    const QList<FormRows> forms = {
        {"cheque confirmation (sent with no confirmation step)",
         [this] { return openPath(MainViewController::kChequeCard, {1}); },
         {
             {"serial, first part",
              chequeField(&ChequeEntry::serialFirstPart),
              {
                  {"select all, type", "123456", Edit::TypeOverAll, "9", fa("9")},
                  {"select all, paste", "123456", Edit::PasteOverAll, "654321", fa("654321")},
                  {"select all, paste a digit too many", "123456", Edit::PasteOverAll, "1234567",
                   fa("123456")},
                  {"drag over the last two, type", "123456", Edit::TypeOverDrag2, "78", fa("123478")},
                  {"select the first, Backspace", "123456", Edit::BackspaceFirst, "", fa("23456")},
              }},
             {"date",
              chequeField(&ChequeEntry::date),
              {
                  {"select all, type", "030115", Edit::TypeOverAll, "04", fa("04")},
                  {"select all, paste", "030115", Edit::PasteOverAll, "040220", fa("04/02/20")},
                  {"select all, paste a digit too many", "030115", Edit::PasteOverAll, "0402201",
                   fa("03/01/15")},
                  {"drag over the day, type: the date starts again", "030115", Edit::TypeOverDrag2, "20",
                   fa("20")},
                  {"drag over the last \"/\" and the day, type: the date starts again", "030115",
                   Edit::TypeOverDragSeparator, "04", fa("04")},
                  {"Home, then a key: it goes to the end", "0301", Edit::HomeThenType, "1", fa("03/01/1")},
              }},
             {"amount", chequeField(&ChequeEntry::amount), amountRows(ChequeEntry::kAmountDigits)},
         }},
        {"bounced-cheque funding (sent with no confirmation step)",
         [this] {
             return openPath(MainViewController::kChequeCard, {5, 1});
         },
         {{"amount", chequeField(&ChequeEntry::amount), amountRows(ChequeEntry::kAmountDigits)}}},
        {"automatic-charge activation (sent with no confirmation step)",
         [this] {
             return openPath(MainViewController::kBankPayment, {1, 1});
         },
         {{"monthly maximum",
           fieldOf<BankPaymentActivationViewController>(
               [](BankPaymentActivationViewController* f) { return f->txtAMountLimitted(); }),
           amountRows(12)}}},
        {"Paya",
         [this] {
             return openPath(MainViewController::kTransfer, {3, 1});
         },
         {{"IBAN, second group",
           fieldOf<PayaViewController>([](PayaViewController* f) { return f->txtIban().at(1); }),
           {
               {"select all, type", "1234", Edit::TypeOverAll, "5", fa("5")},
               {"select all, paste", "1234", Edit::PasteOverAll, "5678", fa("5678")},
               {"select all, paste a digit too many", "1234", Edit::PasteOverAll, "56789", fa("1234")},
               {"drag over the last two, type", "1234", Edit::TypeOverDrag2, "56", fa("1256")},
               {"select the first, Backspace", "1234", Edit::BackspaceFirst, "", fa("234")},
           }}}},
        {"card-to-card confirmation",
         [this] { return openCardToCardPanel(); },
         {{"internet password (masked, kept as typed)",
           fieldOf<TransferConfirmViewController>(
               [](TransferConfirmViewController* f) { return f->txtInternetPass(); }),
           {
               {"select all, type", "1234567", Edit::TypeOverAll, "8", "8"},
               {"select all, paste", "1234567", Edit::PasteOverAll, "5678", "5678"},
               {"select all, paste one past the most", "1234567", Edit::PasteOverAll, "1234567890123",
                "1234567"},
               {"drag over the last two, type", "1234567", Edit::TypeOverDrag2, "89", "1234589"},
               {"drag over the last two of a full field, type three: the third is refused", "123456789012",
                Edit::TypeOverDrag2, "987", "123456789098"},
               {"select the first, Backspace", "1234567", Edit::BackspaceFirst, "", "234567"},
           }}}},
        {"a number-pad field with no rule of its own",
         [this] { return openPath(MainViewController::kBillFacility, {}); },
         {{"account",
           fieldOf<PlainDigitForm>([](PlainDigitForm* f) { return f->txtAccount; }),
           {
               {"select all, type", "0100200300", Edit::TypeOverAll, "5", fa("5")},
               {"select all, paste", "0100200300", Edit::PasteOverAll, "0200300400", fa("0200300400")},
               {"select all, paste a digit too many", "0100200300", Edit::PasteOverAll, "01002003001",
                fa("0100200300")},
               {"drag over the last two, type", "0100200300", Edit::TypeOverDrag2, "99", fa("0100200399")},
               {"drag over the last two, type three: the third is refused", "0100200300", Edit::TypeOverDrag2,
                "987", fa("0100200398")},
               {"select the first, Backspace", "0100200300", Edit::BackspaceFirst, "", fa("100200300")},
               {"no selection: a key goes to the end, wherever the caret is (Home)", "01002003",
                Edit::HomeThenType, "9", fa("010020039")},
           }}}},
    };
    for (const FormRows& form : forms) {
        SCOPED_TRACE(form.form);
        // Each opener starts at the main menu. The previous form's pass ended there through
        // leaveToMainMenu.
        ViewController* screen = form.open();
        ASSERT_NE(screen, nullptr);
        for (const FieldRows& field : form.fields) {
            SCOPED_TRACE(field.field);
            TextField* edited = field.of(screen);
            ASSERT_NE(edited, nullptr);
            for (const Row& row : field.rows) {
                SCOPED_TRACE(row.what);
                // editField types row.before into the emptied field and then applies the edit. The
                // rows of one field therefore do not depend on each other.
                ASSERT_NO_FATAL_FAILURE(editField(driver(), edited, row.before, row.edit, row.input));
                EXPECT_EQ(edited->text(), row.after);
            }
            ASSERT_TRUE(driver().clear(edited));
        }
        // The card-to-card panel is closed by tapping its text first. settle then lets the screen
        // change finish before the back walk begins.
        if (auto* confirm = qobject_cast<TransferConfirmViewController*>(screen);
            confirm && confirm->panel()) {
            ASSERT_TRUE(driver().tapText(QStringLiteral("انصراف")));
        }
        driver().settle();
        ASSERT_NO_FATAL_FAILURE(leaveToMainMenu());
    }
    // Every execution count must be zero.
    EXPECT_EQ(executed(12).size() + executed(88).size() + executed(96).size() + executed(70).size(), 0);
}

// What the bank reads is what the edit over the selection left: the serial's
// first part, the date and the amount of a cheque confirmation, the card-to-card
// internet password, the account of a field with no rule of its own.
TEST_F(EditOverSelectionTest, TheBankReadsWhatTheEditOverTheSelectionLeft) {
    {
        SCOPED_TRACE("cheque confirmation");
        auto* form =
            qobject_cast<ChequeConfirmViewController*>(openPath(MainViewController::kChequeCard, {1}));
        ASSERT_NE(form, nullptr);
        // Chooses, through button 3, the entry shown as 100200300 in Persian digits.
        pick(form, 3, fa("100200300"));
        ASSERT_TRUE(driver().type(form->txtSeries(), QStringLiteral("123")));
        // Dragging over "21" of "654321" and typing "12" gives "654312". With the second part
        // "34", the bank's serial joins them into "65431234".
        ASSERT_NO_FATAL_FAILURE(
            editField(driver(), form->txtSerialFirstPart(), "654321", Edit::TypeOverDrag2, "12"));
        ASSERT_TRUE(driver().type(form->txtSerialSecPart(), QStringLiteral("34")));
        // Typing "040220" over the whole date shows "04/02/20", but the bank reads "040220"
        // without separators. Likewise the amount shows "300,000" and is sent as "300000",
        // ungrouped and in Latin digits.
        ASSERT_NO_FATAL_FAILURE(editField(driver(), form->txtDate(), "030115", Edit::TypeOverAll, "040220"));
        ASSERT_NO_FATAL_FAILURE(
            editField(driver(), form->txtAmount(), "200000", Edit::TypeOverAll, "300000"));
        EXPECT_EQ(form->txtSerialFirstPart()->text(), fa("654312"));
        EXPECT_EQ(form->txtSerialSecPart()->text(), fa("34"));
        EXPECT_EQ(form->txtDate()->text(), fa("04/02/20"));
        EXPECT_EQ(form->txtAmount()->text(), fa("300,000"));
        driver().savePng(QStringLiteral("edit_over_selection_cheque_confirm"));
        // Sends with button 1 and waits. lastFields(12) then reads the fields of the last code-12
        // message from the demo bank.
        sendAndWait(form, 1);
        const auto fields = lastFields(12);
        EXPECT_EQ(fields.value("serial"), QStringLiteral("65431234"));
        EXPECT_EQ(fields.value("okDate"), QStringLiteral("040220"));
        EXPECT_EQ(fields.value("okPrice"), QStringLiteral("300000"));
        ASSERT_NO_FATAL_FAILURE(leaveToMainMenu());
    }
    {
        SCOPED_TRACE("card-to-card confirmation");
        TransferConfirmViewController* confirm = openCardToCardPanel();
        ASSERT_NE(confirm, nullptr);
        // The CVV2 is pasted whole. Then "8765" is typed over the selected "1234567" in the
        // password field.
        ASSERT_TRUE(driver().paste(confirm->txtCVV2(), QStringLiteral("123")));
        ASSERT_NO_FATAL_FAILURE(
            editField(driver(), confirm->txtInternetPass(), "1234567", Edit::TypeOverAll, "8765"));
        driver().savePng(QStringLiteral("edit_over_selection_card_to_card_password"));
        // The panel is confirmed by tapping its text. Its send is read back under code 174 with
        // the password exactly as typed.
        ASSERT_TRUE(driver().tapText(QStringLiteral("تایید")));
        ASSERT_TRUE(waitForSend());
        const auto fields = lastFields(174);
        EXPECT_EQ(fields.value("internetPass"), QStringLiteral("8765"));
        EXPECT_EQ(fields.value("cvv2"), QStringLiteral("123"));
        ASSERT_NO_FATAL_FAILURE(leaveToMainMenu());
    }
    {
        SCOPED_TRACE("a field with no rule of its own");
        auto* form = dynamic_cast<PlainDigitForm*>(openPath(MainViewController::kBillFacility, {}));
        ASSERT_NE(form, nullptr);
        // Dragging over the last "99" of "0100200399" and typing "00" gives "0100200300". The bank
        // reads it with its leading zero under code 2. This block ends the test, so it does not
        // walk back to the menu.
        ASSERT_NO_FATAL_FAILURE(
            editField(driver(), form->txtAccount, "0100200399", Edit::TypeOverDrag2, "00"));
        EXPECT_EQ(form->txtAccount->text(), fa("0100200300"));
        ASSERT_TRUE(tapButton(form, 1));
        ASSERT_TRUE(waitForSend());
        EXPECT_EQ(lastFields(2).value("head.account"), QStringLiteral("0100200300"));
    }
}
