/*
 * Gives feature screens their shared behaviour: widgets built through ImageUtil and added to the
 * view, child screens made lazily from a factory or a FeatureRegistry entry, digit entry for
 * number-pad fields, taking back an account or favourites pick into form fields, and sending a
 * built request through the GPRS gateway under a progress overlay. A pick goes from
 * takePickedAccount or takeClosedAccountPick to showAccountPick, which records the field in
 * accountFields_; a later edit then reaches entryEdited through shouldChangeCharactersInRange and
 * resets the field's tag to 0. Sending checks the request with checkBuilt on the main thread, then
 * runs sendAndClose on the overlay's worker, which sends the close and the not-built notice
 * through onMain.
 */
#include "shell/FeatureViewController.h"

#include <algorithm>

#include "messaging/GPRS.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/AmountEntry.h"
#include "shell/FeatureRegistry.h"
#include "shell/ShellTexts.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"
#include "uikit/Palette.h"
#include "util/Utility.h"

FeatureViewController::FeatureViewController(QObject* parent) : BaseViewController(parent) {}

FeatureViewController::~FeatureViewController() = default;

// The base action ignores every button; each helper below wires its buttons here, and screens
// override it to switch on the tag.
void FeatureViewController::btnClicked(Button* sender) {
    Q_UNUSED(sender);
}

// ---- Layout pieces ---------------------------------------------------------------------

ImageView* FeatureViewController::addBackground(int width, int height, const QString& imageName) {
    ImageView* background = ImageUtil::createBackground(width, height, imageName);
    view()->addSubview(background);
    return background;
}

QList<Button*> FeatureViewController::createBackSendRow(int left, int top, int backTag, int sendTag) {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        left, top, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_send_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_send_down.png")});
    // Tags are paired with the buttons by position: the first button made gets backTag and the
    // second gets sendTag.
    const int tags[] = {backTag, sendTag};
    for (int i = 0; i < row.size(); ++i) {
        row.at(i)->setTag(tags[i]);
        row.at(i)->addTarget(this, &FeatureViewController::btnClicked);
        view()->addSubview(row.at(i));
    }
    return row;
}

Button* FeatureViewController::createReceiptBackButton(int top, int tag) {
    // Builds a one-button vertical column at x 75 and keeps its only button.
    Button* back =
        ImageUtil::createVerticalButtons(75, top, 1, 82, 23, {QStringLiteral("button_back_up.png")},
                                         {QStringLiteral("button_back_down.png")})
            .at(0);
    back->setTag(tag);
    back->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(back);
    return back;
}

Button* FeatureViewController::createPickerButton(int left, int top, int tag) {
    Button* picker = ImageUtil::createButton(left, top, 18, 18, QStringLiteral("button_search_up.png"),
                                             QStringLiteral("button_search_down.png"));
    picker->setTag(tag);
    picker->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(picker);
    return picker;
}

TextField* FeatureViewController::createDigitField(int left, int top, int width, int height) {
    TextField* field = ImageUtil::createNumeralTextField(left, top, width, height);
    // With the screen as delegate, the field's edits pass through shouldChangeCharactersInRange
    // below.
    field->setDelegate(this);
    view()->addSubview(field);
    return field;
}

Label* FeatureViewController::createFrameLabel(int left, int top, int width, int height, int fontSize,
                                               const QColor& color, qint64 alignment) {
    Label* label = ImageUtil::createLabel(left, top, width, height, fontSize,
                                          QString::fromLatin1(Palette::kLabelFontName), Palette::clear(),
                                          color, alignment, QString());
    view()->addSubview(label);
    return label;
}

void FeatureViewController::openChild(QPointer<ViewController>& child,
                                      const std::function<ViewController*(QObject* parent)>& make) {
    // The child is made only while the QPointer is null, which means on first use or after the
    // child was destroyed, since QPointer clears itself then. A null factory, or one that returns
    // nullptr, pushes nothing. Later calls push the same instance again without resizing it.
    if (!child) {
        child = make ? make(this) : nullptr;
        if (!child) return;
        child->view()->setFrame(view()->bounds());
    }
    presentModalViewController(child.data(), true);
}

// ---- Screens of other feature areas --------------------------------------------------

