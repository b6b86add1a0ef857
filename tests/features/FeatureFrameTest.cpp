// The frame every feature screen stands on: digit entry, taking back a pick
// of the account picker under each form's rule, checks before a send, the
// two-step hand-over from a menu panel to its confirmation screen, screens
// opened by name across feature areas, and the menu panels' options.
#include <QPointer>
#include <QVariantMap>

#include "AccountsTestSupport.h"
#include "BankScreenSupport.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/FeatureConfirmViewController.h"
#include "shell/FeatureReceiptViewController.h"
#include "shell/HelpViewController.h"
#include "shell/MessageViewController.h"
#include "store/BankDAO.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/FavoritesAccountsDTO.h"
#include "support/FieldEdit.h"

using namespace accounts_test;

namespace {

// A form with one account field (number variant) and one limited digit field.
class NumberForm : public FeatureViewController {
public:
    // Receives the account the picker hands back; its tag holds the picked account's type, or the
    // rule's empty tag once the field is emptied.
    TextField* txtAccount = nullptr;
    // Limited to four digits by digitLimit below; the picker never writes here.
    TextField* txtCode = nullptr;
    // The button tags created here are the ones btnClicked dispatches on: 3 opens the picker, 1
    // goes back, 2 runs the check.
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        addBackground(216, 137, QStringLiteral("back_changepass.png"));
        // A digit field appends Persian digits only; the rule for how many comes from digitLimit.
        txtAccount = createDigitField(19, 135, 117, 22);
        txtCode = createDigitField(19, 165, 117, 22);
        createPickerButton(150, 137, 3);
        // Back gets tag 1 and send gets tag 2. The tests tap these tags rather than titles.
        createBackSendRow(33, 201, 1, 2);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        // Runs on every appearance, including the return from the picker. Under the frame's
        // default rule, a pick fills the field, a return from help keeps it, and any other return
        // empties it.
        takeAccountPick(txtAccount);
    }
    // -1 means no limit. With 4, typing "45" after "۱۲۳" keeps only "۱۲۳۴", as the first test
    // checks.
    int digitLimit(TextField* field) const override { return field == txtCode ? 4 : -1; }
    void btnClicked(Button* sender) override {
        // Opens the picker with false for the destination flag and no account to leave out.
        if (sender->tag() == 3) getAccountList(34, false, QString());
        // back() pops this form; tapping tag 1 here is how the tests leave it.
        if (sender->tag() == 1) back();
        // passesCheck shows a notice for a non-empty text only. An empty account field therefore
        // gives "check failed", and a filled one passes silently.
        if (sender->tag() == 2)
            passesCheck(txtAccount->text().isEmpty() ? QStringLiteral("check failed") : QString());
    }
};

// A form with two account fields chosen by Destination (flag variant).
class FlagForm : public FeatureViewController {
public:
    // Filled when the picker is opened with the destination flag false.
    TextField* txtFrom = nullptr;
    // Filled when the picker is opened with the destination flag true.
    TextField* txtTo = nullptr;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        txtFrom = createDigitField(19, 135, 117, 22);
        txtTo = createDigitField(19, 165, 117, 22);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        // The chooser maps the picker's destination flag to a field, so one picker serves both
        // fields. The list names the fields that any other return empties. A return by the
        // picker's own back button keeps both.
        takeAccountPickOrKeep([this](int, bool destination) { return destination ? txtTo : txtFrom; },
                              {txtFrom, txtTo});
    }
};

// A confirmation screen whose parse answers what the test says.
class TestConfirm : public FeatureConfirmViewController {
public:
    // Parented to the object the registry hands in, so the panel owns it and can reopen the same
    // instance.
    explicit TestConfirm(QObject* parent) : FeatureConfirmViewController(parent) {}
    // What setData reports. False makes the frame mark the record as not read whole and show its
    // notice instead of leaving the confirmation as is.
    bool whole = true;
    QStringList parsed;
    // Appends each command it is given, so the tests can count parses. One entry after
    // help-and-back proves no second parse happened.
    bool setData() override {
        parsed.append(inputCommand());
        return whole;
    }
};

// The panel looks for a held reply of one of these codes when it appears and hands it to the
// confirmation registered for that code.
class TestPanel : public FeatureMenuPanelViewController {
public:
    QList<int> firstStepCodes() const override { return {65}; }
};

// A form whose take-back rule and variant the test chooses. Button 3 opens
// the account picker (for the destination field), 4 the empty favourites
// list, 2 a failed check that sets ValidationError, 5 a plain notice.
class RuleForm : public FeatureViewController {
public:
    // Copied in by the test before the form is shown. It decides which returns keep the typed text
    // and which flags are spent.
    TakeBackRule rule;
    // Picks takeAccountPickOrKeep instead of takeAccountPick, so both variants can run under one
    // rule.
    bool flagVariant = false;
    TextField* txtAccount = nullptr;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        txtAccount = createDigitField(19, 135, 117, 22);
        // Tag 3 opens the account picker for the destination. Tags 4 and 5 below open the
        // favourites list and a notice.
        createPickerButton(150, 137, 3);
        createPickerButton(150, 167, 4);
        createPickerButton(150, 197, 5);
        createBackSendRow(33, 231, 1, 2);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        // No favourites callback ({}), so a return from favourites is judged by the rule alone.
        // The chooser always answers the one field, whatever the destination flag.
        if (flagVariant)
            takeAccountPickOrKeep([this](int, bool) { return txtAccount; }, {txtAccount}, {}, rule);
        else
            takeAccountPick(txtAccount, rule);
    }
    void btnClicked(Button* sender) override {
        switch (sender->tag()) {
            // The flag is set before the notice opens, so the take-back on return sees it. A rule
            // with keepOnValidationError keeps the field and spends the flag; without it the field
            // is emptied and the flag stays set.
            case 2:
                setValidationError(true);
                message(QStringLiteral("check failed"));
                break;
            case 3:
                // Opened as destination, so the test can check whether the rule sends Destination
                // back to false after the return.
                getAccountList(26, true, QString());
                break;
            case 4:
                // No favourites are stored in that test, so this shows the favourites message.
                // Globals::favoritesMessageShown is then kept or spent under
                // keepOnFavoritesMessage, just as ValidationError is above.
                favoriteAccount(true, 1, QString());
                break;
            case 5:
                // A plain notice: no rule keeps the field on returning from it, as the cases show.
                message(QStringLiteral("a notice"));
                break;
            default:
                break;
        }
    }
};

// A chooser another area registers by name: it records what its opener
// hands over and hands back one value.
class NamedChooser : public FeatureViewController {
public:
    // Built only by the factory the test registers under the opener's name.
    explicit NamedChooser(QObject* parent) : FeatureViewController(parent) {}
    // One map per opening, as handed over by the registry's apply callback. Two openings leave two
    // entries on the same instance.
    QList<QVariantMap> opened;
    // Read back through the registry's result callback. The apply callback sets it from the
    // handed-over "chargeType", which is how each opening resets it to an empty string.
    QString chargeType;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        // Tag 1 is the only button; btnClicked answers it by handing back "1" and closing.
        createReceiptBackButton(270, 1);
    }
    void btnClicked(Button* sender) override {
        if (sender->tag() == 1) {
            // Set before back(), so the value is already there when the opener reappears and asks
            // the registry for it.
            chargeType = QStringLiteral("1");
            back();
        }
    }
};

