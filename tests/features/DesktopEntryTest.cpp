// A desktop customer's keys, mouse and clipboard on the forms: Enter goes on
// only to a field a click can reach; the first Tab after the form moved the
// focus on by itself stays where the form put it (a key that changes nothing
// there keeps it so), a held key's repeats stop there, and every field
// reached by Tab, Enter or the form's move has its text selected; with no
// field taking the keys, Tab goes on from the field left; a double-click takes a
// whole number; numbers pasted as people write them are read, anything else
// refused whole with an alert; Delete in an amount removes the digit after
// the caret; a date is never cut anew; a disabled field is drawn greyed.
// Everything through real keys, clicks and Ctrl+V; the sends are read back
// from the demo bank.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <functional>

#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChequesFeatures.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransferViewController.h"
#include "features/transfers/TransfersFeatures.h"
#include "platform/ui/AlertView.h"
#include "shell/BaseViewController.h"

using namespace autopay_test;
using namespace Qt::StringLiterals;

namespace {

const QString kIbanDigits = QStringLiteral("120170000000001234567890");
const QStringList kIbanGroups = {"۱۲", "۰۱۷۰", "۰۰۰۰", "۰۰۰۰", "۱۲۳۴", "۵۶۷۸", "۹۰"};

QStringList groupsOf(PayaViewController* form) {
    QStringList shown;
    for (TextField* f : form->txtIban()) shown.append(f->text());
    return shown;
}

// One Tab or Shift+Tab after Enter left a field of a form.
template <class Form>
struct TabRow {
    const char* what;
    std::function<TextField*(Form*)> left;  // empty: none, the form shown anew
    bool back;                              // Shift+Tab
    std::function<TextField*(Form*)> reached;
};

class DesktopEntryTest : public AutopayChargeScreenTest {
protected:
    void SetUp() override {
        AutopayChargeScreenTest::SetUp();
        registerTransfersFeatures();
        registerChequesFeatures();
    }

    ViewController* openPath(int menuTag, const QList<int>& path) {
        EXPECT_TRUE(tapMainMenu(menuTag));
        for (int tag : path) EXPECT_TRUE(tapTag(tag));
        return top();
    }
    void backToMainMenu() {
        for (int i = 0; i < 8 && top() && top() != mainMenu(); ++i) {
            ViewController* screen = top();
            static const QHash<QByteArray, int> backTags = {
                {"ChequeCardViewController", 9},
                {"TransferPanelViewController", 6},
                {"PayaPanelViewController", 4},
                {"BankPaymentPanelViewController", 3},
                {"BankpaymentChargePanelViewController", 5},
            };
            ASSERT_TRUE(tapTag(backTags.value(screen->metaObject()->className(), 0)));
            ASSERT_NE(top(), screen);
        }
        ASSERT_EQ(top(), mainMenu());
    }
    TransferViewController* openTransfer() {
        auto* form = qobject_cast<TransferViewController*>(openPath(MainViewController::kTransfer, {1}));
        if (form) {
            EXPECT_TRUE(pickAccount(2, fa("100200300")));
        }
        return form;
    }
    PayaViewController* openPaya() {
        auto* form = qobject_cast<PayaViewController*>(openPath(MainViewController::kTransfer, {3, 1}));
        if (form) {
            EXPECT_TRUE(pickAccount(2, fa("100200300")));
        }
        return form;
    }
    ChequeConfirmViewController* openChequeConfirm() {
        auto* form =
            qobject_cast<ChequeConfirmViewController*>(openPath(MainViewController::kChequeCard, {1}));
        if (form) {
            EXPECT_TRUE(pickAccount(3, fa("100200300")));
        }
        return form;
    }
    // The edit of the first automatic charge of the account, its maximum pre-filled.
    BankpaymentChargeEditionFinalizeViewController* openChargeEdit() {
        if (!openChargePanel() || !tapTag(3) || !pickAccount(3, fa("100200300")) || !send(2)) return nullptr;
        auto* list = topAs<BankpaymentChargeDeactivationEditionConfirmViewController>();
        if (!list || !tapRadio(list->radios().at(0)) || !send(1)) return nullptr;
        return topAs<BankpaymentChargeEditionFinalizeViewController>();
    }
    // The alerts the last paste brought up that tell a refused paste (the
    // driver read and closed them).
    int refusalAlerts() const {
        return int(driver_->pasteAlerts().count(BaseViewController::pasteRefusedNotice()));
    }
    // Empties the field with keys, then types `text` (Latin digits).
    void retype(TextField* field, const QString& text) {
        ASSERT_TRUE(driver().clear(field));
        if (!text.isEmpty()) {
            ASSERT_TRUE(driver().type(field, text));
        }
    }
};

}  // namespace