bool FeatureViewController::openRegisteredScreen(QPointer<ViewController>& kept, const QString& name,
                                                 const QVariantMap& args) {
    // The registry is read on every call, so the current open callback is used. A missing name or
    // an entry without make answers false, even when a screen is already kept.
    const std::optional<FeatureRegistry::Screen> screen = FeatureRegistry::screen(name);
    if (!screen || !screen->make) return false;
    if (!kept) {
        kept = screen->make(this);
        if (!kept) return false;
        kept->view()->setFrame(view()->bounds());
    }
    // open runs before every push, not only the first, so each opening hands over fresh args. An
    // entry without open pushes the screen as it is.
    if (screen->open) screen->open(kept.data(), args);
    presentModalViewController(kept.data(), true);
    return true;
}

QVariant FeatureViewController::registeredScreenResult(const QPointer<ViewController>& kept,
                                                       const QString& name, const QString& key) {
    // A screen never made, or since destroyed, answers an invalid QVariant without consulting the
    // registry.
    if (!kept) return {};
    const std::optional<FeatureRegistry::Screen> screen = FeatureRegistry::screen(name);
    if (!screen || !screen->result) return {};
    return screen->result(kept.data(), key);
}

// ---- Digit entry -------------------------------------------------------------------------

bool FeatureViewController::digitEntry(TextField* field, TextRange range, const QString& replacement,
                                       int limit) {
    // An empty replacement is a deletion, and the field is left to apply it itself.
    if (replacement.isEmpty()) return true;
    if (!field) return false;
    // The frame's own digit rule, so a field without a declared rule takes an
    // edit as every digit field does.
    const std::optional<QString> composed =
        composedEntry(field, range, replacement, {EntryRule::Kind::Digits, limit});
    // On success the field is rewritten directly, e.g. a composed "125" is shown as "۱۲۵". False
    // is returned either way, so the field does not apply the replacement a second time.
    if (composed)
        field->setText(Utility::englishToPersianDigit(*composed));
    else
        field->refuseEdit();
    return false;
}

int FeatureViewController::digitLimit(TextField* field) const {
    Q_UNUSED(field);
    // -1 reaches digitEntry as "no limit".
    return -1;
}

bool FeatureViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                          const QString& replacement) {
    // Rules declared through BaseViewController come first; only NoRule falls through to the
    // number-pad check below.
    switch (applyEntry(field, range, replacement)) {
        case EntryResult::Refused:
        case EntryResult::Applied:
            return false;
        case EntryResult::LetField:
            return true;
        case EntryResult::NoRule:
            break;
    }
    if (!field || field->keyboardType() != KeyboardType::NumberPad) return true;
    // The text is compared before and after, so entryEdited fires only when digitEntry rewrote the
    // field. A refused edit does not fire it, and neither does a deletion, which returns true.
    const QString before = field->text();
    const bool letField = digitEntry(field, range, replacement, digitLimit(field));
    if (!letField && field->text() != before) entryEdited(field);
    return letField;
}

// ---- Taking back a pick ------------------------------------------------------------------

namespace {

template <typename Field>
void emptyTextView(Field* field, int tag) {
    if (!field) return;
    field->setText(QString());
    field->setTag(tag);
}

void showPick(Label* field, const FeatureViewController::AccountPick& pick) {
    if (!field) return;
    field->setText(pick.number);
    field->setTag(pick.accType);
}

}  // namespace

void FeatureViewController::emptyField(TextField* field, int tag) {
    emptyTextView(field, tag);
}

void FeatureViewController::emptyField(Label* field, int tag) {
    emptyTextView(field, tag);
}

bool FeatureViewController::keepsFormOnReturn(const TakeBackRule& rule) const {
    // Any one of three flags keeps the fields. The global keepFormOnReturn always counts;
    // ValidationError and favoritesMessageShown count only when the rule names them.
    return Globals::keepFormOnReturn() || (rule.keepOnValidationError && ValidationError()) ||
           (rule.keepOnFavoritesMessage && Globals::favoritesMessageShown());
}

namespace {

// The flags a rule names are spent once the form has appeared.
void endTakeBack(FeatureViewController* form, const FeatureTakeBackRule& rule) {
    // Only the flags the rule names are cleared, so under the default rule ValidationError and
    // favoritesMessageShown stay as they are.
    if (rule.keepOnValidationError) form->setValidationError(false);
    if (rule.keepOnFavoritesMessage) Globals::setFavoritesMessageShown(false);
    // Cleared whatever the rule says, so keepFormOnReturn keeps a form for one return only.
    Globals::setKeepFormOnReturn(false);
}

}  // namespace