// A menu-like form with one row opening a screen of another area by name.
class NamedOpener : public FeatureMenuPanelViewController {
public:
    // The key looked up in FeatureRegistry. Until a screen is registered under it,
    // openRegisteredScreen opens nothing and returns false.
    QString name = QStringLiteral("ChargeTypeChooser");
    // Kept across openings: the registry fills it on the first opening and reuses the same screen
    // afterwards, as the test's made-once check shows.
    QPointer<ViewController> chooser;
    // Holds the result of the last openRegisteredScreen call: false before registration, true
    // after.
    bool opened = false;
    void viewDidLoad() override {
        FeatureMenuPanelViewController::viewDidLoad();
        // One row, so its button gets tag 1. Column rows are tagged from 1 in order, as the
        // OptionPanel test checks.
        createMenuColumn({QStringLiteral("list_back_up.png")}, {QStringLiteral("list_back_down.png")});
    }
    void btnClicked(Button* sender) override {
        // The map goes to the registered apply callback. The empty "chargeType" clears the value
        // the chooser handed back last time, and "ActivityMode" is checked as passed through
        // unchanged.
        if (sender->tag() == 1)
            opened = openRegisteredScreen(
                chooser, name,
                {{QStringLiteral("ActivityMode"), QStringLiteral("BANKPAYMENTCHARGETYPE")},
                 {QStringLiteral("chargeType"), QString()}});
    }
};

// A panel whose options the test sets: its codes, the notice, the column's width.
class OptionPanel : public FeatureMenuPanelViewController {
public:
    // Codes whose held reply opens a confirmation. Two codes let one panel serve a confirmation
    // registered for both.
    QList<int> codes;
    // When false, the panel leaves Globals::pendingMessage untouched for a later screen instead of
    // showing it.
    bool showsNotice = true;
    // In layout units; the button width is ImageUtil::convertX of this value, so 170 and 169 are
    // checked after conversion.
    int width = 170;
    // The buttons createMenuColumn returned, in row order; the test reads their frames and tags.
    QList<Button*> column;
    QList<int> firstStepCodes() const override { return codes; }
    bool showsPendingMessage() const override { return showsNotice; }
    void viewDidLoad() override {
        FeatureMenuPanelViewController::viewDidLoad();
        column = createMenuColumn(
            {QStringLiteral("list_back_up.png"), QStringLiteral("list_back_up.png")},
            {QStringLiteral("list_back_down.png"), QStringLiteral("list_back_down.png")}, width);
    }
};

// A screen with a back button (tag 1) and nothing else.
class ChildScreen : public FeatureViewController {
public:
    // Made by KeyboardForm's openChild factory, with the form as parent.
    explicit ChildScreen(QObject* parent) : FeatureViewController(parent) {}
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        // Its back button is tag 1, the tag the test taps to return to the form.
        createReceiptBackButton(270, 1);
    }
    void btnClicked(Button* sender) override {
        if (sender->tag() == 1) back();
    }
};

// A form with two fields, a child screen of its own (tag 3), a button that
// closes the keyboard (tag 2), one that does nothing (tag 4), and the flag
// variant taking a favourites pick into its second field.
class KeyboardForm : public FeatureViewController {
public:
    // Receives any account-picker pick, since the chooser below always answers this field.
    TextField* txtFirst = nullptr;
    // Receives a favourites pick through the callback in viewWillAppear.
    TextField* txtSecond = nullptr;
    // Held across openings. openChild calls the factory only while this is null, so the second
    // opening reuses the first child.
    QPointer<ViewController> child;
    // Counts factory calls. It stays at 1 over two openings.
    int childrenMade = 0;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        txtFirst = createDigitField(19, 135, 117, 22);
        txtSecond = createDigitField(19, 165, 117, 22);
        // Tag 3 opens the child, tag 4 falls to default and does nothing, tag 5 opens favourites,
        // and tag 6 shows a notice.
        createPickerButton(150, 137, 3);
        createPickerButton(150, 167, 4);
        createPickerButton(150, 197, 5);
        createPickerButton(180, 137, 6);
        createBackSendRow(33, 231, 1, 2);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        // Both fields are emptied on any return the frame does not keep. The callback is asked
        // first; its true answer marks a return from favourites, and then both fields are kept.
        takeAccountPickOrKeep([this](int, bool) { return txtFirst; }, {txtFirst, txtSecond},
                              [this] {
                                  // Taking the pick also resets the picker, so a second appearance
                                  // does not take the same pick again.
                                  const std::optional<FeatureRegistry::FavoritesPick> pick =
                                      takeFavoritesPick();
                                  // No value means this appearance is not a return from
                                  // favourites, so the frame applies its usual emptying.
                                  if (!pick) return false;
                                  // A back from favourites without a row gives a pick with an
                                  // empty number. The field is then left as it was, but the
                                  // callback still returns true so nothing is emptied.
                                  if (!pick->number.isEmpty())
                                      txtSecond->setText(Utility::englishToPersianDigit(pick->number));
                                  return true;
                              });
    }
    void btnClicked(Button* sender) override {
        switch (sender->tag()) {
            case 2:
                // Takes the keyboard from whichever field has it; the test checks both fields lose
                // first responder.
                dismissKeyboard();
                break;
            case 3:
                // The factory runs only when child is null. Its frame is set to the form's bounds,
                // as the test checks after each opening.
                openChild(child, [this](QObject* parent) -> ViewController* {
                    ++childrenMade;
                    return new ChildScreen(parent);
                });
                break;
            case 5:
                favoriteAccount(true, 1, QString());
                break;
            case 6:
                message(QStringLiteral("a notice"));
                break;
            default:
                break;
        }
    }
};

// The favourites picker as another area would register it: one row that
// hands back its number, and a back button that hands back nothing.
class FakeFavoritesPicker : public FeatureViewController {
public:
    explicit FakeFavoritesPicker(QObject* parent) : FeatureViewController(parent) {}
    QString number;
    QString name;
    // Set by any button, the row or back, and cleared by the registry's take callback. This is how
    // the form tells a return from favourites from any other return.
    bool backFromFavoritesAccount = false;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        // Tag 0 is the back button here, matching the account picker's back tag the tests tap.
        createReceiptBackButton(270, 0);
        // Tag 7 is the single row; only it fills number and name before closing.
        createPickerButton(100, 100, 7);
    }
    void btnClicked(Button* sender) override {
        if (sender->tag() == 7) {
            number = QStringLiteral("0100200300");
            name = QStringLiteral("Sara");
        }
        // Set for back too, so a back without a pick still counts as a return from favourites and
        // the form keeps its fields.
        backFromFavoritesAccount = true;
        back();
    }
};

// A receipt whose record is read whole or not, as the test says.
class WholeOrNotReceipt : public FeatureReceiptViewController {
public:
    bool whole = true;
    // With false, one alert is recorded with the frame's system title and its not-read-whole text;
    // with true, none is recorded.
    void setData() override { alertUnlessReadWhole(whole); }
};

