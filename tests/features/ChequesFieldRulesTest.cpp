// Every field of every cheque form held to its rule, for a paste, a replaced
// selection and Persian digits as for a key; the send-time bounds of each
// form; and one send per form with every field at its most, read back from
// the demo bank and from the confirmation screen that follows.
#include "ChequesTestSupport.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeBookRequestViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChequeFormViewController.h"
#include "features/cheques/ChequeInquiryViewController.h"
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteViewController.h"
#include "features/cheques/SpecialChequeEditConfirmViewController.h"
#include "features/cheques/SpecialChequeEditViewController.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "features/cheques/SpecialChequeReportViewController.h"

using namespace cheques_test;

namespace {

// Turns Latin digits into the Persian digits the fields and labels show, so that expected text can
// be written from the same Latin values that are typed.
QString persian(const QString& latin) {
    return Utility::englishToPersianDigit(latin);
}
// Reads shown text back as plain Latin digits. It also strips the amount's "," and the date's "/",
// so "۱,۲۳۴" reads "1234" and "۰۳/۰۱/۱۵" reads "030115", and a shown value can be compared with
// what was typed.
QString latin(const QString& shown) {
    return Utility::persianToEnglishDigit(shown).remove(u',').remove(u'/');
}

// The messages the send-time checks return for a bad series, a bad serial and a bad amount.
// EveryCheckBoundsWhatItSends expects each of them in several cases.
const QString kSeries = QStringLiteral("شماره سري اشتباه است");
const QString kSerial = QStringLiteral("شماره سريال اشتباه است");
const QString kAmount = QStringLiteral("مبلغ صحیح نمیباشد");

// Fixture that adds a way into the edit's second step. No menu path leads there, so its row in the
// first test has an empty path and is opened by openEditConfirm instead.
class ChequesFieldRulesTest : public ChequeScreenTest {
protected:
    // The held edit reply 133 (series 0123, serial 12345678, date 030115,
    // amount 2,500,000) opens the edit's second step on the special menu.
    SpecialChequeEditConfirmViewController* openEditConfirm() {
        // The reply is held before the cheque menu is opened, so the screen reached by button 7
        // can take it up. The two literals together make one reply body.
        Globals::setPendingReply(
            QStringLiteral("85101002003000123123456780301157") + QStringLiteral("2500000"), 133);
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        EXPECT_TRUE(tapButton(top(), 7));
        // Callers assert this is non-null before they use it.
        return topAs<SpecialChequeEditConfirmViewController>();
    }
};

using FieldOf = std::function<TextField*(ViewController*)>;

// Builds a field lookup from a pointer to a ChequeEntry member, so the series, serial, date and
// amount rows share one lookup on every ChequeFormViewController form. On any other screen the
// cast fails and the lookup yields nullptr, which the test's ASSERT_NE reports as a failure.
FieldOf entryField(TextField* ChequeEntry::*field) {
    return [field](ViewController* screen) -> TextField* {
        auto* form = qobject_cast<ChequeFormViewController*>(screen);
        return form ? form->entry().*field : nullptr;
    };
}

// The four edits of one field, each on an emptied field.
struct FieldRow {
    // Shown in SCOPED_TRACE so a failure names the field.
    const char* field;
    // Finds this row's field on the opened screen; it yields nullptr on the wrong screen.
    FieldOf of;
    QString tooLong;      // pasted into the empty field: one more than it holds
    QString typedFirst;   // typed before a part of it is selected
    int selected;         // characters selected at its end
    QString pastedOver;   // pasted over the selection
    QString afterPaste;   // what the field holds: the paste takes the selection's place
    QString persianKeys;  // typed
    // What the field shows after persianKeys are typed: the digits stay Persian, and the date and
    // amount rows add their own separators.
    QString persianShown;
};

// One form under test. path and report are handed to openChequeScreen. {5, 1} matches the send
// test's taps, button 5 on the menu and then button 1 on the panel. When editConfirm is set, path
// and report are ignored and openEditConfirm opens the screen.
struct FormRows {
    const char* form;
    QList<int> path;
    bool report;
    bool editConfirm;
    QList<FieldRow> fields;
};

// The rows shared by every form with a series of `width` and the two serial parts.
QList<FieldRow> chequeNumberRows(int width) {
    const FieldOf series = entryField(&ChequeEntry::series);
    const FieldOf first = entryField(&ChequeEntry::serialFirstPart);
    const FieldOf sec = entryField(&ChequeEntry::serialSecPart);
    if (width == 4)
        return {{"series", series, "56789", "56", 1, "678", "۵۶۷۸", "۱۲۳۴", "۱۲۳۴"},
                {"serial, first part", first, "1234567", "1234", 2, "3456", "۱۲۳۴۵۶", "۰۰۱۲", "۰۰۱۲"},
                {"serial, second part", sec, "123", "1", 1, "12", "۱۲", "۷۸", "۷۸"}};
    return {{"series", series, "1234567", "123", 2, "23456", "۱۲۳۴۵۶", "۹۸۷", "۹۸۷"},
            {"serial, first part", first, "1234567", "1234", 2, "3456", "۱۲۳۴۵۶", "۰۰۱۲", "۰۰۱۲"},
            {"serial, second part", sec, "123", "1", 1, "12", "۱۲", "۷۸", "۷۸"}};
}

// The date holds six digits, so "0301151" is one too many. Typing "0301", selecting its last 2
// characters and pasting "0115" leaves only "01/15", not "03" followed by the paste. Typed Persian
// digits "۰۳۰۱۱۵" show as "۰۳/۰۱/۱۵".
const FieldRow kDateRow{
    // A paste over part of a date starts the date again.
    "date", entryField(&ChequeEntry::date), "0301151", "0301", 2, "0115", "۰۱/۱۵", "۰۳۰۱۱۵", "۰۳/۰۱/۱۵"};
// The amount holds 15 digits, so 16 nines are refused. "1234" shows as "۱,۲۳۴"; its last 2
// characters "۳۴" are replaced by "345", giving 12345, shown grouped as "۱۲,۳۴۵".
const FieldRow kAmountRow{
    "amount", entryField(&ChequeEntry::amount), QString(16, u'9'), "1234", 2, "345", "۱۲,۳۴۵", "۱۲۳۴",
    "۱,۲۳۴"};

// The same row on the edit's second step, whose date and amount are its own.
FieldRow editConfirmRow(FieldRow row) {
    // The choice rests on the row's name: any row not named "date" is looked up as the amount
    // field.
    const bool date = QString::fromUtf8(row.field) == u"date";
    row.of = [date](ViewController* screen) -> TextField* {
        auto* confirm = qobject_cast<SpecialChequeEditConfirmViewController*>(screen);
        if (!confirm) return nullptr;
        return date ? confirm->txtChequeDate() : confirm->txtAmount();
    };
    return row;
}

}  // namespace