std::optional<FeatureViewController::AccountPick> FeatureViewController::takePickedAccount(
    const TakeBackRule& rule) {
    AccountListViewController* picker = accountListViewController();
    // An empty account number counts as no pick, and the picker is left untouched.
    if (!picker || picker->accountNumber().isEmpty()) return std::nullopt;
    const AccountPick pick{picker->accountNumber(), picker->accType()};
    // The pick is copied before the picker is emptied, so a later return does not take the same
    // pick again.
    picker->setAccountNumber(QString());
    picker->setAccType(rule.resetAccType);
    if (rule.resetDestination) picker->setDestination(false);
    if (rule.resetClosed) picker->setBackFromAccountList(false);
    return pick;
}

std::optional<FeatureViewController::AccountPick> FeatureViewController::takeClosedAccountPick(
    const TakeBackRule& rule) {
    AccountListViewController* picker = accountListViewController();
    // Only a picker that closed itself yields a value. With no pick inside, value_or yields number
    // "" and accType 0.
    if (!picker || !picker->backFromAccountList()) return std::nullopt;
    const AccountPick pick = takePickedAccount(rule).value_or(AccountPick{});
    if (rule.resetDestination) picker->setDestination(false);
    // backFromAccountList is cleared here whether or not the rule let takePickedAccount clear it,
    // so a closed picker is reported once.
    picker->setBackFromAccountList(false);
    return pick;
}

void FeatureViewController::showAccountPick(TextField* field, const QString& number, int accType) {
    if (!field) return;
    field->setText(number);
    field->setTag(accType);
    // Each field is recorded once. An entry whose field was destroyed turns null and matches
    // nothing.
    const bool known = std::any_of(accountFields_.cbegin(), accountFields_.cend(),
                                   [field](const QPointer<TextField>& f) { return f == field; });
    if (!known) accountFields_.append(field);
}

void FeatureViewController::entryEdited(TextField* field) {
    // The number the customer changed is no longer the account he picked:
    // it goes out as a typed one, type 0.
    if (!field || field->tag() < 1) return;
    // A tag below 1 (typed, e.g. 0, or emptied, e.g. -1) marks no pick, so the field is left
    // alone. Only fields that showAccountPick recorded are reset to 0.
    for (const QPointer<TextField>& f : accountFields_)
        if (f == field) field->setTag(0);
}

template <typename Field>
void FeatureViewController::takeAccountPickInto(Field* field, const TakeBackRule& rule) {
    if (const std::optional<AccountPick> pick = takePickedAccount(rule)) {
        // A TextField goes through showAccountPick, so later edits reset its tag. A Label gets its
        // text and tag but is not recorded in accountFields_.
        if constexpr (std::is_same_v<Field, TextField>)
            showAccountPick(field, pick->number, pick->accType);
        else
            showPick(field, *pick);
    } else if (!keepsFormOnReturn(rule))
        emptyTextView(field, rule.emptyTag);
    // Runs on every path, whether a pick was taken, the fields were kept or they were emptied.
    endTakeBack(this, rule);
}

void FeatureViewController::takeAccountPick(TextField* field, const TakeBackRule& rule) {
    takeAccountPickInto(field, rule);
}

void FeatureViewController::takeAccountPick(Label* field, const TakeBackRule& rule) {
    takeAccountPickInto(field, rule);
}

void FeatureViewController::takeAccountPickOrKeep(
    const std::function<TextField*(int cmd, bool destination)>& fieldFor, const QList<TextField*>& fields,
    const std::function<bool()>& takeOtherPick, const TakeBackRule& rule) {
    AccountListViewController* picker = accountListViewController();
    // Which field the pick goes to is read before the take-back resets the picker.
    const int cmd = picker ? picker->CMD() : 0;
    const bool destination = picker && picker->Destination();
    // For example, a picker that closed with CMD 3 and Destination true sends its pick to
    // fieldFor(3, true). A closed picker without a pick leaves every field as it is, and
    // takeOtherPick is asked only when the account picker did not close.
    if (const std::optional<AccountPick> pick = takeClosedAccountPick(rule)) {
        if (!pick->number.isEmpty())
            showAccountPick(fieldFor ? fieldFor(cmd, destination) : nullptr, pick->number, pick->accType);
    } else if (takeOtherPick && takeOtherPick()) {
        // The other picker handed its pick (or nothing) back; the fields stay.
    } else if (!keepsFormOnReturn(rule)) {
        // Each field gets "" and the rule's emptyTag, which is -1 under the default rule.
        for (TextField* field : fields) emptyField(field, rule.emptyTag);
    }
    endTakeBack(this, rule);
}