// A form whose fields carry rules: the frame holds every edit to them.
class EntryRuleForm : public FeatureViewController {
public:
    // Rule Digits with 10: pastes of 11 digits are refused whole, and keys past 10 are dropped.
    TextField* txtNumber = nullptr;
    // Rule Amount with 12: digits are grouped by thousands with commas, e.g. "1234567" shows as
    // "۱,۲۳۴,۵۶۷".
    TextField* txtAmount = nullptr;
    // Rule Date with 6: "030101" shows as "۰۳/۰۱/۰۱"; more than six digits are refused.
    TextField* txtDate = nullptr;
    // Rule Text with 8: letters are kept as typed, and the result may hold eight characters at
    // most.
    TextField* txtName = nullptr;
    // Rule Digits with 19, narrowed by acceptsEntry for numbers beginning 601947.
    TextField* txtCard = nullptr;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        txtNumber = createDigitField(19, 100, 150, 22);
        txtAmount = createDigitField(19, 130, 150, 22);
        txtDate = createDigitField(19, 160, 150, 22);
        txtName = createDigitField(19, 190, 150, 22);
        // Without the default keyboard this digit field could not take the letters its text rule
        // allows.
        txtName->setKeyboardType(KeyboardType::Default);
        txtCard = createDigitField(19, 220, 150, 22);
        setEntryRule(txtNumber, {EntryRule::Kind::Digits, 10, 10});
        setEntryRule(txtAmount, {EntryRule::Kind::Amount, 12});
        setEntryRule(txtDate, {EntryRule::Kind::Date, 6, 6});
        setEntryRule(txtName, {EntryRule::Kind::Text, 8});
        setEntryRule(txtCard, {EntryRule::Kind::Digits, 19});
    }
    // The screen's own rule on top: a number beginning 601947 has 16 digits at most.
    bool acceptsEntry(TextField* field, const QString& composed) const override {
        // Called with the text the edit would leave, so a paste is judged on the whole result.
        // "60194712345678901" has 17 digits and is refused, while a 19-digit number with another
        // prefix passes.
        return field != txtCard || !composed.startsWith(QStringLiteral("601947")) || composed.size() <= 16;
    }
};

// A form whose request could not be built.
class UnbuiltForm : public FeatureViewController {
public:
    // The field the test types "12345" into and expects to find unchanged after the refused build.
    TextField* txtValue = nullptr;
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        txtValue = createDigitField(19, 135, 117, 22);
        createBackSendRow(33, 201, 1, 2);
    }
    void viewWillAppear(bool animated) override {
        FeatureViewController::viewWillAppear(animated);
        // The text survives a return only when keepFormOnReturn or ValidationError is set. After
        // the refused build the test finds it kept, so one of them is set by then.
        if (!Globals::keepFormOnReturn() && !ValidationError()) txtValue->setText(QString());
        // Both flags are spent here, so any later appearance empties the field unless something
        // sets them again.
        Globals::setKeepFormOnReturn(false);
        setValidationError(false);
    }
    void btnClicked(Button* sender) override {
        // Tag 1 pops the form; tag 2 below hands the built request to Progress.
        if (sender->tag() == 1) back();
        // One digit too many for the card field: the builder refuses it.
        if (sender->tag() == 2)
            Progress({62, QString(),
                      GenerateMessage::getSecondaryAccountList(QString(20, QLatin1Char('1')), 0,
                                                               QStringLiteral("0"), userPass())});
    }
};

// Fixture for the tests that build their own ScreenDriver and NavigationController instead of
// going through the main menu.
class FeatureFrameTest : public FeatureScreenTest {};

// What a worker saw, written on the send thread, read after the overlay is gone.
struct WorkerOutcome {
    // Whether the quiet bank-name lookup was taken by the gateway.
    bool lookupTaken = false;
    // Globals::pendingMessage read right after the quiet lookup; it should still be the notice set
    // before the tap.
    QString noticeAfterLookup;
    // Read from BankDAO between the two sends. It is non-empty only if the lookup's reply was
    // stored before the second request went out.
    QString bankNameBeforeSecondSend;
    // Whether the balance request was taken.
    bool balanceTaken = false;
};

// A form that sends two requests from one worker, as a form that looks a
// bank name up before its own request does: the lookup quietly, then the
// request. Its send button is tag 2; it is the menu of main-menu entry 3.
class TwoSendForm : public FeatureViewController {
public:
    // Shared with the worker lambda by copy, so the worker writes to an object that outlives the
    // form closing. The test swaps in a fresh one before each case.
    std::shared_ptr<WorkerOutcome> outcome = std::make_shared<WorkerOutcome>();
    void viewDidLoad() override {
        FeatureViewController::viewDidLoad();
        // Tag 1 goes back and tag 2 starts the two sends.
        createBackSendRow(33, 201, 1, 2);
    }
    void btnClicked(Button* sender) override {
        if (sender->tag() == 1) back();
        if (sender->tag() != 2) return;
        // Built on the main thread; the worker gets values only.
        const Request lookup{252, QString(), GenerateMessage::getBankName(QStringLiteral("17"), userPass())};
        // A second request with a different shape: code 2, the built message in the second slot,
        // and an empty third.
        const Request balance{
            2, GenerateMessage::getAccountBalance(QStringLiteral("0100200300"), userPass(), 1), {}};
        ProgressWork([this, lookup, balance, out = outcome] {
            // Quiet mode: whatever the result, Globals::pendingMessage stays as it was, as
            // noticeAfterLookup shows in every case.
            out->lookupTaken = bool(sendOnWorker(lookup, SendMode::Quiet));
            // Read on the worker, after the first send returns and before the second starts.
            out->noticeAfterLookup = Globals::pendingMessage();
            // Checks that the lookup's reply was handled before the balance request is sent; empty
            // here would mean the order broke.
            out->bankNameBeforeSecondSend = BankDAO().getBankNameByCode(QStringLiteral("17"));
            // Not quiet: a failure here may replace the pending notice and, for a dropped
            // connection, records one alert.
            out->balanceTaken = bool(sendOnWorker(balance));
            // Reached in every case, so the form always closes and the main menu under it shows
            // the waiting notice.
            closeOnMain();
        });
    }
};

// Opens UnbuiltForm from the main menu's transfer entry, so the test exercises the real path from
// the menu.
class UnbuiltFormTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        FeatureRegistry::registerMenu(
            MainViewController::kTransfer,
            {QStringLiteral("UnbuiltForm"), [this](QObject* parent) -> ViewController* {
                 // Stored in form_ before it is returned, so the test can reach the instance the
                 // menu made.
                 form_ = new UnbuiltForm;
                 form_->setParent(parent);
                 return form_;
             }});
    }
    // Becomes null if the form is destroyed, which the ASSERT_TRUE(form_) checks rely on.
    QPointer<UnbuiltForm> form_;
};

// Same wiring as UnbuiltFormTest, but the transfer entry opens TwoSendForm.
class FeatureFrameSendTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        FeatureRegistry::registerMenu(
            MainViewController::kTransfer,
            {QStringLiteral("TwoSendForm"), [this](QObject* parent) -> ViewController* {
                 form_ = new TwoSendForm;
                 form_->setParent(parent);
                 return form_;
             }});
    }
    // Reached after tapMainMenu, and the test swaps its outcome before each send.
    QPointer<TwoSendForm> form_;
};

}  // namespace