// Enter in each typed field of a form whose source account was picked: the
// source (tag 1, the picked account's type) only its picker fills, so Enter
// ends the editing there instead of handing it the keys typed next.
TEST_F(DesktopEntryTest, EnterGoesOnOnlyToAFieldAClickCanReach) {
    {
        SCOPED_TRACE("Tavesh transfer");
        TransferViewController* form = openTransfer();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->txtFrom()->tag(), 1);
        for (TextField* field : {form->txtTo(), form->txtCost()}) {
            ASSERT_TRUE(driver().type(field, QStringLiteral("1000")));
            ASSERT_TRUE(driver().pressReturn(field));
            EXPECT_NE(driver().focusedField(), form->txtFrom());
            driver().typeAnywhere(QStringLiteral("99"));
            EXPECT_EQ(form->txtFrom()->text(), fa("100200300"));
        }
        retype(form->txtTo(), QStringLiteral("0200300400"));
        retype(form->txtCost(), QStringLiteral("1000"));
        ASSERT_TRUE(send(1));
        const auto sent = lastReceived(26);
        ASSERT_TRUE(sent.has_value());
        EXPECT_EQ(sent->account, QStringLiteral("0100200300"));
        EXPECT_EQ(sent->accountType, 1);
        EXPECT_EQ(field(*sent, "desAccount"), QStringLiteral("0200300400"));
        EXPECT_EQ(field(*sent, "price"), QStringLiteral("1000"));
        backToMainMenu();
    }
    {
        SCOPED_TRACE("Paya");
        PayaViewController* form = openPaya();
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(form->txtFrom()->tag(), 1);
        QList<TextField*> typed = form->txtIban();
        typed << form->txtDate() << form->txtAmount() << form->txtPayerID();
        for (TextField* field : typed) {
            ASSERT_TRUE(driver().type(field, QStringLiteral("1")));
            ASSERT_TRUE(driver().pressReturn(field));
            EXPECT_NE(driver().focusedField(), form->txtFrom());
            driver().typeAnywhere(QStringLiteral("99"));
            EXPECT_EQ(form->txtFrom()->text(), fa("100200300"));
        }
        backToMainMenu();
    }
}