TEST_F(ChequesFieldRulesTest, EveryFieldHoldsItsRuleForPastesSelectionsAndPersianDigits) {
    // Each form with the fields it has. The inquiry, bounced-cheque report, special report, edit
    // and deletion forms have only the cheque number. The second step has only its date and
    // amount.
    QList<FormRows> forms = {
        {"cheque confirmation", {1}, false, false, chequeNumberRows(6) << kDateRow << kAmountRow},
        {"cheque inquiry", {2}, false, false, chequeNumberRows(6)},
        {"bounced-cheque fund supply", {5, 1}, false, false, chequeNumberRows(6) << kAmountRow},
        {"bounced-cheque report", {5, 2}, false, false, chequeNumberRows(6)},
        {"special cheque, confirm and assign",
         {7, 1},
         false,
         false,
         chequeNumberRows(6) << kDateRow << kAmountRow
                             << FieldRow{"national code",
                                         [](ViewController* s) -> TextField* {
                                             // The national code is not part of ChequeEntry, so
                                             // this row casts to the confirm-and-assign screen
                                             // itself. The code holds 10 digits, so the 11 digits
                                             // pasted are one too many.
                                             auto* f = qobject_cast<SpecialChequeConfirmViewController*>(s);
                                             return f ? f->txtNationalCode() : nullptr;
                                         },
                                         "12345678901", "12345678", 1, "890", "۱۲۳۴۵۶۷۸۹۰", "۰۰۱۲", "۰۰۱۲"}},
        {"special cheque, reservation", {7, 4}, false, false, chequeNumberRows(6) << kAmountRow},
        {"special cheque, report", {7}, true, false, chequeNumberRows(6)},
        {"special cheque, edit", {7, 2}, false, false, chequeNumberRows(4)},
        {"special cheque, deletion", {7, 3}, false, false, chequeNumberRows(4)},
        {"special cheque, edit's second step",
         {},
         false,
         true,
         {editConfirmRow(kDateRow), editConfirmRow(kAmountRow)}},
    };
    // Each form is opened from the main menu and left through button 0 and backToMainMenu, so no
    // form starts with state left by the previous one.
    for (const FormRows& rows : forms) {
        SCOPED_TRACE(rows.form);
        ViewController* form =
            rows.editConfirm ? openEditConfirm() : openChequeScreen(rows.path, rows.report);
        ASSERT_NE(form, nullptr);
        // Every step below starts from a cleared field, so no step depends on the text an earlier
        // step left.
        for (const FieldRow& row : rows.fields) {
            SCOPED_TRACE(row.field);
            TextField* field = row.of(form);
            ASSERT_NE(field, nullptr);
            ScreenDriver& d = driver();

            ASSERT_TRUE(d.clear(field));
            // A paste one longer than the field holds is refused whole, not cut to fit, so the
            // field stays empty.
            ASSERT_TRUE(d.paste(field, row.tooLong));
            EXPECT_EQ(field->text(), QString()) << "one more than the field holds";

            ASSERT_TRUE(d.clear(field));
            // selectLast counts from the end of what is shown, which for the date and amount
            // includes their separators.
            ASSERT_TRUE(d.type(field, row.typedFirst));
            ASSERT_TRUE(d.selectLast(field, row.selected));
            ASSERT_TRUE(d.paste(field, row.pastedOver));
            EXPECT_EQ(field->text(), row.afterPaste) << "a paste over a selection";

            ASSERT_TRUE(d.clear(field));
            // Persian digits typed are kept as Persian digits, not refused as letters are.
            ASSERT_TRUE(d.type(field, row.persianKeys));
            EXPECT_EQ(field->text(), row.persianShown) << "Persian digits";

            ASSERT_TRUE(d.clear(field));
            // "1" is typed and then "2a" is pasted. A paste with any letter in it is refused
            // whole, so its "2" is dropped too and only the typed "۱" remains.
            ASSERT_TRUE(d.type(field, QStringLiteral("1")));
            ASSERT_TRUE(d.paste(field, QStringLiteral("2a")));
            EXPECT_EQ(field->text(), QStringLiteral("۱")) << "letters";
            // Leaves the field empty before the next row or before the form is left.
            ASSERT_TRUE(d.clear(field));
        }
        // Button 0 is the form's back button; the layout test finds the back button by the same
        // tag.
        ASSERT_TRUE(tapButton(form, 0));
        backToMainMenu();
    }

    // The chequebook request's account is the picker's alone: the field takes no edit.
    ViewController* screen = openChequeScreen({6});
    auto* chequeBook = qobject_cast<ChequeBookRequestViewController*>(screen);
    ASSERT_NE(chequeBook, nullptr);
    EXPECT_FALSE(chequeBook->txtAccountNumber()->isEnabled());
}