// Checks digit entry on a real form, then the static digitEntry filter case by case.
TEST_F(FeatureFrameTest, DigitEntryAppendsInPersianUpToTheLimit) {
    ScreenDriver driver;
    auto* form = new NumberForm;
    driver.show(new NavigationController(form));
    // ASCII digits typed are stored as Persian digits.
    driver.type(form->txtCode, QStringLiteral("12"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲"));
    // Persian digits typed are taken as they are; letters are not digits.
    driver.type(form->txtCode, QStringLiteral("x۳"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳"));
    driver.type(form->txtCode, QStringLiteral("45"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳۴"));  // four at most
    driver.backspace(form->txtCode);
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳"));
    // Appended at the end, wherever the caret stands.
    form->txtCode->setCursorPosition(0);
    driver.type(form->txtCode, QStringLiteral("9"));
    EXPECT_EQ(form->txtCode->text(), QStringLiteral("۱۲۳۹"));

    // One call to digitEntry: text before, replacement typed, limit, expected answer and expected
    // text.
    struct Case {
        QString before;
        QString typed;
        int limit;
        // False for every case that types something, even the refused "4" at the limit, since the
        // filter wrote the field itself. True only for the empty replacement, which it leaves
        // alone.
        bool applied;  // what the filter answers
        QString after;
    };
    // {"12","3",-1} shows the whole field is rewritten in Persian digits, not just the new one.
    // {"۱","a",-1} shows a letter is dropped.
    const Case cases[] = {
        {"", "7", 3, false, "۷"},    {"۱۲", "3", 3, false, "۱۲۳"},  {"۱۲۳", "4", 3, false, "۱۲۳"},
        {"۱۲۳", "", 3, true, "۱۲۳"}, {"12", "3", -1, false, "۱۲۳"}, {"۱", "a", -1, false, "۱"},
    };
    TextField field;
    for (const Case& c : cases) {
        field.setText(c.before);
        // An empty TextRange, so each case appends at the end.
        EXPECT_EQ(FeatureViewController::digitEntry(&field, TextRange{}, c.typed, c.limit), c.applied)
            << c.typed.toStdString();
        EXPECT_EQ(field.text(), c.after) << c.before.toStdString() << "+" << c.typed.toStdString();
    }
}

// Checks the number variant: a pick fills the field, help keeps it, the picker's back empties it,
// and a failed check only shows its message.
TEST_F(FeatureFrameTest, NumberVariantTakesThePickOrEmptiesTheField) {
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0100200300")));
    // Account type 2 with a padded number, so the test can see both the short title and the
    // padding restored.
    ASSERT_TRUE(AccountListDAO::insertAccount(2, QStringLiteral("0000000042")));
    ScreenDriver driver;
    auto* form = new NumberForm;
    driver.show(new NavigationController(form));

    EXPECT_TRUE(driver.tapTag(3));
    driver.settle();
    // The picker titles accounts without leading zeros, so "0000000042" is found as "۴۲".
    EXPECT_TRUE(driver.tapText(QStringLiteral("۴۲")));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), form);
    EXPECT_EQ(form->txtAccount->text(), QStringLiteral("۴۲"));
    // The picked account's type goes into the field's tag.
    EXPECT_EQ(form->txtAccount->tag(), 2);
    // Pads the field's digits back to ten in ASCII: "۴۲" gives "0000000042".
    EXPECT_EQ(FeatureViewController::fieldDigits(form->txtAccount, 10), QStringLiteral("0000000042"));
    EXPECT_EQ(FeatureViewController::fieldAccountType(form->txtAccount), 2);
    // The pick is spent once taken, so a later appearance cannot take it again.
    EXPECT_TRUE(form->accountListViewController()->accountNumber().isEmpty());
    EXPECT_EQ(form->accountListViewController()->accType(), -1);
    driver.savePng(QStringLiteral("shellC_frame_form_with_pick"));

    // Help and back: the form keeps its field.
    EXPECT_TRUE(driver.tapTag(-2));
    driver.settle();
    ASSERT_NE(qobject_cast<HelpViewController*>(nav(driver)->topViewController()), nullptr);
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(form->txtAccount->text(), QStringLiteral("۴۲"));

    // Leaving the picker with its back button: the field is emptied.
    EXPECT_TRUE(driver.tapTag(3));
    driver.settle();
    // Tag 0 is the picker's own back button.
    EXPECT_TRUE(driver.tapTag(0));
    driver.settle();
    EXPECT_TRUE(form->txtAccount->text().isEmpty());
    // The default rule's empty tag is -1, and fieldAccountType then gives 0.
    EXPECT_EQ(form->txtAccount->tag(), -1);
    EXPECT_EQ(FeatureViewController::fieldAccountType(form->txtAccount), 0);
    EXPECT_FALSE(Globals::keepFormOnReturn());

    // A failed check: its message, nothing else.
    EXPECT_TRUE(driver.tapTag(2));
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("check failed"));
}

// Checks the flag variant: the destination flag picks the field, and the other field's account is
// left out of the list.
TEST_F(FeatureFrameTest, FlagVariantFillsTheFieldTheDestinationNames) {
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0100200300")));
    ASSERT_TRUE(AccountListDAO::insertAccount(4, QStringLiteral("0400500600")));
    ScreenDriver driver;
    auto* form = new FlagForm;
    driver.show(new NavigationController(form));

    // Destination false fills txtFrom.
    form->getAccountList(26, false, QString());
    driver.settle();
    EXPECT_TRUE(driver.tapText(QStringLiteral("۱۰۰۲۰۰۳۰۰")));
    driver.settle();
    // Destination true, leaving out the account already in txtFrom.
    form->getAccountList(26, true, QStringLiteral("0100200300"));
    driver.settle();
    // The other field's account is left out.
    QStringList titles;
    // Collects the picker's button titles to show that only account 4 remains.
    for (View* v : form->accountListViewController()->subViews())
        if (auto* b = qobject_cast<Button*>(v)) titles.append(b->currentTitle());
    EXPECT_EQ(titles, QStringList{QStringLiteral("۴۰۰۵۰۰۶۰۰")});
    EXPECT_TRUE(driver.tapText(QStringLiteral("۴۰۰۵۰۰۶۰۰")));
    driver.settle();
    EXPECT_EQ(form->txtFrom->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFrom->tag(), 1);
    EXPECT_EQ(form->txtTo->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    EXPECT_EQ(form->txtTo->tag(), 4);
    // After a pick, the picker is not marked as left by its back button.
    EXPECT_FALSE(form->accountListViewController()->backFromAccountList());

    // Leaving the picker by its back button keeps both fields.
    form->getAccountList(26, false, QString());
    driver.settle();
    EXPECT_TRUE(driver.tapTag(0));
    driver.settle();
    EXPECT_EQ(form->txtFrom->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtTo->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));

    // Any other showing (here a notice and back) empties them.
    form->message(QStringLiteral("x"));
    driver.settle();
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_TRUE(form->txtFrom->text().isEmpty());
    EXPECT_EQ(form->txtTo->tag(), -1);
}

// Checks that a held reply of code 65 is handed to its confirmation once, reused on the next held
// reply, and reported when the record is not read whole.
TEST_F(FeatureFrameTest, APanelHandsAHeldReplyToItsConfirmationOnce) {
    QList<QPointer<TestConfirm>> made;
    // The registration carries a name, a factory, and an apply callback that passes the held
    // command in before parsing.
    FeatureRegistry::registerConfirm({65}, {QStringLiteral("TestConfirm"),
                                            [&made](QObject* parent) -> ViewController* {
                                                auto* c = new TestConfirm(parent);
                                                made.append(c);
                                                return c;
                                            },
                                            [](ViewController* screen, const QString& command, int) {
                                                if (auto* c = dynamic_cast<TestConfirm*>(screen))
                                                    c->setInputCommand(command);
                                            }});
    // Held before the panel exists, so the panel finds it on its first appearance.
    Globals::setPendingReply(QStringLiteral("41101234567890"), 65);
    Globals::setPendingMessage(QStringLiteral("waiting notice"));
    ScreenDriver driver;
    auto* panel = new TestPanel;
    driver.show(new NavigationController(panel));

    // The notice first, the confirmation on top of it.
    const QList<ViewController*> stack = nav(driver)->viewControllers();
    // Panel, then the waiting notice, then the confirmation on top: three screens.
    ASSERT_EQ(stack.size(), 3);
    EXPECT_NE(qobject_cast<MessageViewController*>(stack.at(1)), nullptr);
    ASSERT_EQ(made.size(), 1);
    TestConfirm* confirm = made.first();
    EXPECT_EQ(stack.at(2), confirm);
    EXPECT_EQ(confirm->parsed, QStringList{QStringLiteral("41101234567890")});
    // The held command is spent by the hand-over, but its code stays at 65.
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    EXPECT_EQ(Globals::pendingCommandType(), 65);
    EXPECT_TRUE(confirm->checkRecordReadWhole());

    // Back from help: the last parse stays, nothing parsed again.
    EXPECT_TRUE(driver.tapTag(-2));
    driver.settle();
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(confirm->parsed.size(), 1);

    // The next held reply reopens the kept confirmation; a record not read
    // whole sends nothing and says why.
    Globals::setPendingReply(QStringLiteral("41"), 65);
    confirm->whole = false;
    // Pops the confirmation, uncovering the notice that still lies under it.
    confirm->back();
    driver.settle();
    // Leaving the notice brings the panel back, which finds the new held reply and pushes the same
    // confirmation again.
    EXPECT_TRUE(driver.tapTag(1));  // leave the notice
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), confirm);
    EXPECT_EQ(made.size(), 1);  // made once, kept
    EXPECT_FALSE(confirm->recordReadWhole());
    // checkRecordReadWhole answers false for the second parse, and the frame then shows its notice
    // over the confirmation.
    EXPECT_FALSE(confirm->checkRecordReadWhole());
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("خطا در استخراج اطلاعات"));
}

