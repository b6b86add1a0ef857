// What the transfer forms let into their fields, edit by edit (a paste one
// longer than the field, a paste over a selected part, Persian digits typed,
// letters pasted), and what the bank reads when every field is at its most:
// the digits the screen shows, up to the forms' own changes.
#include <QRegularExpression>
#include <algorithm>
#include <functional>

#include "TransfersTestSupport.h"
#include "features/transfers/GetIBANViewController.h"
#include "features/transfers/PayaCancelConfirmViewController.h"
#include "features/transfers/PayaCancelEnterTransViewController.h"
#include "features/transfers/PayaCancelViewController.h"
#include "features/transfers/PayaConfirmViewController.h"
#include "features/transfers/PayaPanelViewController.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransferConfirmViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransferViewController.h"
#include "platform/ui/AlertView.h"
#include "store/FavoritesAccountsDAO.h"

using namespace transfers_test;

namespace {

// 24 digits. fillPaya and the IBAN group rows split it across the seven groups by
// PayaViewController::kIbanWidths. The bank receives it whole, and the Paya confirmation shows it
// after "IR".
const QString kIban = QStringLiteral("120170000000012345678901");

// Chooses how runRows applies a row's input once `before` has been typed.
enum class Edit {
    Paste,               // a paste into the field as it stands
    PasteOverLastDigit,  // the last character selected, then a paste
    Type,                // key by key
};

// One edit of one field: the field is emptied, `before` typed, then the edit.
struct EntryRow {
    // Label given to SCOPED_TRACE, so a failure names its row.
    const char* name;
    // Called when the row runs. A null result fails the row and ends runRows.
    std::function<TextField*()> field;
    // Typed key by key after the clear. When empty, the typing step is skipped.
    QString before;
    Edit edit;
    // Passed as is, in English or Persian digits or with letters, to the paste or the typing.
    QString input;
    // In the field's display form: Persian digits, plus commas or slashes where the field adds
    // them. An empty value means the field was left empty.
    QString after;  // what the field holds afterwards
};

class TransfersEntryTest : public TransfersTest {
protected:
    // For each row: clear the field, type `before`, apply the edit, and compare the field's raw
    // text with `after`. An ASSERT failing inside this void helper returns from it, skipping the
    // rest of that call's rows.
    void runRows(const QList<EntryRow>& rows) {
        ScreenDriver& d = driver();
        for (const EntryRow& row : rows) {
            SCOPED_TRACE(row.name);
            TextField* f = row.field();
            ASSERT_NE(f, nullptr);
            // Clearing first makes each row independent of the one before it on the same field.
            ASSERT_TRUE(d.clear(f));
            if (!row.before.isEmpty()) {
                ASSERT_TRUE(d.type(f, row.before));
            }
            switch (row.edit) {
                case Edit::Paste:
                    EXPECT_TRUE(d.paste(f, row.input));
                    break;
                case Edit::PasteOverLastDigit:
                    // Selects the last character so the paste replaces it. For example, "02003"
                    // with its final 3 selected, plus "300400" pasted, gives ten digits.
                    ASSERT_TRUE(d.selectLast(f, 1));
                    EXPECT_TRUE(d.paste(f, row.input));
                    break;
                case Edit::Type:
                    EXPECT_TRUE(d.type(f, row.input));
                    break;
            }
            EXPECT_EQ(f->text(), row.after);
        }
    }