// The form's own move (a full IBAN group, a date's last digit, a serial's
// first part taking a seventh digit) already made the move the customer's Tab
// asks for: the first Tab right after it stays, a second moves on. A key the
// move carried into the next field is a key typed there. A field reached by
// Tab or the form's move has its text selected, so keys replace a pre-filled
// value.
TEST_F(DesktopEntryTest, TheFirstTabAfterTheFormsOwnMoveStays) {
    {
        SCOPED_TRACE("Paya: each group typed, then Tab");
        PayaViewController* form = openPaya();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(driver().type(form->txtIban().at(0), QString()));
        for (const char* group : {"12", "0170", "0000", "0000", "1234", "5678", "90"}) {
            ASSERT_TRUE(driver().typeKeys(QString::fromLatin1(group)));
            ASSERT_TRUE(driver().pressTab());
        }
        EXPECT_EQ(groupsOf(form), kIbanGroups);
        EXPECT_EQ(driver().focusedField(), form->txtDate());
        EXPECT_TRUE(form->txtDate()->text().isEmpty());
        // The date's move to the amount, then Tab: the amount gets the keys;
        // a second Tab moves on to the payer id.
        const QString today = Utility::getPersianDate();
        ASSERT_TRUE(driver().typeKeys(today));
        EXPECT_EQ(driver().focusedField(), form->txtAmount());
        ASSERT_TRUE(driver().pressTab());
        ASSERT_TRUE(driver().typeKeys(QStringLiteral("1000")));
        EXPECT_EQ(form->txtAmount()->text(), fa("1,000"));
        ASSERT_TRUE(driver().pressTab());
        EXPECT_EQ(driver().focusedField(), form->txtPayerID());

        // A digit typed into a full group is carried into the next one: a
        // key typed there, so Tab moves on.
        ASSERT_TRUE(driver().type(form->txtIban().at(0), QStringLiteral("5")));
        EXPECT_EQ(form->txtIban().at(1)->text(), fa("5"));
        ASSERT_TRUE(driver().pressTab());
        EXPECT_EQ(driver().focusedField(), form->txtIban().at(2));
        backToMainMenu();
    }
    {
        SCOPED_TRACE("cheque confirmation: the date, then Tab");
        ChequeConfirmViewController* form = openChequeConfirm();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(driver().type(form->txtDate(), QStringLiteral("030115")));
        ASSERT_TRUE(driver().pressTab());
        ASSERT_TRUE(driver().typeKeys(QStringLiteral("2500000")));
        EXPECT_EQ(form->txtAmount()->text(), fa("2,500,000"));
        EXPECT_EQ(form->txtSeries()->text(), QString());
        // The serial's first part carries its seventh digit into the second.
        ASSERT_TRUE(driver().type(form->txtSerialFirstPart(), QStringLiteral("1234567")));
        EXPECT_EQ(form->txtSerialSecPart()->text(), fa("7"));
        ASSERT_TRUE(driver().pressTab());
        EXPECT_EQ(driver().focusedField(), form->txtDate());
        // Reached by Tab: its text selected, the next keys replace it.
        EXPECT_EQ(form->txtDate()->editor()->selectedText(), fa("03/01/15"));
        backToMainMenu();
    }
    {
        SCOPED_TRACE("automatic-charge edit: the date, then Tab, over a pre-filled maximum and an empty one");
        BankpaymentChargeEditionFinalizeViewController* form = openChargeEdit();
        ASSERT_NE(form, nullptr);
        const QString amount = form->txtAmount()->text();
        ASSERT_FALSE(form->txtAMountLimitted()->text().isEmpty());
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(empty ? "maximum empty" : "maximum pre-filled");
            if (empty) {
                ASSERT_TRUE(driver().clear(form->txtAMountLimitted()));
            }
            retype(form->txtExpireDate(), QStringLiteral("950631"));
            ASSERT_TRUE(driver().pressTab());
            ASSERT_TRUE(driver().typeKeys(QStringLiteral("90000")));
            EXPECT_EQ(form->txtAMountLimitted()->text(), fa("90,000"));
            EXPECT_EQ(form->txtAmount()->text(), amount);
        }
        retype(form->txtAmount(), QStringLiteral("50000"));
        ASSERT_TRUE(send(1));
        EXPECT_EQ(field(*lastReceived(108), "maxAmount"), QStringLiteral("90000"));
        EXPECT_EQ(field(*lastReceived(108), "amount"), QStringLiteral("50000"));
    }
}