// Runs each way of leaving and returning under both rules and both variants, 2 × 2 × 6 = 24 runs,
// each on a fresh form.
TEST_F(FeatureFrameTest, TakeBackFollowsTheFormsRule) {
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0100200300")));
    // The frame's rule, and the rule of the transfer and Paya forms.
    const FeatureViewController::TakeBackRule frameRule;
    FeatureViewController::TakeBackRule transferRule;
    // Emptied fields get tag 0 and the picker's account type is reset to 0 after a pick.
    transferRule.emptyTag = 0;
    transferRule.resetAccType = 0;
    // The picker's Destination goes back to false after the return.
    transferRule.resetDestination = true;
    // These two keep the typed text on return from the validation notice or the empty favourites
    // message, and spend the matching flag.
    transferRule.keepOnValidationError = true;
    transferRule.keepOnFavoritesMessage = true;

    enum class Way { Help, Validation, EmptyFavourites, Notice, Pick, PickerBack };
    struct Case {
        const char* name;
        Way way;
        bool keptByFrame;     // the field keeps "۱۲" under the frame's rule (number / flag variant)
        bool keptByTransfer;  // ... under the transfer rule
    };
    const Case cases[] = {
        {"help", Way::Help, true, true},
        {"validation", Way::Validation, false, true},
        {"empty favourites", Way::EmptyFavourites, false, true},
        {"notice", Way::Notice, false, false},
        {"pick", Way::Pick, false, false},  // the pick replaces the typed text
        {"picker back", Way::PickerBack, false, false},
    };
    for (const bool flag : {false, true}) {
        for (const bool transfer : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (flag ? " flag" : " number") +
                             (transfer ? " transfer rule" : " frame rule"));
                // Clears the flags and held values of the previous run, so one case cannot leak
                // into the next.
                Globals::reset();
                ScreenDriver driver;
                auto* form = new RuleForm;
                form->rule = transfer ? transferRule : frameRule;
                form->flagVariant = flag;
                driver.show(new NavigationController(form));
                driver.type(form->txtAccount, QStringLiteral("12"));
                ASSERT_EQ(form->txtAccount->text(), QStringLiteral("۱۲"));

                switch (c.way) {
                    case Way::Help:
                        ASSERT_TRUE(driver.tapTag(-2));
                        break;
                    case Way::Validation:
                        ASSERT_TRUE(driver.tapTag(2));
                        break;
                    case Way::EmptyFavourites:
                        ASSERT_TRUE(driver.tapTag(4));
                        break;
                    case Way::Notice:
                        ASSERT_TRUE(driver.tapTag(5));
                        break;
                    case Way::Pick:
                    case Way::PickerBack:
                        ASSERT_TRUE(driver.tapTag(3));
                        break;
                }
                driver.settle();
                // Each way must have covered the form before the return is tested.
                ASSERT_NE(nav(driver)->topViewController(), form);
                if (c.way == Way::Pick)
                    ASSERT_TRUE(driver.tapText(QStringLiteral("۱۰۰۲۰۰۳۰۰")));
                else
                    ASSERT_TRUE(driver.tapTag(c.way == Way::PickerBack ? 0 : 1));
                driver.settle();
                ASSERT_EQ(nav(driver)->topViewController(), form);

                const FeatureViewController::TakeBackRule& rule = form->rule;
                bool kept = transfer ? c.keptByTransfer : c.keptByFrame;
                // Under either rule, the flag variant keeps its fields when the picker is left by
                // its back button; the number variant empties them.
                if (c.way == Way::PickerBack && flag) kept = true;  // the flag variant keeps its fields
                if (c.way == Way::Pick) {
                    EXPECT_EQ(form->txtAccount->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
                    EXPECT_EQ(form->txtAccount->tag(), 1);
                } else if (kept) {
                    EXPECT_EQ(form->txtAccount->text(), QStringLiteral("۱۲"));
                } else {
                    EXPECT_TRUE(form->txtAccount->text().isEmpty());
                    // The empty tag is -1 under the frame rule and 0 under the transfer rule.
                    EXPECT_EQ(form->txtAccount->tag(), rule.emptyTag);
                }
                // Null when the picker was never opened in this run, so its checks are skipped.
                if (AccountListViewController* picker = form->accountListViewController()) {
                    EXPECT_TRUE(picker->accountNumber().isEmpty());
                    if (c.way == Way::Pick) {
                        EXPECT_EQ(picker->accType(), rule.resetAccType);
                    }
                    // Opened for the destination: the rule says whether it goes back to NO.
                    if (flag || c.way == Way::Pick) {
                        // Opened as destination, so Destination stays true under the frame rule
                        // and goes back to false under the transfer rule.
                        EXPECT_EQ(picker->Destination(), !rule.resetDestination);
                    }
                }
                // The flags a rule names are spent; others stay as the screens left them.
                EXPECT_EQ(form->ValidationError(), c.way == Way::Validation && !rule.keepOnValidationError);
                EXPECT_EQ(Globals::favoritesMessageShown(),
                          c.way == Way::EmptyFavourites && !rule.keepOnFavoritesMessage);
                EXPECT_FALSE(Globals::keepFormOnReturn());
            }
        }
    }
}