// The cases of the report: a long series or serial pasted is refused whole,
// never sent cut; a full first part passes to the second part only what that
// part holds.
TEST_F(ChequesFieldRulesTest, ALongPasteIsRefusedAndTheSerialSpillsOnlyWhatItsSecondPartHolds) {
    // One paste into a fresh form. For the series cases only the series is checked, so firstPart
    // and secPart stay unused there.
    struct Case {
        const char* what;
        QList<int> path;
        TextField* ChequeEntry::*field;
        QString typedFirst;
        QString pasted;
        QString firstPart, secPart;  // after the paste
        // Whether the paste moved the focus on to the second part.
        bool secondPartFocused;
    };
    // The serial's first part holds 6 digits and its second part 2. With "123456" typed, the paste
    // "78" fits the second part, lands there and takes the focus. "789" is more than the second
    // part holds and "7a" has a letter, so both are refused and the second part stays empty. With
    // "12345" typed, one place is free: "67" is not split across the two parts but refused whole,
    // and the first part keeps its five digits.
    const Case cases[] = {
        {"confirmation: an 8-digit series", {1}, &ChequeEntry::series, "", "12345678", "", "", false},
        {"confirmation: a 10-digit serial",
         {1},
         &ChequeEntry::serialFirstPart,
         "",
         "1234567890",
         "",
         "",
         false},
        {"deletion: a 6-digit series", {7, 3}, &ChequeEntry::series, "", "567890", "", "", false},
        {"a full first part: two digits become the second part",
         {1},
         &ChequeEntry::serialFirstPart,
         "123456",
         "78",
         "۱۲۳۴۵۶",
         "۷۸",
         true},
        {"a full first part: three digits are refused",
         {1},
         &ChequeEntry::serialFirstPart,
         "123456",
         "789",
         "۱۲۳۴۵۶",
         "",
         false},
        {"a full first part: letters are refused",
         {1},
         &ChequeEntry::serialFirstPart,
         "123456",
         "7a",
         "۱۲۳۴۵۶",
         "",
         false},
        {"five digits and a paste of two: refused, not spilt",
         {1},
         &ChequeEntry::serialFirstPart,
         "12345",
         "67",
         "۱۲۳۴۵",
         "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case opens its own form, so its serial parts start empty.
        auto* form = qobject_cast<ChequeFormViewController*>(openChequeScreen(c.path));
        ASSERT_NE(form, nullptr);
        const ChequeEntry& e = form->entry();
        TextField* field = e.*(c.field);
        // Cases with nothing typed first paste straight into the empty field.
        if (!c.typedFirst.isEmpty()) {
            ASSERT_TRUE(driver().type(field, c.typedFirst));
        }
        ASSERT_TRUE(driver().paste(field, c.pasted));
        // A series paste that is too long leaves the series empty. The other cases check both
        // serial parts and where the focus went.
        if (c.field == &ChequeEntry::series) {
            EXPECT_EQ(field->text(), QString());
        } else {
            EXPECT_EQ(e.serialFirstPart->text(), c.firstPart);
            EXPECT_EQ(e.serialSecPart->text(), c.secPart);
            EXPECT_EQ(e.serialSecPart->isFirstResponder(), c.secondPartFocused);
        }
        // The form is left the same way as in the first test.
        ASSERT_TRUE(tapButton(form, 0));
        backToMainMenu();
    }
}

// What each check adds after the form's own rules: no value reaches the
// request longer than its field. Typing cannot get there any more; the checks
// hold all the same.
TEST(ChequesSendBounds, EveryCheckBoundsWhatItSends) {
    // Passed to the special-cheque checks that take it, written as six digits like the cheque
    // dates.
    const QString today = QStringLiteral("040615");
    // n15 is the longest amount the checks accept; n16 is one digit more and is refused.
    const QString n15 = QString(15, u'9');
    const QString n16 = QString(16, u'9');
    // The message is computed when the array is built, so every check runs before the loop. An
    // empty expected message means the values are accepted.
    struct Case {
        const char* what;
        QString message;
        QString expected;
    };
    // The "at its most" cases hold every value at its limit: a 6-digit series, an 8-digit serial
    // whose last two digits are also passed as the second part, and a 15-digit amount. Each case
    // after them breaks exactly one bound by one digit, or breaks a 2-digit second part with 3.
    const Case cases[] = {
        {"confirmation: at its most",
         ChequeConfirmViewController::checkValidation("1", "123456", "12345678", "78", "030115", n15), ""},
        {"confirmation: a 7-digit series",
         ChequeConfirmViewController::checkValidation("1", "1234567", "12345678", "78", "030115", n15),
         kSeries},
        {"confirmation: a 9-digit serial",
         ChequeConfirmViewController::checkValidation("1", "1", "123456789", "89", "030115", n15), kSerial},
        {"confirmation: a 3-digit second part",
         ChequeConfirmViewController::checkValidation("1", "1", "1234567", "567", "030115", n15), kSerial},
        {"confirmation: a 16-digit amount",
         ChequeConfirmViewController::checkValidation("1", "1", "12345678", "78", "030115", n16), kAmount},
        {"inquiry: a 7-digit series",
         ChequeInquiryViewController::checkValidation("1", "1234567", "12", "12"), kSeries},
        {"inquiry: a 9-digit serial",
         ChequeInquiryViewController::checkValidation("1", "1", "123456789", "89"), kSerial},
        {"fund supply: a 16-digit amount",
         BouncedChequeViewController::checkValidation("1", "1", "12", "12", "2", n16), kAmount},
        {"fund supply: a 7-digit series",
         BouncedChequeViewController::checkValidation("1", "1234567", "12", "12", "2", n15), kSeries},
        {"confirm and assign: at its most",
         SpecialChequeConfirmViewController::checkValidation("1", "123456", "12345678", "78", "030115", n15,
                                                             today, "1234567890"),
         ""},
        {"confirm and assign: an 11-digit national code",
         SpecialChequeConfirmViewController::checkValidation("1", "1", "12", "12", "030115", n15, today,
                                                             "12345678901"),
         QStringLiteral("کد ملی اشتباه است")},
        {"confirm and assign: a 16-digit amount",
         SpecialChequeConfirmViewController::checkValidation("1", "1", "12", "12", "030115", n16, today),
         kAmount},
        {"reservation: a 16-digit amount",
         SpecialChequeClosedViewController::checkValidation("1", "12", "", "12", n16), kAmount},
        {"reservation: a 9-digit serial",
         SpecialChequeClosedViewController::checkValidation("1", "123456789", "1234567", "89", n15), kSerial},
        {"report: a 7-digit series",
         SpecialChequeReportViewController::checkValidation("1234567", "12", "", "12"), kSeries},
        {"edit: a 9-digit serial",
         SpecialChequeEditViewController::checkValidation("1234", "123456789", "1234567", "89"), kSerial},
        {"deletion: a 5-digit series",
         SpecialChequeDeleteViewController::checkValidation("12345", "12345678", "123456", "78"), kSeries},
        {"deletion: a 7-digit first part",
         SpecialChequeDeleteViewController::checkValidation("1234", "123456789", "1234567", "89"), kSerial},
        {"edit's second step: a 16-digit amount",
         SpecialChequeEditConfirmViewController::checkValidation("0123", "۱۲۳۴۵۶۷۸", "040615", n16, today),
         QStringLiteral("لطفا مبلغ را وارد نمایید.")},
    };
    // The trace names the case, since every comparison here has the same form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.message, c.expected);
    }
}