// The first Tab after the form's own move stays until a key or paste changes
// the field: a key the field refuses or ignores, or a paste it refuses, keeps
// it. Paya's date pasted moves the form on to the amount (pre-filled, as the
// customer left it); then such a key, and Tab: the amount still takes the
// keys. A key that changes the amount spends it, and Tab moves on.
TEST_F(DesktopEntryTest, AKeyThatChangesNothingKeepsTheFirstTabFromMovingOn) {
    PayaViewController* form = openPaya();
    ASSERT_NE(form, nullptr);
    TextField* amount = form->txtAmount();
    const QString today = Utility::getPersianDate();
    const QString written = today.left(2) + u'/' + today.mid(2, 2) + u'/' + today.mid(4, 2);
    struct Row {
        const char* what;
        std::function<bool()> key;
        bool tabStays;
    };
    const QList<Row> rows = {
        {"Ctrl+Z", [&] { return driver().pressKey(Qt::Key_Z, Qt::ControlModifier); }, true},
        {"Ctrl+Shift+Z",
         [&] { return driver().pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }, true},
        {"a letter", [&] { return driver().typeKeys(QStringLiteral("a")); }, true},
        {"a refused paste",
         [&] { return driver().paste(amount, QStringLiteral("12a")) && refusalAlerts() == 1; }, true},
        {"a digit, which changes the amount", [&] { return driver().typeKeys(QStringLiteral("5")); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        retype(amount, QStringLiteral("3000"));
        ASSERT_TRUE(driver().clear(form->txtDate()));
        ASSERT_TRUE(driver().paste(form->txtDate(), written));
        ASSERT_EQ(driver().focusedField(), amount);
        ASSERT_TRUE(row.key());
        ASSERT_TRUE(driver().pressTab());
        if (!row.tabStays) {
            EXPECT_EQ(driver().focusedField(), form->txtPayerID());
            continue;
        }
        EXPECT_EQ(driver().focusedField(), amount);
        ASSERT_TRUE(driver().typeKeys(QStringLiteral("4000")));
        EXPECT_EQ(amount->text(), fa("4,000"));
        EXPECT_EQ(form->txtPayerID()->text(), QString());
    }
    // What the bank reads: the amount typed after Ctrl+Z and Tab, no payer id.
    ASSERT_TRUE(driver().clear(form->txtPayerID()));
    ASSERT_TRUE(driver().paste(form->txtIban().at(0), kIbanDigits));
    ASSERT_EQ(driver().focusedField(), form->txtDate());
    ASSERT_TRUE(driver().paste(form->txtDate(), written));
    ASSERT_TRUE(driver().pressKey(Qt::Key_Z, Qt::ControlModifier));
    ASSERT_TRUE(driver().pressTab());
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("4000")));
    ASSERT_TRUE(tapTag(1));
    ASSERT_TRUE(waitForSend());
    const auto sent = lastReceived(70);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("4000"));
    EXPECT_EQ(field(*sent, "payerID"), QString(18, u'0'));
}

// A key held down repeats in the field it was pressed in: where the form
// moves on by itself (a full date, a full IBAN group), or would carry the key
// into the next field (a cheque serial's full first part), the repeats stop,
// and the next field keeps what it held. A key pressed anew goes on. The
// repeats come marked as such, or unmarked as Qt often hands on X11's.
TEST_F(DesktopEntryTest, AHeldKeysRepeatsStopWhereTheFormMovesOn) {
    struct Row {
        const char* what;
        TextField* held;
        TextField* next;
        QString nextTyped;  // typed into the next field first (Latin digits)
        QString heldAfter, nextShown;
        bool moves;  // the form moved the focus on to the next field
    };
    const auto run = [this](const Row& row) {
        for (const auto how : {ScreenDriver::Repeats::Marked, ScreenDriver::Repeats::SameInstant}) {
            SCOPED_TRACE(std::string(row.what) +
                         (how == ScreenDriver::Repeats::Marked ? ", marked repeats" : ", unmarked repeats"));
            if (row.nextTyped.isEmpty()) {
                ASSERT_TRUE(driver().clear(row.next));
            } else {
                retype(row.next, row.nextTyped);
            }
            ASSERT_TRUE(driver().clear(row.held));
            ASSERT_TRUE(driver().holdKey(QStringLiteral("1"), 12, how));
            EXPECT_EQ(row.held->text(), row.heldAfter);
            EXPECT_EQ(row.next->text(), row.nextShown);
            EXPECT_EQ(driver().focusedField(), row.moves ? row.next : row.held);
            // Released and pressed again: typed as any key is.
            ASSERT_TRUE(driver().typeKeys(QStringLiteral("5")));
            EXPECT_EQ(row.next->text(), fa("5"));
            EXPECT_EQ(driver().focusedField(), row.next);
        }
    };
    {
        PayaViewController* form = openPaya();
        ASSERT_NE(form, nullptr);
        const Row rows[] = {
            {"Paya's date", form->txtDate(), form->txtAmount(), "3000", fa("11/11/11"), fa("3,000"), true},
            {"Paya's first IBAN group", form->txtIban().at(0), form->txtIban().at(1), "0170", fa("11"),
             fa("0170"), true},
        };
        for (const Row& row : rows) run(row);
        backToMainMenu();
    }
    {
        ChequeConfirmViewController* form = openChequeConfirm();
        ASSERT_NE(form, nullptr);
        run({"a cheque serial's first part", form->txtSerialFirstPart(), form->txtSerialSecPart(), "",
             fa("111111"), QString(), false});
        backToMainMenu();
    }
}