// Checks opening a screen registered by another area: inert before registration, then made once
// and reused, with its value reset on each opening.
TEST_F(FeatureFrameTest, AScreenOfAnotherAreaOpensByItsName) {
    ScreenDriver driver;
    auto* opener = new NamedOpener;
    driver.show(new NavigationController(opener));

    // Nobody registered the name: the row stays inert.
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_FALSE(opener->opened);
    EXPECT_EQ(nav(driver)->topViewController(), opener);
    // With nothing registered, the result lookup gives an invalid QVariant rather than an empty
    // string.
    EXPECT_FALSE(FeatureViewController::registeredScreenResult(opener->chooser, opener->name,
                                                               QStringLiteral("chargeType"))
                     .isValid());

    QList<QPointer<NamedChooser>> made;
    // Factory, apply callback for the handed-over map, and result callback for a key.
    FeatureRegistry::registerScreen(
        opener->name, {[&made](QObject* parent) -> ViewController* {
                           auto* c = new NamedChooser(parent);
                           made.append(c);
                           return c;
                       },
                       [](ViewController* screen, const QVariantMap& args) {
                           auto* c = dynamic_cast<NamedChooser*>(screen);
                           c->opened.append(args);
                           if (args.contains(QStringLiteral("chargeType")))
                               c->chargeType = args.value(QStringLiteral("chargeType")).toString();
                       },
                       [](ViewController* screen, const QString& key) -> QVariant {
                           auto* c = dynamic_cast<NamedChooser*>(screen);
                           if (key == QLatin1String("chargeType")) return c->chargeType;
                           return {};
                       }});
    // Only the name registered here is listed, which also shows earlier tests leave no screen
    // registered.
    EXPECT_EQ(FeatureRegistry::screenNames(), QStringList{opener->name});

    // Two openings on the same opener, to check reuse and the reset of the value.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_TRUE(driver.tapTag(1));
        driver.settle();
        EXPECT_TRUE(opener->opened);
        ASSERT_EQ(made.size(), 1);  // made once, kept
        NamedChooser* chooser = made.first();
        EXPECT_EQ(opener->chooser.data(), chooser);
        EXPECT_EQ(nav(driver)->topViewController(), chooser);
        // Parented to the opener and laid over its bounds, like openChild's screens.
        EXPECT_EQ(chooser->parent(), opener);
        EXPECT_EQ(chooser->view()->frame(), opener->view()->bounds());
        ASSERT_EQ(chooser->opened.size(), opening);
        EXPECT_EQ(chooser->opened.last().value(QStringLiteral("ActivityMode")).toString(),
                  QStringLiteral("BANKPAYMENTCHARGETYPE"));
        // Each opening resets the value handed back.
        EXPECT_EQ(FeatureViewController::registeredScreenResult(opener->chooser, opener->name,
                                                                QStringLiteral("chargeType")),
                  QVariant(QString()));
        // The chooser sets "1" and pops itself, so the next lookup reads "1".
        EXPECT_TRUE(driver.tapTag(1));  // the chooser hands back "1" and closes
        driver.settle();
        EXPECT_EQ(nav(driver)->topViewController(), opener);
        EXPECT_EQ(FeatureViewController::registeredScreenResult(opener->chooser, opener->name,
                                                                QStringLiteral("chargeType")),
                  QVariant(QStringLiteral("1")));
        // A key the result callback does not know gives an invalid QVariant.
        EXPECT_FALSE(FeatureViewController::registeredScreenResult(opener->chooser, opener->name,
                                                                   QStringLiteral("nothing"))
                         .isValid());
    }
}

// Checks that one confirmation registered for two codes receives the held reply's own code.
TEST_F(FeatureFrameTest, AConfirmationServingTwoCodesLearnsWhichReplyItHolds) {
    struct Opened {
        QString command;
        int code;
    };
    QList<Opened> opened;
    int made = 0;
    // The apply callback gets the command and the code of the held reply. Here it only records
    // them, with no screen needed.
    FeatureRegistry::registerConfirm({99, 105},
                                     {QStringLiteral("SharedStep2"),
                                      [&made](QObject* parent) -> ViewController* {
                                          ++made;
                                          return new TestConfirm(parent);
                                      },
                                      [&opened](ViewController*, const QString& command, int code) {
                                          opened.append({command, code});
                                      }});
    for (const int code : {99, 105}) {
        SCOPED_TRACE(code);
        // One held reply per loop, with its code in the text so the two can be told apart.
        Globals::setPendingReply(QStringLiteral("held reply %1").arg(code), code);
        ScreenDriver driver;
        auto* panel = new OptionPanel;
        panel->codes = {99, 105};
        // A new panel with its own driver, so the registry's factory runs again for it.
        driver.show(new NavigationController(panel));
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.last().command, QStringLiteral("held reply %1").arg(code));
        EXPECT_EQ(opened.last().code, code);
        EXPECT_NE(dynamic_cast<TestConfirm*>(nav(driver)->topViewController()), nullptr);
    }
    EXPECT_EQ(opened.size(), 2);
    // One confirmation per panel, since each loop builds a new panel.
    EXPECT_EQ(made, 2);  // one per panel
}

// Checks that showsPendingMessage decides whether the panel shows the waiting notice, and that the
// column width goes through convertX.
TEST_F(FeatureFrameTest, APanelMayLeaveTheNoticeAndSetsItsColumnWidth) {
    struct Case {
        bool showsNotice;
        int width;
    };
    // 169 differs from the default 170, so the width is shown to come from the panel's field.
    for (const Case c : {Case{true, 170}, Case{false, 169}}) {
        SCOPED_TRACE(c.width);
        Globals::setPendingMessage(QStringLiteral("waiting notice"));
        ScreenDriver driver;
        auto* panel = new OptionPanel;
        panel->showsNotice = c.showsNotice;
        panel->width = c.width;
        driver.show(new NavigationController(panel));
        if (c.showsNotice) {
            auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->message(), QStringLiteral("waiting notice"));
            EXPECT_TRUE(driver.tapTag(1));
            driver.settle();
            // Closing the notice spends the pending message.
            EXPECT_TRUE(Globals::pendingMessage().isEmpty());
        } else {
            // The notice waits for the next screen that shows it.
            EXPECT_EQ(nav(driver)->topViewController(), panel);
            EXPECT_EQ(Globals::pendingMessage(), QStringLiteral("waiting notice"));
        }
        ASSERT_EQ(panel->column.size(), 2);
        for (Button* b : panel->column) {
            // Both rows use the panel's width after conversion, and row tags start at 1.
            EXPECT_EQ(b->frame().width(), ImageUtil::convertX(c.width));
            EXPECT_EQ(b->tag(), panel->column.indexOf(b) + 1);
        }
        driver.savePng(QStringLiteral("frame_panel_column_%1").arg(c.width));
    }
}