// Every field at its most, sent through the real screens. The bank reads what
// the screen shows, but for the changes the forms make on purpose:
//  - the picked account and a series the form pads are sent left-padded with
//    "0" to 10 and 6 digits (the picked account ۱۰۰۲۰۰۳۰۰ goes as 0100200300);
//  - separators go: "," of an amount, "/" of a date;
//  - Persian digits go as Latin ones.
// A confirmation screen shows the same digits, with the leading zeros it
// drops and the date written with its century.
TEST_F(ChequesFieldRulesTest, EveryFieldAtItsMostReachesTheBankAsShown) {
    // Each value sits at its field's limit: a 6- or 4-digit series, a 6+2 digit serial, a
    // six-digit date, a 15-digit amount and a 10-digit national code.
    const QString series6 = QStringLiteral("987654");
    const QString series4 = QStringLiteral("9876");
    const QString first = QStringLiteral("123456");
    const QString sec = QStringLiteral("78");
    const QString date = QStringLiteral("030115");
    const QString amount = QStringLiteral("123456789012345");
    const QString nationalCode = QStringLiteral("1234567890");
    ScreenDriver& d = driver();
    // Types the three number parts and reads them back through latin(), so the Persian digits
    // shown must stand for the same Latin digits typed. The type calls are not asserted; the two
    // EXPECTs report any failure.
    const auto fillNumber = [&](const ChequeEntry& e, const QString& series) {
        d.type(e.series, series);
        d.type(e.serialFirstPart, first);
        d.type(e.serialSecPart, sec);
        EXPECT_EQ(latin(e.series->text()), series);
        EXPECT_EQ(latin(e.serialFirstPart->text() + e.serialSecPart->text()), first + sec);
    };
    // A lambda, so its ASSERT_TRUE ends only this lambda on failure, not the test.
    const auto fillAmount = [&](TextField* field) {
        // Pasted whole: the most the field holds.
        ASSERT_TRUE(d.paste(field, amount));
        // Fifteen digits grouped in threes from the right: 123,456,789,012,345.
        EXPECT_EQ(field->text(), QStringLiteral("۱۲۳,۴۵۶,۷۸۹,۰۱۲,۳۴۵"));
    };

    {
        SCOPED_TRACE("cheque confirmation (12)");
        auto* form = qobject_cast<ChequeConfirmViewController*>(openChequeScreen({1}));
        ASSERT_NE(form, nullptr);
        // Tag 3 is the account picker's button.
        pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        fillNumber(form->entry(), series6);
        ASSERT_TRUE(d.paste(form->txtDate(), date));
        // A date pasted whole is kept and shown with its separators, unlike the pasted-over
        // selection in the first test.
        EXPECT_EQ(form->txtDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
        fillAmount(form->txtAmount());
        sendAndWait(form, 1);
        // The fields of the newest request with code 12 that the demo bank received.
        const auto f = lastFields(12);
        EXPECT_EQ(f.value("head.account"), QStringLiteral("0100200300"));
        // Six digits already, so the series goes unpadded. In the send test, "123" goes as
        // "000123".
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        EXPECT_EQ(f.value("okDate"), date);
        EXPECT_EQ(f.value("okPrice"), amount);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("cheque inquiry (18)");
        auto* form = qobject_cast<ChequeInquiryViewController*>(openChequeScreen({2}));
        ASSERT_NE(form, nullptr);
        pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        fillNumber(form->entry(), series6);
        sendAndWait(form, 1);
        const auto f = lastFields(18);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("bounced-cheque fund supply (88) and report (90)");
        auto* form = qobject_cast<BouncedChequeViewController*>(openChequeScreen({5, 1}));
        ASSERT_NE(form, nullptr);
        pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        // Tag 4 picks the supplier account, which goes padded to 10 digits as 0001234567.
        pick(form, 4, QStringLiteral("۱۲۳۴۵۶۷"));
        fillNumber(form->entry(), series6);
        fillAmount(form->txtAmount());
        sendAndWait(form, 1);
        auto f = lastFields(88);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        EXPECT_EQ(f.value("supplierAccountNumber"), QStringLiteral("0001234567"));
        EXPECT_EQ(f.value("okPrice"), amount);
        // After the send the panel is on top; its button 2 opens the report form.
        ASSERT_TRUE(tapButton(top(), 2));
        auto* report = qobject_cast<ChequeFormViewController*>(top());
        ASSERT_NE(report, nullptr);
        pick(report, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        fillNumber(report->entry(), series6);
        sendAndWait(report, 1);
        f = lastFields(90);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("special cheque, confirm and assign (110, 112)");
        auto* form = qobject_cast<SpecialChequeConfirmViewController*>(openChequeScreen({7, 1}));
        ASSERT_NE(form, nullptr);
        pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        fillNumber(form->entry(), series6);
        ASSERT_TRUE(d.paste(form->txtDate(), date));
        fillAmount(form->txtAmount());
        ASSERT_TRUE(d.paste(form->txtNationalCode(), nationalCode));
        EXPECT_EQ(form->txtNationalCode()->text(), persian(nationalCode));
        // Request 110 is followed by its confirmation screen, whose own send goes as 112. The
        // checks on 112 include no date.
        sendAndWait(form, 1);
        auto f = lastFields(110);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        EXPECT_EQ(f.value("okDate"), date);
        EXPECT_EQ(f.value("okPrice"), amount);
        EXPECT_EQ(f.value("nationalCode"), nationalCode);
        auto* confirm = topAs<SpecialChequeConfirmConfirmViewController>();
        ASSERT_NE(confirm, nullptr);
        // The confirmation shows the series and serial in Persian digits with nothing dropped,
        // since none of these values starts with zero.
        EXPECT_EQ(confirm->lblSeri()->text(), persian(series6));
        EXPECT_EQ(confirm->lblSerial()->text(), persian(first + sec));
        EXPECT_EQ(confirm->lblChequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
        EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۱۲۳,۴۵۶,۷۸۹,۰۱۲,۳۴۵"));
        EXPECT_EQ(confirm->lblNationalCode()->text(), persian(nationalCode));
        sendAndWait(confirm, 1);
        f = lastFields(112);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        EXPECT_EQ(f.value("okPrice"), amount);
        EXPECT_EQ(f.value("nationalCode"), nationalCode);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("special cheque, reservation (114, 116)");
        auto* form = qobject_cast<SpecialChequeClosedViewController*>(openChequeScreen({7, 4}));
        ASSERT_NE(form, nullptr);
        // The reservation form has no account to pick.
        fillNumber(form->entry(), series6);
        fillAmount(form->txtAmount());
        sendAndWait(form, 1);
        auto f = lastFields(114);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        EXPECT_EQ(f.value("amount"), amount);
        auto* confirm = topAs<SpecialChequeClosedConfirmViewController>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->lblSeri()->text(), persian(series6));
        // This confirmation shows the serial's two parts in separate labels.
        EXPECT_EQ(confirm->lblSerialFirst()->text(), persian(first));
        EXPECT_EQ(confirm->lblSerialSec()->text(), persian(sec));
        EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۱۲۳,۴۵۶,۷۸۹,۰۱۲,۳۴۵"));
        sendAndWait(confirm, 1);
        f = lastFields(116);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("amount"), amount);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("special cheque, report (118)");
        // The special report is reached from button 7 with report set.
        auto* form = qobject_cast<SpecialChequeReportViewController*>(openChequeScreen({7}, true));
        ASSERT_NE(form, nullptr);
        fillNumber(form->entry(), series6);
        sendAndWait(form, 1);
        const auto f = lastFields(118);
        EXPECT_EQ(f.value("seri"), series6);
        EXPECT_EQ(f.value("serial"), first + sec);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("special cheque, edit (132, 134)");
        auto* form = qobject_cast<SpecialChequeEditViewController*>(openChequeScreen({7, 2}));
        ASSERT_NE(form, nullptr);
        // The edit and deletion forms take a 4-digit series.
        fillNumber(form->entry(), series4);
        sendAndWait(form, 1);
        auto f = lastFields(132);
        EXPECT_EQ(f.value("seri"), series4);
        EXPECT_EQ(f.value("serial"), first + sec);
        auto* confirm = topAs<SpecialChequeEditConfirmViewController>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->lblSeri()->text(), persian(series4));
        EXPECT_EQ(confirm->lblSerial()->text(), persian(first + sec));
        // A new date and the most the amount holds.
        ASSERT_TRUE(d.clear(confirm->txtChequeDate()));
        ASSERT_TRUE(d.paste(confirm->txtChequeDate(), QStringLiteral("030201")));
        ASSERT_TRUE(d.clear(confirm->txtAmount()));
        fillAmount(confirm->txtAmount());
        sendAndWait(confirm, 1);
        f = lastFields(134);
        EXPECT_EQ(f.value("seri"), series4);
        EXPECT_EQ(f.value("serial"), first + sec);
        // The new date pasted on the second step, not the one from the first step's reply.
        EXPECT_EQ(f.value("chequeDate"), QStringLiteral("030201"));
        EXPECT_EQ(f.value("amount"), amount);
        backToMainMenu();
    }
    {
        SCOPED_TRACE("special cheque, deletion (136, 138)");
        auto* form = qobject_cast<SpecialChequeDeleteViewController*>(openChequeScreen({7, 3}));
        ASSERT_NE(form, nullptr);
        fillNumber(form->entry(), series4);
        sendAndWait(form, 1);
        auto f = lastFields(136);
        EXPECT_EQ(f.value("seri"), series4);
        EXPECT_EQ(f.value("serial"), first + sec);
        // The deletion's confirmation shows the number, and its send goes as 138.
        auto* confirm = topAs<SpecialChequeDeleteConfirmViewController>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->lblSeri()->text(), persian(series4));
        EXPECT_EQ(confirm->lblSerial()->text(), persian(first + sec));
        sendAndWait(confirm, 1);
        f = lastFields(138);
        EXPECT_EQ(f.value("seri"), series4);
        EXPECT_EQ(f.value("serial"), first + sec);
        backToMainMenu();
    }
}