// Tab with no field taking the keys (Enter left the last field, or one whose
// next field only its picker fills): the field after the one left, Shift+Tab
// the one before, in the form's own order. On a form shown anew, where no
// field was left yet, both go to its first field.
TEST_F(DesktopEntryTest, TabAfterEnterGoesOnFromTheFieldLeft) {
    const auto run = [this]<class Form>(const std::function<Form*()>& open, const QList<TabRow<Form>>& rows) {
        Form* form = open();
        ASSERT_NE(form, nullptr);
        for (const TabRow<Form>& row : rows) {
            SCOPED_TRACE(row.what);
            if (row.left) {
                ASSERT_TRUE(driver().type(row.left(form), QString()));
                ASSERT_TRUE(driver().pressReturn(row.left(form)));
            } else {
                backToMainMenu();
                form = open();
                ASSERT_NE(form, nullptr);
            }
            ASSERT_EQ(driver().focusedField(), nullptr);
            driver().pressAnywhere(row.back ? Qt::Key_Backtab : Qt::Key_Tab,
                                   row.back ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(driver().focusedField(), row.reached(form));
            EXPECT_TRUE(row.reached(form)->isFirstResponder());
        }
        backToMainMenu();
    };
    using P = PayaViewController;
    const auto group1 = [](P* f) { return f->txtIban().at(0); };
    run(std::function<P*()>([this] { return openPaya(); }),
        QList<TabRow<P>>{
            {"Paya, nothing left: Tab", {}, false, group1},
            {"Paya, nothing left: Shift+Tab", {}, true, group1},
            {"Paya, Enter out of the payer id, the last field: Tab", &P::txtPayerID, false, group1},
            {"Paya, the same: Shift+Tab", &P::txtPayerID, true, &P::txtAmount},
            {"Paya, Enter out of the amount, whose next only a pick fills: Tab", &P::txtAmount, false,
             &P::txtPayerID},
            {"Paya, the same: Shift+Tab", &P::txtAmount, true, &P::txtDate},
        });
    using T = TransferViewController;
    run(std::function<T*()>([this] { return openTransfer(); }),
        QList<TabRow<T>>{
            {"Tavesh, Enter out of the destination, whose next only a pick fills: Tab", &T::txtTo, false,
             &T::txtCost},
            {"Tavesh, the same: Shift+Tab", &T::txtTo, true, &T::txtIdentity},
            {"Tavesh, Enter out of the last field: Tab", &T::txtIdentity, false, &T::txtTo},
            {"Tavesh, shown anew after that: Tab", {}, false, &T::txtTo},
        });
}

// A double-click takes the whole number, not one comma group or date part.
TEST_F(DesktopEntryTest, ADoubleClickSelectsTheWholeNumber) {
    ChequeConfirmViewController* form = openChequeConfirm();
    ASSERT_NE(form, nullptr);
    struct Row {
        const char* what;
        TextField* field;
        QString before, keys, after;
    };
    const Row rows[] = {
        {"amount", form->txtAmount(), "1234000", "9", fa("9")},
        {"date", form->txtDate(), "050930", "11", fa("11")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        retype(row.field, row.before);
        ASSERT_TRUE(driver().doubleClick(row.field));
        EXPECT_EQ(row.field->editor()->selectedText(), row.field->text());
        ASSERT_TRUE(driver().typeKeys(row.keys));
        EXPECT_EQ(row.field->text(), row.after);
    }
}

// Pastes, as people copy numbers: read through their separators, or refused
// whole with one alert over the form and the field as it was. A refused key
// says nothing.
TEST_F(DesktopEntryTest, NumbersPastedAsWrittenAreReadOrRefusedWithAnAlert) {
    ChequeConfirmViewController* cheque = openChequeConfirm();
    ASSERT_NE(cheque, nullptr);
    struct Row {
        const char* what;
        TextField* field;
        QString before;  // typed first (Latin digits)
        QString pasted;
        QString after;  // "" with `refused`: the field as it was
        bool refused = false;
    };
    const QList<Row> rows = {
        {"amount with \",\"", cheque->txtAmount(), "", "2,500,000", fa("2,500,000")},
        {"amount in Persian with \"٬\"", cheque->txtAmount(), "", "۲٬۵۰۰٬۰۰۰", fa("2,500,000")},
        {"amount, decimal point", cheque->txtAmount(), "1000", "2.5", "", true},
        {"amount, a letter", cheque->txtAmount(), "1000", "12a4", "", true},
        {"amount, groups of one", cheque->txtAmount(), "1000", "1,2,3", "", true},
        {"amount, groups of two", cheque->txtAmount(), "1000", "25,00,000", "", true},
        {"amount over the 15 digits", cheque->txtAmount(), "1000", "1,000,000,000,000,000", "", true},
        {"date as written", cheque->txtDate(), "", "05/09/30", fa("05/09/30")},
        {"date, one-digit parts", cheque->txtDate(), "030115", "5/9/30", "", true},
        {"serial with a space", cheque->txtSerialFirstPart(), "", "123 456", fa("123456")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        retype(row.field, row.before);
        const QString was = row.field->text();
        ASSERT_TRUE(driver().paste(row.field, row.pasted));
        EXPECT_EQ(row.field->text(), row.refused ? was : row.after);
        EXPECT_EQ(refusalAlerts(), row.refused ? 1 : 0);
    }
    // A refused key is silent.
    retype(cheque->txtAmount(), QStringLiteral("12a"));
    EXPECT_EQ(cheque->txtAmount()->text(), fa("12"));
    driver().settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());

    // What the bank reads: the pasted date and amount.
    ASSERT_TRUE(driver().type(cheque->txtSeries(), QStringLiteral("123")));
    retype(cheque->txtSerialFirstPart(), QStringLiteral("123456"));
    retype(cheque->txtSerialSecPart(), QStringLiteral("78"));
    ASSERT_TRUE(driver().clear(cheque->txtDate()));
    ASSERT_TRUE(driver().paste(cheque->txtDate(), QStringLiteral("03/01/15")));
    ASSERT_TRUE(driver().clear(cheque->txtAmount()));
    ASSERT_TRUE(driver().paste(cheque->txtAmount(), QStringLiteral("2,500,000")));
    ASSERT_TRUE(send(1));
    EXPECT_EQ(field(*lastReceived(12), "okDate"), QStringLiteral("030115"));
    EXPECT_EQ(field(*lastReceived(12), "okPrice"), QStringLiteral("2500000"));
    backToMainMenu();

    {
        SCOPED_TRACE("card numbers with spaces or dashes");
        auto* form = qobject_cast<TransferViewController*>(openPath(MainViewController::kTransfer, {2}));
        ASSERT_NE(form, nullptr);
        for (const QString& card : {u"6037 9912 3456 7890"_s, u"6037-9912-3456-7890"_s}) {
            ASSERT_TRUE(driver().clear(form->txtTo()));
            ASSERT_TRUE(driver().paste(form->txtTo(), card));
            EXPECT_EQ(form->txtTo()->text(), fa("6037991234567890"));
            EXPECT_EQ(refusalAlerts(), 0);
        }
        for (const QString& card : {u"6037  9912"_s, u"6037,9912,3456,7890"_s}) {
            ASSERT_TRUE(driver().clear(form->txtTo()));
            ASSERT_TRUE(driver().paste(form->txtTo(), card));
            EXPECT_EQ(form->txtTo()->text(), QString());
            EXPECT_EQ(refusalAlerts(), 1);
        }
        backToMainMenu();
    }
    {
        SCOPED_TRACE("Paya: a whole IBAN into the first and the fourth group");
        PayaViewController* form = openPaya();
        ASSERT_NE(form, nullptr);
        for (int group : {0, 3}) {
            for (const QString& iban : {QStringLiteral("IR12 0170 0000 0000 1234 5678 90"), kIbanDigits}) {
                SCOPED_TRACE(iban.toStdString() + " into group " + std::to_string(group + 1));
                for (TextField* f : form->txtIban()) ASSERT_TRUE(driver().clear(f));
                ASSERT_TRUE(driver().type(form->txtIban().at(0), QStringLiteral("99")));
                ASSERT_TRUE(driver().type(form->txtIban().at(3), QStringLiteral("55")));
                ASSERT_TRUE(driver().paste(form->txtIban().at(group), iban));
                EXPECT_EQ(groupsOf(form), kIbanGroups);
                EXPECT_EQ(driver().focusedField(), form->txtDate());
                EXPECT_EQ(refusalAlerts(), 0);
                // The move to the date was the form's: the first Tab stays.
                ASSERT_TRUE(driver().pressTab());
                EXPECT_EQ(driver().focusedField(), form->txtDate());
            }
        }
        // Part of an IBAN follows the group's rule; too much for a group is refused.
        ASSERT_TRUE(driver().selectAll(form->txtIban().at(1)));
        ASSERT_TRUE(driver().paste(form->txtIban().at(1), QStringLiteral("01700")));
        EXPECT_EQ(form->txtIban().at(1)->text(), fa("0170"));
        EXPECT_EQ(refusalAlerts(), 1);
        // A grouped amount over the form's nine digits.
        ASSERT_TRUE(driver().paste(form->txtAmount(), QStringLiteral("1,000,000,000")));
        EXPECT_EQ(form->txtAmount()->text(), QString());
        EXPECT_EQ(refusalAlerts(), 1);
        // What the bank reads.
        ASSERT_TRUE(
            driver().paste(form->txtIban().at(0), QStringLiteral("IR12 0170 0000 0000 1234 5678 90")));
        ASSERT_TRUE(driver().typeKeys(Utility::getPersianDate()));
        ASSERT_TRUE(driver().paste(form->txtAmount(), QStringLiteral("2,500,000")));
        ASSERT_TRUE(tapTag(1));
        ASSERT_TRUE(waitForSend());
        EXPECT_EQ(field(*lastReceived(70), "iban"), kIbanDigits);
        EXPECT_EQ(field(*lastReceived(70), "amount"), QStringLiteral("2500000"));
    }
}

// An amount field's own text, copied with Ctrl+C, pasted into another.
TEST_F(DesktopEntryTest, AnAmountCopiedFromOneFieldIsPastedIntoAnother) {
    BankpaymentChargeEditionFinalizeViewController* form = openChargeEdit();
    ASSERT_NE(form, nullptr);
    retype(form->txtAmount(), QStringLiteral("250000"));
    ASSERT_TRUE(driver().selectAll(form->txtAmount()));
    ASSERT_TRUE(driver().pressKey(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QApplication::clipboard()->text(), fa("250,000"));
    ASSERT_TRUE(driver().clear(form->txtAMountLimitted()));
    ASSERT_TRUE(driver().type(form->txtAMountLimitted(), QString()));
    ASSERT_TRUE(driver().pressKey(Qt::Key_V, Qt::ControlModifier));
    EXPECT_EQ(form->txtAMountLimitted()->text(), fa("250,000"));
    EXPECT_EQ(refusalAlerts(), 0);
}

// Delete in a grouped amount removes the digit after the caret (a ","
// there is passed over) and keeps the caret among the same digits, so it can
// be pressed again; at the end it does nothing. Backspace drops the last digit.
TEST_F(DesktopEntryTest, DeleteInAnAmountRemovesTheDigitAfterTheCaret) {
    ChequeConfirmViewController* form = openChequeConfirm();
    ASSERT_NE(form, nullptr);
    TextField* amount = form->txtAmount();
    struct Row {
        const char* what;
        int key;     // Home or End
        int rights;  // then Right this many times
        int deletes;
        QString after;
    };
    const Row rows[] = {
        {"at the start, once", Qt::Key_Home, 0, 1, fa("234,567")},
        {"at the start, twice", Qt::Key_Home, 0, 2, fa("34,567")},
        {"before a \",\", twice", Qt::Key_Home, 1, 2, fa("14,567")},
        {"in the middle, twice", Qt::Key_Home, 3, 2, fa("12,567")},
        {"at the end, twice", Qt::Key_End, 0, 2, fa("1,234,567")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        retype(amount, QStringLiteral("1234567"));
        ASSERT_TRUE(driver().pressKey(row.key));
        for (int i = 0; i < row.rights; ++i) ASSERT_TRUE(driver().pressKey(Qt::Key_Right));
        ASSERT_EQ(amount->cursorPosition(),
                  row.key == Qt::Key_Home ? row.rights : int(amount->text().size()));
        for (int i = 0; i < row.deletes; ++i) ASSERT_TRUE(driver().pressKey(Qt::Key_Delete));
        EXPECT_EQ(amount->text(), row.after);
    }
    retype(amount, QStringLiteral("1234567"));
    ASSERT_TRUE(driver().pressKey(Qt::Key_Home));
    ASSERT_TRUE(driver().backspace(amount));
    EXPECT_EQ(amount->text(), fa("1,234,567"));
    ASSERT_TRUE(driver().pressKey(Qt::Key_End));
    ASSERT_TRUE(driver().backspace(amount));
    EXPECT_EQ(amount->text(), fa("123,456"));
}

// An edit over part of a date starts the date again: no digit moves into
// another part.
TEST_F(DesktopEntryTest, AnEditOverPartOfADateStartsItAgain) {
    ChequeConfirmViewController* form = openChequeConfirm();
    ASSERT_NE(form, nullptr);
    TextField* date = form->txtDate();
    retype(date, QStringLiteral("051001"));
    ASSERT_EQ(date->text(), fa("05/10/01"));
    ASSERT_TRUE(driver().dragSelect(date, 3, 2));
    ASSERT_EQ(date->editor()->selectedText(), fa("10"));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("11")));
    EXPECT_EQ(date->text(), fa("11"));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("0101")));
    EXPECT_EQ(date->text(), fa("11/01/01"));
    // A paste over the month, and a deletion of it.
    ASSERT_TRUE(driver().dragSelect(date, 3, 2));
    ASSERT_TRUE(driver().paste(date, QStringLiteral("04/02/20")));
    EXPECT_EQ(date->text(), fa("04/02/20"));
    ASSERT_TRUE(driver().dragSelect(date, 3, 2));
    ASSERT_TRUE(driver().backspace(date));
    EXPECT_EQ(date->text(), QString());
}