// Checks that one worker sends the lookup, then the request, in order; that the quiet lookup
// changes no notice and raises no alert; and that the form closes whatever happens.
TEST_F(FeatureFrameSendTest, OneWorkerSendsInOrderAndAQuietLookupLeavesNoTrace) {
    // The bank knows bank 17 by name.
    bank().addReply(252, QStringLiteral("*"),
                    QStringLiteral("FD0017") + QStringLiteral("2SO=RQ4") + QString(43, QLatin1Char('=')));
    // One gateway behaviour per case, with what the test expects from both sends.
    struct Case {
        const char* name;
        const char* fault;
        bool taken;           // both sends taken by the gateway
        bool noticeReplaced;  // the request's failure left its own notice
        // One for a dropped connection, which alerts for the balance request only; none for an
        // HTTP 500 or a normal answer.
        size_t alerts;        // the request's connection error only
    };
    const Case cases[] = {
        {"answered", "none", true, false, 0},
        {"http 500", "status:500", false, true, 0},
        {"dropped", "drop", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own fault and clears what the bank received before, so receivedOps
        // shows this case's sends only.
        bank().setFault(*demobank::FaultSetting::parse(QString::fromLatin1(c.fault)));
        bank().clearReceived();
        AlertPresenter::clearRecord();
        ASSERT_TRUE(tapMainMenu(MainViewController::kTransfer));
        ASSERT_TRUE(form_);
        ASSERT_EQ(top(), form_.data());
        // A fresh outcome, so values from an earlier case cannot pass for this one's.
        form_->outcome = std::make_shared<WorkerOutcome>();
        // Set before the tap, so the test can tell whether the request's failure replaced it.
        Globals::setPendingMessage(QStringLiteral("an earlier notice"));
        ASSERT_TRUE(driver().tapTag(2));
        ASSERT_TRUE(waitForSend());

        const WorkerOutcome& out = *form_->outcome;
        EXPECT_EQ(out.lookupTaken, c.taken);
        EXPECT_EQ(out.balanceTaken, c.taken);
        // The quiet lookup left the notice as it was, whatever happened to it.
        EXPECT_EQ(out.noticeAfterLookup, QStringLiteral("an earlier notice"));
        if (c.taken) {
            // Its reply was handled before the next request was built and sent.
            EXPECT_FALSE(out.bankNameBeforeSecondSend.isEmpty());
            // The lookup's code 252, then the balance's code 2, in that order.
            EXPECT_EQ(receivedOps(), (QList<int>{252, 2}));
        }
        // Only the request's own connection error is an alert.
        EXPECT_EQ(AlertPresenter::recorded().size(), c.alerts);
        // Each recorded alert must be dismissed before the notice underneath can be reached.
        EXPECT_EQ(dismissAlerts(), int(c.alerts));
        // The form closed in every case; the main menu under it shows the
        // notice that waits: the request's failure text, or the earlier one.
        auto* notice = topAs<MessageViewController>();
        ASSERT_NE(notice, nullptr);
        // Only the HTTP 500 case leaves the request's own failure text; the answered and dropped
        // cases leave the earlier notice.
        EXPECT_EQ(notice->message() != QStringLiteral("an earlier notice"), c.noticeReplaced);
        EXPECT_TRUE(driver().tapTag(1));
        driver().settle();
        EXPECT_EQ(top(), mainMenu());
        // The message button shows only when the request (not the lookup) was taken.
        EXPECT_EQ(mainMenu()->btnMessage()->isHidden(), !c.taken);
        // Resets the stored message setting to "NO", so one case's taken request does not affect
        // the next case's button check.
        Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey), QStringLiteral("NO"));
    }
}

// Checks that a plain button leaves the keyboard up, that dismissKeyboard takes it away, and that
// openChild reuses its child.
TEST_F(FeatureFrameTest, AFormClosesItsKeyboardAndKeepsItsChild) {
    ScreenDriver driver;
    auto* form = new KeyboardForm;
    driver.show(new NavigationController(form));
    // Typing gives txtSecond the keyboard.
    driver.type(form->txtSecond, QStringLiteral("5"));
    ASSERT_TRUE(form->txtSecond->isFirstResponder());
    // Tag 4 has no action in btnClicked, so the keyboard stays with txtSecond.
    ASSERT_TRUE(driver.tapTag(4));  // a button alone leaves the keyboard up
    EXPECT_TRUE(form->txtSecond->isFirstResponder());
    ASSERT_TRUE(driver.tapTag(2));
    EXPECT_FALSE(form->txtFirst->isFirstResponder());
    EXPECT_FALSE(form->txtSecond->isFirstResponder());

    // Two openings; childrenMade stays 1, and each return goes back to the form.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(driver.tapTag(3));
        driver.settle();
        ASSERT_TRUE(form->child);
        EXPECT_EQ(nav(driver)->topViewController(), form->child.data());
        EXPECT_EQ(form->child->view()->frame(), form->view()->bounds());
        EXPECT_EQ(form->childrenMade, 1);
        ASSERT_TRUE(driver.tapTag(1));
        driver.settle();
        EXPECT_EQ(nav(driver)->topViewController(), form);
    }
}

// Checks a favourites pick coming back through the registry into the second field, a back without
// a pick, and an ordinary return emptying both.
TEST_F(FeatureFrameTest, AFavouritesPickOfAnotherAreaComesBackThroughTheRegistry) {
    ASSERT_TRUE(
        FavoritesAccountsDAO().setFavoriteAccount({QStringLiteral("Sara"), QStringLiteral("0100200300"), 1}));
    QPointer<FakeFavoritesPicker> picker;
    // Factory, an open callback that does nothing here, and the take callback the form calls on
    // each appearance.
    FeatureRegistry::registerFavoritesPicker(
        {[&picker](QObject* parent) -> ViewController* { return picker = new FakeFavoritesPicker(parent); },
         [](ViewController*, bool, int, const QString&) {},
         [](ViewController* screen) -> std::optional<FeatureRegistry::FavoritesPick> {
             auto* p = dynamic_cast<FakeFavoritesPicker*>(screen);
             if (!p || !p->backFromFavoritesAccount) return std::nullopt;
             const FeatureRegistry::FavoritesPick pick{p->number, p->name};
             p->number.clear();
             p->name.clear();
             p->backFromFavoritesAccount = false;
             return pick;
         }});
    ScreenDriver driver;
    auto* form = new KeyboardForm;
    driver.show(new NavigationController(form));
    // The picker has not been made yet, so there is nothing to take.
    EXPECT_FALSE(form->takeFavoritesPick().has_value());  // never opened
    driver.type(form->txtFirst, QStringLiteral("12"));

    // A pick: into the second field; the first field stays; the picker is reset.
    ASSERT_TRUE(driver.tapTag(5));
    driver.settle();
    ASSERT_TRUE(picker);
    ASSERT_EQ(nav(driver)->topViewController(), picker.data());
    ASSERT_TRUE(driver.tapTag(7));
    driver.settle();
    // Persian digits with the leading zero kept, while the typed "۱۲" in the first field stays.
    EXPECT_EQ(form->txtSecond->text(), QStringLiteral("۰۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFirst->text(), QStringLiteral("۱۲"));
    EXPECT_TRUE(picker->number.isEmpty());
    EXPECT_FALSE(picker->backFromFavoritesAccount);

    // Back without a pick: the fields stay as they were.
    ASSERT_TRUE(driver.tapTag(5));
    driver.settle();
    // Back without a row: the pick's number is empty, so the callback keeps both fields as they
    // were.
    ASSERT_TRUE(driver.tapTag(0));
    driver.settle();
    EXPECT_EQ(form->txtSecond->text(), QStringLiteral("۰۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFirst->text(), QStringLiteral("۱۲"));

    // Any other return (here from a notice) empties both.
    ASSERT_TRUE(driver.tapTag(6));
    driver.settle();
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_TRUE(form->txtFirst->text().isEmpty());
    EXPECT_TRUE(form->txtSecond->text().isEmpty());
}

// Checks that a receipt raises one alert only when its record is not read whole.
TEST_F(FeatureFrameTest, AReceiptOfARecordNotReadWholeSaysSo) {
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole);
        AlertPresenter::clearRecord();
        ScreenDriver driver;
        auto* receipt = new WholeOrNotReceipt;
        receipt->whole = whole;
        driver.show(new NavigationController(receipt));
        // Read right after the receipt is shown, so only its own setData could have recorded
        // alerts.
        const auto alerts = AlertPresenter::recorded();
        if (whole) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].message, QStringLiteral("خطا در استخراج اطلاعات"));
            EXPECT_EQ(alerts[0].title, QStringLiteral("پیام سیستم"));
        }
    }
}