    // Goes through the main menu's transfer button only when the panel is not already on top, so
    // it also works after backing out of a form. Returns null if a transfer form is not on top.
    TransferViewController* openTransferForm(int menuTag) {
        if (!qobject_cast<TransferPanelViewController*>(top(driver()))) {
            EXPECT_TRUE(tapButton(driver(), MainViewController::kTransfer));
        }
        EXPECT_NE(topAs<TransferPanelViewController>(driver()), nullptr);
        EXPECT_TRUE(tapButton(driver(), menuTag));
        return topAs<TransferViewController>(driver());
    }
    // A Dexal transfer sent from its form: the confirmation whose send asks
    // for the CVV2 panel.
    TransferConfirmViewController* openDexalConfirmation() {
        showMainMenu(driver());
        TransferViewController* form = openTransferForm(2);
        if (!form) return nullptr;
        pick(2, QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
        driver().type(form->txtTo(), QStringLiteral("6037991234567890"));
        driver().type(form->txtCost(), QStringLiteral("1000"));
        EXPECT_TRUE(tapButton(driver(), 1));
        EXPECT_TRUE(waitForSend(driver(), form, 1));
        return topAs<TransferConfirmViewController>(driver());
    }
    // Panel button 3 opens the Paya menu, and its button 1 the Paya form. Returns null if the Paya
    // form is not on top.
    PayaViewController* openPayaForm() {
        if (!qobject_cast<TransferPanelViewController*>(top(driver()))) {
            EXPECT_TRUE(tapButton(driver(), MainViewController::kTransfer));
        }
        EXPECT_TRUE(tapButton(driver(), 3));
        EXPECT_NE(topAs<PayaPanelViewController>(driver()), nullptr);
        EXPECT_TRUE(tapButton(driver(), 1));
        return topAs<PayaViewController>(driver());
    }
    // The account picker opened by the button tagged `pickerTag`, then the account shown as `title`.
    void pick(int pickerTag, const QString& title) {
        ViewController* form = top(driver());
        EXPECT_TRUE(tapButton(driver(), pickerTag));
        ASSERT_NE(topAs<AccountListViewController>(driver()), nullptr);
        EXPECT_TRUE(tapTitle(driver(), title));
        EXPECT_EQ(top(driver()), form);
    }
    // Fills the Paya form through its fields: each IBAN group pasted whole.
    void fillPaya(PayaViewController* form, const QString& amount, const QString& payer) {
        // Picker button 2 supplies the source account.
        pick(2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        int at = 0;
        // `at` accumulates the group widths, so group i gets kIban.mid(at, w) and all seven pastes
        // together cover the whole IBAN.
        for (int i = 0; i < 7; ++i) {
            const int w = PayaViewController::kIbanWidths[i];
            EXPECT_TRUE(driver().paste(form->txtIban().at(i), kIban.mid(at, w)));
            at += w;
        }
        // Today's Persian date is pasted, so the form's date check passes on the day the test
        // runs.
        EXPECT_TRUE(driver().paste(form->txtDate(), Utility::getPersianDate()));
        EXPECT_TRUE(driver().paste(form->txtAmount(), amount));
        if (!payer.isEmpty()) {
            EXPECT_TRUE(driver().paste(form->txtPayerID(), payer));
        }
    }
    // Looks only at the last visible alert and taps the first button whose title matches. It
    // returns the tap's result after settling. It returns false when no alert is visible or no
    // button has that title.
    bool tapAlert(const QString& title) {
        const QList<AlertView*> alerts = AlertView::visibleAlerts();
        if (alerts.isEmpty()) return false;
        AlertView* alert = alerts.last();
        for (int i = 0; i < alert->numberOfButtons(); ++i) {
            if (alert->buttonTitleAtIndex(i) == title) {
                const bool landed = driver().tap(alert->buttonAtIndex(i));
                driver().settle();
                return landed;
            }
        }
        return false;
    }
    // Fields and labels show numbers in Persian digits, so expected values are built through this.
    static QString persian(const QString& s) { return Utility::englishToPersianDigit(s); }
};

}  // namespace

// ---- The edits, with no bank ------------------------------------------------------------------

TEST_F(TransfersEntryTest, TheTransferFormsHoldEveryEditToTheirFields) {
    showMainMenu(driver());
    TransferViewController* form = openTransferForm(1);
    ASSERT_NE(form, nullptr);
    // Lambdas rather than pointers, so EntryRow can hold the fields as callables.
    const auto to = [form] { return form->txtTo(); };
    const auto cost = [form] { return form->txtCost(); };
    const auto payer = [form] { return form->txtIdentity(); };
    // A paste that would leave the field over its limit is refused whole and the field keeps what
    // it had. "02" plus a ten-digit paste stays "02". A paste over a selection counts after the
    // replacement: "02003" minus its last digit plus "300400" is ten digits and goes in. Letters
    // reject the whole paste. The amount accepts "1,000" and regroups it, so "5" followed by that
    // paste becomes 51,000.
    runRows({
        // Destination of 26: ten digits, sixteen for a number beginning 601947.
        {"26 destination: 11 digits pasted", to, "", Edit::Paste, "12345678901", ""},
        {"26 destination: a card of 17 pasted", to, "", Edit::Paste, "60194771234567890", ""},
        {"26 destination: typed 02, then a 10-digit paste", to, "02", Edit::Paste, "0200300400", "۰۲"},
        {"26 destination: a paste over the last digit", to, "02003", Edit::PasteOverLastDigit, "300400",
         "۰۲۰۰۳۰۰۴۰۰"},
        {"26 destination: a card of 16 over the last digit", to, "6019", Edit::PasteOverLastDigit,
         "9477123456789", "۶۰۱۹۴۷۷۱۲۳۴۵۶۷۸۹"},
        {"26 destination: Persian digits", to, "", Edit::Type, "۰۲۰۰۳۰۰۴۰۰", "۰۲۰۰۳۰۰۴۰۰"},
        {"26 destination: letters", to, "12", Edit::Paste, "3a", "۱۲"},
        {"amount: 13 digits pasted", cost, "", Edit::Paste, "1234567890123", ""},
        {"amount: 17 digits pasted", cost, "", Edit::Paste, "12345678901234567", ""},
        {"amount: a paste over the last digit", cost, "1000", Edit::PasteOverLastDigit, "000", "۱۰۰,۰۰۰"},
        {"amount: Persian digits", cost, "", Edit::Type, "۵۰۰۰", "۵,۰۰۰"},
        {"amount: letters", cost, "5", Edit::Paste, "1a0", "۵"},
        {"amount: grouped as written", cost, "5", Edit::Paste, "1,000", "۵۱,۰۰۰"},
        {"payer id: 19 digits pasted", payer, "", Edit::Paste, "1234567890123456789", ""},
        {"payer id: 25 digits pasted", payer, "", Edit::Paste, "1234567890123456789012345", ""},
        {"payer id: a paste over the last digit", payer, "123", Edit::PasteOverLastDigit, "345", "۱۲۳۴۵"},
        {"payer id: Persian digits", payer, "", Edit::Type, "۱۲۳", "۱۲۳"},
        {"payer id: letters", payer, "", Edit::Paste, "12ab", ""},
    });
    // The same form as a Dexal transfer: a card of up to 19 digits.
    EXPECT_TRUE(tapButton(driver(), 0));
    // Button 0 left the form for the panel, so this opens the Dexal form with panel button 2
    // without going through the main menu.
    form = openTransferForm(2);
    ASSERT_NE(form, nullptr);
    // Confirms that panel button 2 gave the 172 command.
    ASSERT_EQ(form->CMD(), 172);
    // For 172, a 20-digit paste is refused and nineteen digits are accepted. "-" between groups is
    // dropped from a paste rather than refusing it, as the last row expects.
    runRows({
        {"172 destination: 20 digits pasted", to, "", Edit::Paste, "60379912345678901234", ""},
        {"172 destination: a paste over the last digit", to, "6037", Edit::PasteOverLastDigit,
         "7991234567890123", "۶۰۳۷۹۹۱۲۳۴۵۶۷۸۹۰۱۲۳"},
        {"172 destination: Persian digits", to, "", Edit::Type, "۶۰۳۷۹۹", "۶۰۳۷۹۹"},
        {"172 destination: letters", to, "", Edit::Paste, "6037x9912", ""},
        {"172 destination: groups with \"-\"", to, "", Edit::Paste, "6037-9912", "۶۰۳۷۹۹۱۲"},
    });
    // None of these edits sent a request.
    EXPECT_TRUE(bank_->received().isEmpty());
}

// The same edit rows, applied to each IBAN group, the date, the amount and the payer id of the
// Paya form, then to the IBAN lookup's account field.
TEST_F(TransfersEntryTest, ThePayaAndIbanFormsHoldEveryEditToTheirFields) {
    showMainMenu(driver());
    PayaViewController* form = openPayaForm();
    ASSERT_NE(form, nullptr);
    QList<EntryRow> rows;
    // Each IBAN group by its width; a whole IBAN pasted into one group fills
    // every group, this one with its own part.
    int offset = 0;
    // Builds five rows per IBAN group from that group's width.
    for (int i = 0; i < 7; ++i) {
        const int w = PayaViewController::kIbanWidths[i];
        // Captures i by value, so each row reaches its own group.
        const auto group = [form, i] { return form->txtIban().at(i); };
        const QString digits = QStringLiteral("1234");
        // "12345".left(w + 1) gives one digit more than the group holds, e.g. three digits for a
        // width of 2.
        rows.append({"IBAN group: one digit too many", group, "", Edit::Paste,
                     QStringLiteral("12345").left(w + 1), ""});
        // A whole IBAN pasted into one group is expected to leave this group holding only its own
        // slice, starting at offset. That is why offset advances only after the row is built.
        rows.append(
            {"IBAN group: a whole IBAN", group, "", Edit::Paste, kIban, persian(kIban.mid(offset, w))});
        offset += w;
        // Types "1", selects it, and pastes w digits over it, so the group ends with exactly w
        // digits.
        rows.append({"IBAN group: a paste over the last digit", group, "1", Edit::PasteOverLastDigit,
                     digits.left(w), persian(digits.left(w))});
        rows.append({"IBAN group: Persian digits", group, "", Edit::Type, persian(digits.left(w)),
                     persian(digits.left(w))});
        rows.append({"IBAN group: letters", group, "", Edit::Paste, QStringLiteral("IR"), ""});
    }
    const auto date = [form] { return form->txtDate(); };
    const auto amount = [form] { return form->txtAmount(); };
    const auto payer = [form] { return form->txtPayerID(); };
    // The date is shown with slashes: "0301" typed shows 03/01. A paste of "03/01/01" is accepted
    // with its slashes, while "3/1/1" with one-digit parts is refused.
    rows += QList<EntryRow>{
        {"date: seven digits pasted", date, "", Edit::Paste, "0301011", ""},
        // Over part of a date, the paste starts the date again.
        {"date: a paste over the last digit", date, "0301", Edit::PasteOverLastDigit, "101", "۱۰/۱"},
        {"date: Persian digits", date, "", Edit::Type, "۰۳۰۱", "۰۳/۰۱"},
        {"date: a date with its slashes", date, "", Edit::Paste, "03/01/01", "۰۳/۰۱/۰۱"},
        {"date: one-digit parts", date, "", Edit::Paste, "3/1/1", ""},
        {"amount: 10 digits pasted", amount, "", Edit::Paste, "1234567890", ""},
        {"amount: 14 digits pasted", amount, "", Edit::Paste, "12345678901234", ""},
        {"amount: a paste over the last digit", amount, "100", Edit::PasteOverLastDigit, "000", "۱۰,۰۰۰"},
        {"amount: Persian digits", amount, "", Edit::Type, "۹۹۹۹", "۹,۹۹۹"},
        {"amount: letters", amount, "", Edit::Paste, "1e5", ""},
        {"payer id: 19 digits pasted", payer, "", Edit::Paste, "1234567890123456789", ""},
        {"payer id: 20 digits pasted", payer, "", Edit::Paste, "12345678901234567890", ""},
        {"payer id: a paste over the last digit", payer, "123", Edit::PasteOverLastDigit, "345", "۱۲۳۴۵"},
        {"payer id: Persian digits", payer, "", Edit::Type, "۱۲۳", "۱۲۳"},
        {"payer id: letters", payer, "", Edit::Paste, "abc", ""},
    };
    // Every row above runs on the same Paya form in the order built.
    runRows(rows);

    // The IBAN lookup: an account of at most ten digits.
    EXPECT_TRUE(tapButton(driver(), 0));  // the Paya form's back
    EXPECT_TRUE(tapButton(driver(), 4));  // the Paya menu's back
    ASSERT_NE(topAs<TransferPanelViewController>(driver()), nullptr);
    // Panel button 4 opens the IBAN lookup.
    EXPECT_TRUE(tapButton(driver(), 4));
    auto* lookup = topAs<GetIBANViewController>(driver());
    ASSERT_NE(lookup, nullptr);
    const auto account = [lookup] { return lookup->txtAccountNumber(); };
    // At most ten digits: eleven or twelve pasted are refused whole, while "123" with its last
    // digit replaced by eight digits gives exactly ten.
    runRows({
        {"account: 11 digits pasted", account, "", Edit::Paste, "12345678901", ""},
        {"account: 12 digits pasted", account, "", Edit::Paste, "123456789012", ""},
        {"account: a paste over the last digit", account, "123", Edit::PasteOverLastDigit, "34567890",
         "۱۲۳۴۵۶۷۸۹۰"},
        {"account: Persian digits", account, "", Edit::Type, "۱۲۳۴", "۱۲۳۴"},
        {"account: letters", account, "", Edit::Paste, "12a", ""},
    });
    // No request reached the bank from any of these edits.
    EXPECT_TRUE(bank_->received().isEmpty());
}

// The fields of the second steps; the bank only brings the screens up.
TEST_F(TransfersEntryTest, TheSecondStepsHoldEveryEditToTheirFields) {
    // Costs the bank one request, the Dexal inquiry, which the count at the end of this part
    // expects.
    TransferConfirmViewController* confirm = openDexalConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(tapButton(driver(), 1));  // the reply asks for the CVV2 panel
    ASSERT_NE(confirm->panel(), nullptr);
    // The CVV2 and internet password fields exist only once the panel is open.
    const auto cvv2 = [confirm] { return confirm->txtCVV2(); };
    const auto ePass = [confirm] { return confirm->txtInternetPass(); };
    // CVV2 takes up to four digits and the internet password up to twelve. The password row
    // expects "123456", and a password typed in Persian digits keeps them, where the other fields
    // keep every number in Persian digits.
    runRows({
        {"CVV2: 5 digits pasted", cvv2, "", Edit::Paste, "12345", ""},
        {"CVV2: a paste over the last digit", cvv2, "12", Edit::PasteOverLastDigit, "23", "۱۲۳"},
        {"CVV2: Persian digits", cvv2, "", Edit::Type, "۱۲۳۴", "۱۲۳۴"},
        {"CVV2: letters", cvv2, "", Edit::Paste, "12a", ""},
        {"internet password: 13 pasted", ePass, "", Edit::Paste, "1234567890123", ""},
        {"internet password: a paste over the last digit", ePass, "1234", Edit::PasteOverLastDigit, "456",
         "123456"},
        {"internet password: Persian digits kept as typed", ePass, "", Edit::Type, "۱۲۳۴", "۱۲۳۴"},
        {"internet password: letters", ePass, "", Edit::Paste, "abcd", ""},
    });
    // The cancel title closes the panel without a send, so the bank total stays at 1.
    EXPECT_TRUE(tapTitle(driver(), QStringLiteral("انصراف")));
    EXPECT_EQ(bank_->received().size(), 1);

    // The Paya confirmation's owner name: free text of at most 15 characters.
    PayaViewController* paya = openPayaForm();
    // The total of 3 passed to waitForSend below includes the Dexal inquiry made earlier in this
    // test.
    ASSERT_NE(paya, nullptr);
    fillPaya(paya, QStringLiteral("1000"), QString());
    EXPECT_TRUE(tapButton(driver(), 1));
    EXPECT_TRUE(waitForSend(driver(), paya, 3));
    auto* payaConfirm = topAs<PayaConfirmViewController>(driver());
    ASSERT_NE(payaConfirm, nullptr);
    // The Paya confirmation's name field is free text, so letters in either script are kept as
    // typed.
    const auto name = [payaConfirm] { return payaConfirm->txtName(); };
    // Fifteen characters at most: fourteen plus a two-letter paste is refused whole, and sixteen
    // pasted into an empty field are refused too.
    runRows({
        {"name: 16 characters pasted", name, "", Edit::Paste, "ABCDEFGHIJKLMNOP", ""},
        {"name: 15 over 14", name, "ABCDEFGHIJKLMN", Edit::Paste, "OP", "ABCDEFGHIJKLMN"},
        {"name: a paste over the last letter", name, "abc", Edit::PasteOverLastDigit, "xy", "abxy"},
        {"name: Persian digits", name, "", Edit::Type, "۱۲", "۱۲"},
        {"name: letters", name, "", Edit::Paste, "علی", "علی"},
    });
    // Button 0 leaves the Paya confirmation for the Paya menu, which the next part expects on top.
    EXPECT_TRUE(tapButton(driver(), 0));

    // The cancellation's tracking number: at most 19 digits.
    ASSERT_NE(topAs<PayaPanelViewController>(driver()), nullptr);
    // Paya menu button 2 opens the cancellation.
    EXPECT_TRUE(tapButton(driver(), 2));
    auto* cancel = topAs<PayaCancelViewController>(driver());
    ASSERT_NE(cancel, nullptr);
    pick(3, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    // The bank total is read first, so the wait below does not hang on how many requests earlier
    // parts made.
    const int before = int(bank_->received().size());
    EXPECT_TRUE(tapButton(driver(), 2));
    EXPECT_TRUE(waitForSend(driver(), cancel, before + 1));
    auto* step2 = topAs<PayaCancelEnterTransViewController>(driver());
    ASSERT_NE(step2, nullptr);
    const auto tracking = [step2] { return step2->transactionNo(); };
    // The tracking number takes at most nineteen digits. "-" is dropped from a paste, so "12-34"
    // is kept as four digits.
    runRows({
        {"tracking number: 20 digits pasted", tracking, "", Edit::Paste, "12345678901234567890", ""},
        {"tracking number: a paste over the last digit", tracking, "1234", Edit::PasteOverLastDigit, "456",
         "۱۲۳۴۵۶"},
        {"tracking number: Persian digits", tracking, "", Edit::Type, "۱۲۳۴", "۱۲۳۴"},
        {"tracking number: letters", tracking, "", Edit::Paste, "12x34", ""},
        {"tracking number: groups with \"-\"", tracking, "", Edit::Paste, "12-34", "۱۲۳۴"},
    });
}

// ---- One send per form, every field at its most ---------------------------------------------
//
// What the bank reads differs from what the screen shows only by the forms'
// own changes:
// - accounts are padded with "0" to ten digits, a Dexal card to nineteen;
// - a centralised card's "601947" is not sent (the head's source card, a
//   Tavesh destination card of sixteen digits);
// - a Paya payer id is padded with "0" to eighteen digits;
// - the confirmation shows the destination without its leading zeros.

// The CVV2 panel's fields have no box: a click on a caption or a line gives
// its row's field the keys.
TEST_F(TransfersEntryTest, AClickOnACaptionOrLineOfTheCvv2PanelEditsItsField) {
    // Opens the CVV2 panel of a Dexal confirmation.
    TransferConfirmViewController* confirm = openDexalConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(tapButton(driver(), 1));
    View* panel = confirm->panel();
    ASSERT_NE(panel, nullptr);
    // The panel's picture before any click, compared with its picture at the end of the test.
    const QImage look = panel->grab().toImage();

    // The panel's captions and lines, top to bottom.
    Label *cvv2Caption = nullptr, *passCaption = nullptr, *title = nullptr;
    QList<Label*> lines;
    // Captions are found by their exact text and the title by a substring. The two lines are the
    // labels with empty text, and the test requires exactly two of them.
    for (View* v : panel->subviews()) {
        auto* l = qobject_cast<Label*>(v);
        if (!l) continue;
        if (l->text() == QStringLiteral(":CVV2")) cvv2Caption = l;
        if (l->text() == QStringLiteral("رمزاینترنتی:")) passCaption = l;
        if (l->text().contains(QStringLiteral("حواله"))) title = l;
        if (l->text().isEmpty()) lines.append(l);
    }
    ASSERT_TRUE(cvv2Caption && passCaption && title);
    ASSERT_EQ(lines.size(), 2);
    // Sorted by y, so lines[0] is the upper line, the CVV2 one, and lines[1] the password line.
    std::sort(lines.begin(), lines.end(), [](Label* a, Label* b) { return a->y() < b->y(); });
    // Maps the view's top-left corner into window coordinates and takes the centre of its
    // rectangle there, the point a click is sent to.
    const auto centre = [this](const View* v) {
        return QRectF(QPointF(v->mapTo(driver().window(), QPoint(0, 0))), QSizeF(v->size())).center();
    };

    TextField* cvv2 = confirm->txtCVV2();
    TextField* pass = confirm->txtInternetPass();
    struct Case {
        const char* name;
        QPointF at;         // in the window
        TextField* edited;  // the field that takes the keys, none for the bare panel
        TextField* before;  // the field being edited before the click
    };
    // A point two pixels under the CVV2 line still gives the keys to the CVV2 field. A click on
    // the title leaves no field focused.
    const QList<Case> cases = {
        {"the CVV2 caption", centre(cvv2Caption), cvv2, pass},
        {"the CVV2 line", centre(lines[0]), cvv2, pass},
        {"just under the CVV2 line", centre(lines[0]) + QPointF(0, 2), cvv2, pass},
        {"the password caption", centre(passCaption), pass, cvv2},
        {"the password line", centre(lines[1]), pass, cvv2},
        {"the password caption, already edited", centre(passCaption), pass, pass},
        {"the title", centre(title), nullptr, cvv2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Focus is first put on c.before, so each click is seen moving focus from another field,
        // or staying on the same one.
        ASSERT_TRUE(driver().tap(c.before));
        ASSERT_EQ(driver().focusedField(), c.before);
        driver().tapAt(c.at);
        driver().settle();
        EXPECT_EQ(driver().focusedField(), c.edited);
        // The driver's focused field and View::currentFirstResponder must agree.
        EXPECT_EQ(View::currentFirstResponder(), c.edited);
        if (!c.edited) continue;
        const qsizetype had = c.edited->text().size();
        // One typed digit must lengthen the edited field by one, showing the keys really reach it.
        ASSERT_TRUE(driver().typeKeys(QStringLiteral("1")));
        EXPECT_EQ(c.edited->text().size(), had + 1);
    }
    // The panel is drawn as before (the keys went to the fields; empty them).
    driver().tapAt(centre(title));
    // Emptying both fields undoes the digits typed above, so the picture can match the one taken
    // at the start.
    ASSERT_TRUE(driver().clear(cvv2));
    ASSERT_TRUE(driver().clear(pass));
    driver().tapAt(centre(title));
    driver().settle();
    // The images are compared pixel for pixel.
    EXPECT_EQ(panel->grab().toImage(), look);
    EXPECT_TRUE(tapTitle(driver(), QStringLiteral("انصراف")));
}

// Each case fills the 26 form to its limits and sends. The test checks that the inquiry (command
// 26) and then the confirmation (command 28) carry the digits the screen showed, changed only as
// the comment above this test lists.
TEST_F(TransfersEntryTest, TaveshAtItsMostReachesTheBankAsShown) {
    struct Case {
        const char* name;
        QString to;
        QString cost;
        QString payer;
        // The value expected in the request's desAccount field.
        QString bankDestination;
        // The value expected in accountDestinationType, as a number.
        int destinationType;
        QString confirmNumber;  // the destination on the confirmation
    };
    // A ten-digit account is sent as typed with type 0. A sixteen-digit card beginning 601947
    // loses that prefix, becoming 7123456789, with type 5. Ten digits beginning 601947495 go whole
    // with type 0.
    const QList<Case> cases = {
        {"an account", "9876543210", "999999999999", "923456789012345678", "9876543210", 0, "۹۸۷۶۵۴۳۲۱۰"},
        {"a card of 16: its prefix goes", "6019477123456789", "100000000", "", "7123456789", 5, "۷۱۲۳۴۵۶۷۸۹"},
        {"ten digits beginning 601947495: whole", "6019474951", "30000000", "1", "6019474951", 0,
         "۶۰۱۹۴۷۴۹۵۱"},
    };
    showMainMenu(driver());
    // The bank's running total. Each case adds two requests, the inquiry and the confirmation.
    int received = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case starts from the main menu. Later cases start from the panel that each
        // confirmation returns to.
        TransferViewController* form = openTransferForm(1);
        ASSERT_NE(form, nullptr);
        pick(2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        EXPECT_TRUE(driver().paste(form->txtTo(), c.to));
        EXPECT_TRUE(driver().paste(form->txtCost(), c.cost));
        // Emptied so that a case without a payer id sends none.
        ASSERT_TRUE(driver().clear(form->txtIdentity()));
        if (!c.payer.isEmpty()) {
            EXPECT_TRUE(driver().paste(form->txtIdentity(), c.payer));
        }
        EXPECT_EQ(form->txtTo()->text(), persian(c.to));
        // The amount is shown grouped, so it is converted to English digits and its commas removed
        // before comparing.
        EXPECT_EQ(Utility::persianToEnglishDigit(form->txtCost()->text()).remove(','), c.cost);
        EXPECT_TRUE(tapButton(driver(), 1));
        EXPECT_TRUE(waitForSend(driver(), form, ++received));
        const auto inquiry = lastReceived(26);
        ASSERT_TRUE(inquiry.has_value());
        EXPECT_TRUE(inquiry->layoutMatched);
        // The source 100200300 reaches the bank padded with a zero to ten digits.
        EXPECT_EQ(inquiry->account, QStringLiteral("0100200300"));
        EXPECT_EQ(field(26, QStringLiteral("accountDestinationType")), QString::number(c.destinationType));
        EXPECT_EQ(field(26, QStringLiteral("desAccount")), c.bankDestination);
        EXPECT_EQ(field(26, QStringLiteral("price")), c.cost);
        // A payer id is expected padded with "0" by 18 minus its length. The 18-digit id in the
        // first case gets no padding. With no payer, the field is expected empty.
        EXPECT_EQ(field(26, QStringLiteral("payerID")),
                  c.payer.isEmpty() ? QString()
                                    : Utility::paddingString(c.payer, 18 - int(c.payer.size()), "0", true));
        auto* confirm = topAs<TransferConfirmViewController>(driver());
        ASSERT_NE(confirm, nullptr);
        // The destination is expected as the bank carries it, in Persian digits, so the card case
        // shows 7123456789 without its prefix.
        EXPECT_EQ(confirm->lbltargetNumber()->text(), c.confirmNumber);
        EXPECT_EQ(confirm->lblamount()->text(), Utility::commaSeparaetdCurrency(c.cost, true));
        // The bank echoes the payer id (its first digit is the transfer type).
        EXPECT_EQ(confirm->labels().at(2)->text(),
                  persian(QString(c.payer).remove(QRegularExpression("^0+"))));
        // The confirmation goes at once (transfer type 0 or 9) with what the reply held.
        EXPECT_TRUE(tapButton(driver(), 1));
        EXPECT_TRUE(waitForSend(driver(), confirm, ++received));
        // The confirmation's request, command 28, repeats the inquiry's destination and amount.
        EXPECT_EQ(field(28, QStringLiteral("desAccount")), c.bankDestination);
        EXPECT_EQ(field(28, QStringLiteral("price")), c.cost);
        ASSERT_NE(topAs<TransferPanelViewController>(driver()), nullptr);
    }
}

// The 172 form at its limits: a nineteen-digit destination, a twelve-digit amount and an
// eighteen-digit payer id. All of them reach the bank unchanged in the inquiry (172) and in the
// confirmation (174).
TEST_F(TransfersEntryTest, DexalAtItsMostReachesTheBankAsShown) {
    showMainMenu(driver());
    TransferViewController* form = openTransferForm(2);
    ASSERT_NE(form, nullptr);
    pick(2, QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    const QString to = QStringLiteral("6037991234567890123");
    const QString cost = QStringLiteral("999999999999");
    const QString payer = QStringLiteral("123456789012345678");
    EXPECT_TRUE(driver().paste(form->txtTo(), to));
    EXPECT_TRUE(driver().paste(form->txtCost(), cost));
    EXPECT_TRUE(driver().paste(form->txtIdentity(), payer));
    EXPECT_EQ(form->txtTo()->text(), persian(to));
    EXPECT_EQ(form->txtIdentity()->text(), persian(payer));
    EXPECT_TRUE(tapButton(driver(), 1));
    EXPECT_TRUE(waitForSend(driver(), form, 1));
    const auto inquiry = lastReceived(172);
    ASSERT_TRUE(inquiry.has_value());
    EXPECT_TRUE(inquiry->layoutMatched);
    // Account type 5 is the type the picked card carries in this flow.
    EXPECT_EQ(inquiry->accountType, 5);
    EXPECT_EQ(inquiry->account, QStringLiteral("1234567890"));  // the source card without 601947, once
    EXPECT_EQ(field(172, QStringLiteral("desAccount")), to);
    EXPECT_EQ(field(172, QStringLiteral("price")), cost);
    EXPECT_EQ(field(172, QStringLiteral("payerID")), payer);

    auto* confirm = topAs<TransferConfirmViewController>(driver());
    ASSERT_NE(confirm, nullptr);
    // The confirmation shows the full source card, prefix included, even though the request sent
    // it without.
    EXPECT_EQ(confirm->lblsourceNumber()->text(), QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(confirm->lbltargetNumber()->text(), persian(to));
    EXPECT_EQ(confirm->lblamount()->text(), Utility::commaSeparaetdCurrency(cost, true));
    // Button 1 opens the CVV2 panel instead of sending.
    EXPECT_TRUE(tapButton(driver(), 1));
    ASSERT_NE(confirm->panel(), nullptr);
    EXPECT_TRUE(driver().paste(confirm->txtCVV2(), QStringLiteral("987")));
    EXPECT_TRUE(driver().paste(confirm->txtInternetPass(), QStringLiteral("123456789012")));
    // The confirm title on the panel sends the second request, command 174.
    EXPECT_TRUE(tapTitle(driver(), QStringLiteral("تایید")));
    EXPECT_TRUE(waitForSend(driver(), confirm, 2));
    const auto confirmation = lastReceived(174);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_TRUE(confirmation->layoutMatched);
    EXPECT_EQ(field(174, QStringLiteral("cvv2")), QStringLiteral("987"));
    EXPECT_EQ(field(174, QStringLiteral("internetPass")), QStringLiteral("123456789012"));
    EXPECT_EQ(field(174, QStringLiteral("desAccount")), to);
    EXPECT_EQ(field(174, QStringLiteral("price")), cost);
}

// The Paya form at its limits: the inquiry (70) and the confirmation (72) must carry the IBAN,
// amount, date and payer id as entered. The confirmation must show them back.
TEST_F(TransfersEntryTest, PayaAtItsMostReachesTheBankAsShown) {
    showMainMenu(driver());
    PayaViewController* form = openPayaForm();
    ASSERT_NE(form, nullptr);
    const QString amount = QStringLiteral("999999999");
    const QString payer = QStringLiteral("123456789012345678");
    const QString today = Utility::getPersianDate();
    fillPaya(form, amount, payer);
    EXPECT_TRUE(tapButton(driver(), 1));
    // One send here brings the bank's total to 2.
    EXPECT_TRUE(waitForSend(driver(), form, 2));
    const auto inquiry = lastReceived(70);
    ASSERT_TRUE(inquiry.has_value());
    EXPECT_TRUE(inquiry->layoutMatched);
    EXPECT_EQ(inquiry->account, QStringLiteral("0100200300"));
    // The seven groups are sent joined into the 24-digit IBAN.
    EXPECT_EQ(field(70, QStringLiteral("iban")), kIban);
    EXPECT_EQ(field(70, QStringLiteral("amount")), amount);
    EXPECT_EQ(field(70, QStringLiteral("payaDate")), today);
    EXPECT_EQ(field(70, QStringLiteral("payerID")), payer);

    auto* confirm = topAs<PayaConfirmViewController>(driver());
    ASSERT_NE(confirm, nullptr);
    QString shownIban;
    // The confirmation splits the IBAN over several labels. Joined, they read "IR" followed by the
    // IBAN in Persian digits.
    for (Label* l : confirm->lblIban()) shownIban += l->text();
    EXPECT_EQ(shownIban, QStringLiteral("IR") + persian(kIban));
    EXPECT_EQ(confirm->lblAmount()->text(), Utility::commaSeparaetdCurrency(amount, true));
    EXPECT_EQ(confirm->lblPayerID()->text(), persian(payer));
    // A name of the full fifteen characters.
    const QString name = QStringLiteral("ABCDEFGHIJKLMNO");
    ASSERT_TRUE(driver().clear(confirm->txtName()));
    EXPECT_TRUE(driver().paste(confirm->txtName(), name));
    EXPECT_EQ(confirm->txtName()->text(), name);
    EXPECT_TRUE(tapButton(driver(), 1));
    // Button 1 raises an alert, and its confirm button makes the send.
    EXPECT_TRUE(tapAlert(QStringLiteral("تایید")));
    EXPECT_TRUE(waitForSend(driver(), confirm, 3));
    const auto confirmation = lastReceived(72);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_TRUE(confirmation->layoutMatched);
    EXPECT_EQ(field(72, QStringLiteral("iban")), kIban);
    // The name is sent converted by Utility::getUnicodeSendNameFormat, not as typed.
    EXPECT_EQ(field(72, QStringLiteral("name")), Utility::getUnicodeSendNameFormat(name));
    EXPECT_EQ(field(72, QStringLiteral("amount")), amount);
    EXPECT_EQ(field(72, QStringLiteral("payerID")), payer);
}

TEST_F(TransfersEntryTest, TheCancellationAndTheIbanLookupAtTheirMostReachTheBankAsShown) {
    showMainMenu(driver());
    // Main menu, then transfer panel button 3 for the Paya menu, then its button 2 for the
    // cancellation screen.
    EXPECT_TRUE(tapButton(driver(), MainViewController::kTransfer));
    EXPECT_TRUE(tapButton(driver(), 3));
    EXPECT_TRUE(tapButton(driver(), 2));
    auto* cancel = topAs<PayaCancelViewController>(driver());
    ASSERT_NE(cancel, nullptr);
    // Picker button 3 supplies the cancellation's account.
    pick(3, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_TRUE(tapButton(driver(), 2));
    EXPECT_TRUE(waitForSend(driver(), cancel, 1));
    auto* step2 = topAs<PayaCancelEnterTransViewController>(driver());
    ASSERT_NE(step2, nullptr);
    const QString tracking = QStringLiteral("1234567890123456789");
    EXPECT_TRUE(driver().paste(step2->transactionNo(), tracking));
    EXPECT_EQ(step2->transactionNo()->text(), persian(tracking));
    EXPECT_TRUE(tapButton(driver(), 1));
    EXPECT_TRUE(waitForSend(driver(), step2, 2));
    // The nineteen-digit tracking number reaches the cancellation request, command 76, unchanged.
    EXPECT_EQ(field(76, QStringLiteral("transactionNo")), tracking);
    // Nine zeros are expected in orderID.
    EXPECT_EQ(field(76, QStringLiteral("orderID")), QStringLiteral("000000000"));
    // Step 3 opened on the held reply; leave it and the Paya menu.
    ASSERT_NE(topAs<PayaCancelConfirmViewController>(driver()), nullptr);
    // Button 0 leaves step 3 for the Paya menu, and that menu's button 4 leads back to the
    // transfer panel.
    EXPECT_TRUE(tapButton(driver(), 0));
    ASSERT_NE(topAs<PayaPanelViewController>(driver()), nullptr);
    EXPECT_TRUE(tapButton(driver(), 4));

    ASSERT_NE(topAs<TransferPanelViewController>(driver()), nullptr);
    EXPECT_TRUE(tapButton(driver(), 4));
    auto* lookup = topAs<GetIBANViewController>(driver());
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(driver().paste(lookup->txtAccountNumber(), QStringLiteral("1234567890")));
    EXPECT_TRUE(tapButton(driver(), 2));
    EXPECT_TRUE(waitForSend(driver(), lookup, 3));
    const auto request = lastReceived(34);
    ASSERT_TRUE(request.has_value());
    // The lookup's request, command 34, carries account type 0 and the ten digits as pasted.
    EXPECT_EQ(request->accountType, 0);
    EXPECT_EQ(request->account, QStringLiteral("1234567890"));
}

// ---- Checks that keep a value from going out other than shown --------------------------------

TEST_F(TransfersEntryTest, ValuesTheRequestCannotCarryAreRefusedWithTheFormsMessages) {
    using In = TransferViewController::Input;
    // The expected message texts used below, named once so the rows stay readable.
    const QString badCard = QStringLiteral("شماره کارت مقصد نامعتبر است");
    const QString badAccount = QStringLiteral("شماره حساب مقصد صحیح نمیباشد");
    const QString badAmount = QStringLiteral("مبلغ صحیح نمیباشد");
    const QString badPayer = QStringLiteral("شناسه واریز صحیح نمیباشد");
    struct Case {
        In in;
        QString message;
    };
    // A destination of 26 beginning 601947 passes only at sixteen digits, or at exactly ten
    // beginning 601947495. Other destinations pass up to ten digits. Amounts pass up to twelve
    // digits, so 999999999999 passes and 1000000000000 is refused for both commands. A payer id of
    // eighteen digits passes and nineteen is refused. Some rows show which check is reported when
    // an input breaks more than one rule.
    const QList<Case> cases = {
        // A Tavesh destination beginning 601947: 16 digits, or 10 beginning 601947495.
        {{26, "100200300", "6019477", "1000", 1, 0}, badCard},
        {{26, "100200300", "60194771", "1000", 1, 0}, badCard},
        {{26, "100200300", "6019477123", "1000", 1, 0}, badCard},
        {{26, "100200300", "601947712345", "1000", 1, 0}, badCard},
        {{26, "100200300", "601947712345678", "1000", 1, 0}, badCard},
        {{26, "100200300", "6019477123456789", "1000", 1, 0}, ""},
        {{26, "100200300", "6019474123456789", "1000", 1, 0}, ""},
        {{26, "100200300", "601947495", "1000", 1, 0}, badCard},
        {{26, "100200300", "6019474951", "1000", 1, 0}, ""},
        {{26, "100200300", "60194749512", "1000", 1, 0}, badCard},
        // The Part's own checks still speak first.
        {{26, "100200300", "601947312345", "1000", 1, 0}, badCard},
        {{26, "100200300", "60194749512", "30000001", 1, 0},
         QStringLiteral("مبلغ وارد شده بيش از حد مجاز ميباشد")},
        {{26, "100200300", "60194771234", "", 1, 0}, badAmount},
        // Other destinations: ten digits at most.
        {{26, "100200300", "0200300400", "1000", 1, 0}, ""},
        {{26, "100200300", "02003004001", "1000", 1, 0}, badAccount},
        // Amounts of 12 digits, payer ids of 18.
        {{26, "100200300", "0200300400", "999999999999", 1, 0}, ""},
        {{26, "100200300", "0200300400", "1000000000000", 1, 0}, badAmount},
        {{172, "6019471234567890", "6037991234567", "1000000000000", 5, 0}, badAmount},
        {{26, "100200300", "0200300400", "1000", 1, 0, "123456789012345678"}, ""},
        {{26, "100200300", "0200300400", "1000", 1, 0, "1234567890123456789"}, badPayer},
        {{172, "6019471234567890", "6037991234567", "1000", 5, 0, "1234567890123456789"}, badPayer},
    };
    // The payer id is printed in the trace too, since the last rows differ only in it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.to.toStdString() + " " + c.in.cost.toStdString() + " " + c.in.payer.toStdString());
        EXPECT_EQ(TransferViewController::check(c.in), c.message);
    }

    struct PayaCase {
        QString iban;
        QString amount;
        QString payer;
        QString message;
    };
    // The Paya amount must be from 1 to 999999999. "0" and "000" are refused as zero, and
    // 1000000000 is over the limit. An IBAN of 25 digits gets the bad-account message, and a payer
    // id of nineteen digits gets the bad-payer message.
    const QList<PayaCase> payaCases = {
        {kIban, "1", "", ""},
        {kIban, "0", "", badAmount},
        {kIban, "000", "", badAmount},
        {kIban, "999999999", "123456789012345678", ""},
        {kIban, "1000000000", "", badAmount},
        {kIban + "1", "1", "", badAccount},
        {kIban, "1", "1234567890123456789", badPayer},
    };
    for (const PayaCase& c : payaCases) {
        SCOPED_TRACE(c.iban.toStdString() + " " + c.amount.toStdString());
        // Checked on the day itself: the date passes.
        EXPECT_EQ(PayaViewController::check("1", c.iban, Utility::getPersianDate(), c.amount, c.payer),
                  c.message);
    }

    // Returns an empty string when both values pass, and otherwise the message for the first value
    // that fails. CVV2 must be three or four digits and the password four to twelve. "12" with
    // "567" shows the CVV2 message, so CVV2 is checked first.
    const auto cvv2 = TransferConfirmViewController::checkSecondPass;
    const QString cvv2Message = QStringLiteral("صحیح نمیباشد CVV2 عدد");
    const QString ePassMessage = QStringLiteral("رمز اینترنتی صحیح نمیباشد");
    struct SecondPass {
        const char* cvv2;
        const char* ePass;
        QString message;
    };
    const SecondPass secondPasses[] = {
        {"", "5678", cvv2Message},          {"1", "5678", cvv2Message},
        {"12", "5678", cvv2Message},        {"12345", "5678", cvv2Message},
        {"12", "567", cvv2Message},         {"123", "5678", QString()},
        {"1234", "5678", QString()},        {"1234", "567", ePassMessage},
        {"123", "123456789012", QString()}, {"1234", "1234567890123", ePassMessage},
    };
    for (const SecondPass& c : secondPasses)
        EXPECT_EQ(cvv2(QString::fromLatin1(c.cvv2), QString::fromLatin1(c.ePass)), c.message)
            << c.cvv2 << " / " << c.ePass;
}

// A Paya amount of "0" is refused on the form itself. The form keeps what was entered and nothing
// reaches the bank.
TEST_F(TransfersEntryTest, APayaAmountOfZeroIsRefusedOnTheForm) {
    showMainMenu(driver());
    PayaViewController* form = openPayaForm();
    ASSERT_NE(form, nullptr);
    fillPaya(form, QStringLiteral("0"), QString());
    EXPECT_TRUE(tapButton(driver(), 1));
    auto* notice = topAs<MessageViewController>(driver());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("مبلغ صحیح نمیباشد"));
    EXPECT_TRUE(tapButton(driver(), 1));
    ASSERT_EQ(top(driver()), form);
    // The first IBAN group is expected to still hold the first two digits of kIban.
    EXPECT_EQ(Utility::persianToEnglishDigit(form->txtIban().first()->text()), kIban.left(2));
    EXPECT_TRUE(bank_->received().isEmpty());
}

// With the Paya inquiry's reply cut short, the confirmation marks its data as not read whole.
// Pressing the favourite button then shows the extraction error and stores no favourite account.
TEST_F(TransfersEntryTest, AStarOnAReplyNotReadWholeKeepsNoFavourite) {
    // The inquiry's reply is cut inside the IBAN.
    bank_->setFault(*demobank::FaultSetting::parse(QStringLiteral("truncate:70:30")));
    showMainMenu(driver());
    PayaViewController* form = openPayaForm();
    ASSERT_NE(form, nullptr);
    fillPaya(form, QStringLiteral("1000"), QString());
    EXPECT_TRUE(tapButton(driver(), 1));
    EXPECT_TRUE(waitForSend(driver(), form, 2));
    auto* confirm = topAs<PayaConfirmViewController>(driver());
    ASSERT_NE(confirm, nullptr);
    // readWhole false is the state that makes the favourite button refuse.
    EXPECT_FALSE(confirm->payaConfirmDTO().readWhole);
    driver().type(confirm->txtName(), QStringLiteral("ali"));
    // Button 2 is the confirmation's favourite button. A name is typed first so the refusal comes
    // from the unread reply, not from an empty name.
    EXPECT_TRUE(tapButton(driver(), 2));
    auto* notice = topAs<MessageViewController>(driver());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), FeatureConfirmViewController::extractionErrorText());
    // The favourites store for 3 must stay empty.
    EXPECT_TRUE(FavoritesAccountsDAO().getFavoritesAccounts(3).isEmpty());
}