std::optional<FeatureRegistry::FavoritesPick> FeatureViewController::takeFavoritesPick() {
    ViewController* picker = favoritesAccountViewController();
    // There is no value when the screen holds no favourites picker, none is registered, or the
    // registered entry has no take.
    if (!picker) return std::nullopt;
    const std::optional<FeatureRegistry::FavoritesPicker> entry = FeatureRegistry::favoritesPicker();
    if (!entry || !entry->take) return std::nullopt;
    return entry->take(picker);
}

// ---- Keyboard ----------------------------------------------------------------------------

namespace {

void resignFields(View* view) {
    // The walk goes depth-first through the view tree and does not search a TextField's own
    // subviews.
    for (View* child : view->subviews()) {
        if (auto* field = qobject_cast<TextField*>(child))
            field->resignFirstResponder();
        else
            resignFields(child);
    }
}

}  // namespace

void FeatureViewController::dismissKeyboard() {
    if (isViewLoaded()) resignFields(view());
}

// ---- The send path ---------------------------------------------------------------------

bool FeatureViewController::passesCheck(const QString& checkMessage) {
    // "" means the check passed; any other text goes to the notice page through message, and the
    // caller stops the send.
    if (checkMessage.isEmpty()) return true;
    message(checkMessage);
    return false;
}

QString FeatureViewController::formCheck() {
    return QString();
}

bool FeatureViewController::passesFormCheck() {
    return passesCheck(formCheck());
}

bool FeatureViewController::passesFormCheck(const QString& checkMessage) {
    // ValidationError follows this check's outcome, so a take-back with keepOnValidationError
    // keeps the fields only after a failed check.
    setValidationError(!checkMessage.isEmpty());
    return passesCheck(checkMessage);
}

QString FeatureViewController::fieldDigits(const TextField* field, int width) {
    // A null field reads as "". For example, "۴۲" with width 5 gives "00042".
    const QString digits = Utility::persianToEnglishDigit(field ? field->text() : QString());
    return Utility::zeroPadded(digits, width);
}

int FeatureViewController::fieldAccountType(const TextField* field) {
    // Any tag below 1, e.g. -1 on an emptied field, reads as 0.
    return (field && field->tag() >= 1) ? field->tag() : 0;
}

QString FeatureViewController::userPass() {
    return UserInfoDTO::getUserPass().value_or(QString());
}

QString FeatureViewController::notBuiltText() {
    return ShellTexts::notBuilt();
}

bool FeatureViewController::checkBuilt(const Request& request) {
    if (request.built()) return true;
    // The request code names the operation in the log; the builder has already
    // named the field. No value is logged.
    qWarning("request %d not sent: it could not be built from the form", request.cmd);
    // As after a failed check: the notice page, and the form keeps its input.
    setValidationError(true);
    message(notBuiltText());
    return false;
}

MBProgressHUD* FeatureViewController::Progress(const Request& request) {
    if (!checkBuilt(request)) return nullptr;
    // The request is captured by value, so the worker uses a snapshot that later edits of the form
    // cannot change.
    return ProgressWork([this, request] { sendAndClose(request); });
}

MBProgressHUD* FeatureViewController::ProgressWork(std::function<void()> work) {
    // HUD_ is a QPointer, so HUD() answers nullptr once the overlay has been destroyed.
    HUD_ = showProgress(std::move(work));
    return HUD_.data();
}

SendResult FeatureViewController::sendOnWorker(const Request& request, SendMode mode) {
    // Any other transfer type sends nothing and answers a default SendResult.
    if (UserInfoDTO::getServerTransferType() != QLatin1String("GPRS")) return {};
    GPRS gateway;
    // Quiet mode reaches the gateway, and the block below is skipped, so neither the message
    // button nor the notice is touched.
    gateway.setQuiet(mode == SendMode::Quiet);
    const SendResult result = gateway.Req(request.text, request.cmd, request.bytes);
    if (mode == SendMode::Normal) {
        if (result) showMessageButton();
        if (result.notBuilt()) {
            // The flag and the notice are queued to the main thread, because this code runs on the
            // worker.
            onMain([this] {
                setValidationError(true);
                message(notBuiltText());
            });
        }
    }
    return result;
}

void FeatureViewController::closeOnMain() {
    // back() is queued to the main thread rather than called from the worker.
    onMain([this] { back(); });
}

void FeatureViewController::sendAndClose(const Request& request) {
    // Nothing left the app: the form stays with its input and its notice.
    if (sendOnWorker(request).notBuilt()) return;
    // Otherwise the screen closes whether the gateway took the request or not.
    closeOnMain();
}

MBProgressHUD* FeatureViewController::HUD() const {
    return HUD_.data();
}