// Every edit is held to the text it would leave: a key, a paste, a paste over
// a selection. An edit whose result breaks the rule is refused whole.
TEST_F(FeatureFrameTest, AFieldRuleHoldsEveryEditToTheTextItWouldLeave) {
    // One form for all cases; each case empties its field before the edit, since the next case
    // starts from its own before text.
    ScreenDriver driver;
    auto* form = new EntryRuleForm;
    driver.show(new NavigationController(form));
    struct Case {
        const char* name;
        // A pointer to member, so the table can name the field before the form's fields exist.
        TextField* EntryRuleForm::*field;
        QString before;  // typed key by key first
        // Type, Paste, or a paste over part or all of the text, as editField applies it.
        Edit edit;
        QString input;
        QString after;
    };
    // "0200 3004" drops its one blank, while "0200  3004" with two blanks is refused whole.
    // Arabic-Indic digits become Persian. "1,000" after "5" is regrouped as "۵۱,۰۰۰".
    const Case cases[] = {
        {"digits typed", &EntryRuleForm::txtNumber, "", Edit::Type, "0200300400", "۰۲۰۰۳۰۰۴۰۰"},
        {"digits: a key past the limit", &EntryRuleForm::txtNumber, "0200300400", Edit::Type, "5",
         "۰۲۰۰۳۰۰۴۰۰"},
        {"digits: a paste that would pass the limit", &EntryRuleForm::txtNumber, "02", Edit::Paste,
         "0200300400", "۰۲"},
        {"digits: a paste one longer", &EntryRuleForm::txtNumber, "", Edit::Paste, "02003004001", ""},
        {"digits: a paste that fits", &EntryRuleForm::txtNumber, "", Edit::Paste, "0200300400", "۰۲۰۰۳۰۰۴۰۰"},
        // A paste over a selection replaces it: the result is what the field holds.
        {"digits: a paste over a selection", &EntryRuleForm::txtNumber, "1234", Edit::PasteOverLast2, "56",
         "۱۲۵۶"},
        {"digits: Persian digits", &EntryRuleForm::txtNumber, "", Edit::Type, "۰۱۲۳", "۰۱۲۳"},
        {"digits: letters pasted", &EntryRuleForm::txtNumber, "12", Edit::Paste, "12ab", "۱۲"},
        {"digits: two blanks pasted", &EntryRuleForm::txtNumber, "", Edit::Paste, "0200  3004", ""},
        {"digits: groups with a blank pasted", &EntryRuleForm::txtNumber, "", Edit::Paste, "0200 3004",
         "۰۲۰۰۳۰۰۴"},
        {"digits: Arabic-Indic digits pasted", &EntryRuleForm::txtNumber, "1", Edit::Paste, "\u0661\u0662",
         "۱۱۲"},
        {"amount typed", &EntryRuleForm::txtAmount, "", Edit::Type, "1234567", "۱,۲۳۴,۵۶۷"},
        {"amount: a paste past 12 digits", &EntryRuleForm::txtAmount, "123", Edit::Paste, "1234567890",
         "۱۲۳"},
        {"amount: a 17-digit paste", &EntryRuleForm::txtAmount, "", Edit::Paste, "12345678901234567", ""},
        {"amount: a 12-digit paste", &EntryRuleForm::txtAmount, "", Edit::Paste, "123456789012",
         "۱۲۳,۴۵۶,۷۸۹,۰۱۲"},
        {"amount: letters", &EntryRuleForm::txtAmount, "5", Edit::Paste, "1a0", "۵"},
        {"amount: grouped as written", &EntryRuleForm::txtAmount, "5", Edit::Paste, "1,000", "۵۱,۰۰۰"},
        {"date typed", &EntryRuleForm::txtDate, "", Edit::Type, "030101", "۰۳/۰۱/۰۱"},
        {"date: a paste past six digits", &EntryRuleForm::txtDate, "03", Edit::Paste, "01012", "۰۳"},
        {"date: a paste that fits", &EntryRuleForm::txtDate, "", Edit::Paste, "030101", "۰۳/۰۱/۰۱"},
        {"text typed", &EntryRuleForm::txtName, "", Edit::Type, "abc", "abc"},
        {"text: a paste past 8", &EntryRuleForm::txtName, "abc", Edit::Paste, "defghi", "abc"},
        {"text: a paste over all of it", &EntryRuleForm::txtName, "abcdefgh", Edit::PasteOverAll, "xyz",
         "xyz"},
        {"text: a paste over a selection", &EntryRuleForm::txtName, "abcdefgh", Edit::PasteOverLast2, "xy",
         "abcdefxy"},
        {"screen's rule: 16 digits after 601947", &EntryRuleForm::txtCard, "", Edit::Paste,
         "60194712345678901", ""},
        {"screen's rule: another card of 19", &EntryRuleForm::txtCard, "", Edit::Paste, "6037991234567890123",
         "۶۰۳۷۹۹۱۲۳۴۵۶۷۸۹۰۱۲۳"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the named field from this form.
        TextField* field = form->*(c.field);
        // Stops the case if editField fails an assertion of its own, such as being unable to type
        // the before text.
        ASSERT_NO_FATAL_FAILURE(editField(driver, field, c.before, c.edit, c.input));
        EXPECT_EQ(field->text(), c.after);
    }
}

// A request its builder refused never leaves: the customer reads why, and the
// form keeps what was typed.
TEST_F(UnbuiltFormTest, ARefusedBuildKeepsTheFormAndSendsNothing) {
    ASSERT_TRUE(tapMainMenu(MainViewController::kTransfer));
    ASSERT_TRUE(form_);
    // type returns false when the field could not be typed into, which would make the rest
    // meaningless.
    ASSERT_TRUE(driver().type(form_->txtValue, QStringLiteral("12345")));
    // Cleared just before the send, so an empty received list shows this tap sent nothing.
    bank().clearReceived();
    ASSERT_TRUE(driver().tapTag(2));
    driver().settle();
    auto* notice = topAs<MessageViewController>();
    ASSERT_NE(notice, nullptr);
    // The frame's own text for a request that could not be built.
    EXPECT_EQ(notice->message(), FeatureViewController::notBuiltText());
    EXPECT_TRUE(driver().tapTag(1));
    driver().settle();
    EXPECT_EQ(top(), form_.data());
    // The typed digits are still in the field after returning from the notice.
    EXPECT_EQ(form_->txtValue->text(), QStringLiteral("۱۲۳۴۵"));
    // Nothing reached the bank.
    EXPECT_TRUE(bank().received().isEmpty());
}