// A disabled field is drawn greyed: the charge amount of a permanent SIM.
TEST_F(DesktopEntryTest, ADisabledFieldLooksDisabled) {
    ASSERT_NE(openChargePanel(), nullptr);
    ASSERT_TRUE(tapTag(1));
    auto* form = topAs<BankPaymentActivationViewController>();
    ASSERT_NE(form, nullptr);
    TextField* amount = form->txtAmount();
    ASSERT_TRUE(amount->text().isEmpty());
    driver().settle();
    auto shot = [this, amount] {
        QWidget* window = driver().window();
        return window->grab(QRect(amount->mapTo(window, QPoint()), amount->size())).toImage();
    };
    const QImage enabled = shot();
    // Operator Irancell, then a permanent SIM.
    ASSERT_TRUE(tapTag(3));
    ASSERT_TRUE(tapTag(1));
    ASSERT_TRUE(tapTag(4));
    ASSERT_TRUE(tapTag(3));
    ASSERT_EQ(top(), form);
    ASSERT_FALSE(amount->isEnabled());
    driver().settle();
    const QImage disabled = shot();
    driver().savePng(QStringLiteral("desktop_entry_disabled_amount"));
    EXPECT_NE(enabled, disabled);
    // Greyed: the middle of the box is darker than the enabled white box.
    const QPoint middle(enabled.width() / 2, enabled.height() / 2);
    EXPECT_LT(qGray(disabled.pixel(middle)) + 20, qGray(enabled.pixel(middle)));
}
