#include "shell/BaseViewController.h"

#include <QFontMetricsF>
#include <algorithm>

#include "messaging/Globals.h"
#include "platform/core/MainThread.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NotificationCenter.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/AccountListViewController.h"
#include "shell/AmountEntry.h"
#include "shell/ArchiveViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/HelpViewController.h"
#include "shell/MessageViewController.h"
#include "shell/SharedTexts.h"
#include "shell/ShellTexts.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/SecondaryAccountDAO.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"
#include "uikit/Palette.h"
#include "util/CryptoGraphy.h"
#include "util/PastedNumber.h"
#include "util/Utility.h"

namespace {
const QString kOn = QStringLiteral("on");
const QString kOff = QStringLiteral("off");
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
constexpr int kDateDigits = 6;  // yymmdd
}  // namespace

BaseViewController::BaseViewController(QObject* parent) : ViewController(parent) {}

BaseViewController::~BaseViewController() = default;

AccountListViewController* BaseViewController::accountListViewController() const {
    return qobject_cast<AccountListViewController*>(accountListViewController_.data());
}

ViewController* BaseViewController::favoritesAccountViewController() const {
    return favoritesAccountViewController_.data();
}

MessageViewController* BaseViewController::messageViewController() const {
    return qobject_cast<MessageViewController*>(messageViewController_.data());
}

HelpViewController* BaseViewController::helpViewController() const {
    return qobject_cast<HelpViewController*>(helpViewController_.data());
}

ArchiveViewController* BaseViewController::archiveViewController() const {
    return qobject_cast<ArchiveViewController*>(archiveViewController_.data());
}

// ---- Life cycle ----------------------------------------------------------------

void BaseViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    View* v = view();
    auto* background = new ImageView(Image::named(QStringLiteral("background")));
    background->setFrame(v->bounds());
    v->addSubview(background);

    // A tap anywhere else closes the keyboard. Buttons keep their taps to
    // themselves, and so do text fields: a click into a field starts editing
    // there, and closing the keyboard on its release would end it at once.
    tap_ = new TapGestureRecognizer(v, [this] { dismissKeyboard(); });
    tap_->setShouldReceiveTouch([](View* touched) {
        return qobject_cast<Button*>(touched) == nullptr && qobject_cast<TextField*>(touched) == nullptr;
    });

    createButton();
    NotificationCenter::addObserver(this, QString::fromLatin1(Application::DidEnterBackgroundNotification),
                                    nullptr, [this](QObject*) { handleEnteredBackground(); });
}

void BaseViewController::viewWillAppear(bool animated) {
    Q_UNUSED(animated);
    setSoundButonImage();
    messageButtonVisibility();
}

void BaseViewController::viewWillDisappear(bool animated) {
    Q_UNUSED(animated);
    dismissKeyboard();
    // Closed, not covered: its next showing starts with no field left, so a
    // Tab there begins at the first field.
    NavigationController* nav = navigationController();
    if (nav && !nav->viewControllers().contains(this) && isViewLoaded()) TextField::forgetLeftFields(view());
}

void BaseViewController::handleEnteredBackground() {
    dismissKeyboard();
}

// ---- Header ----------------------------------------------------------------------

Button* BaseViewController::addButton(Button* button, int tag) {
    button->setTag(tag);
    button->addTarget(this, &BaseViewController::buttonClicked);
    view()->addSubview(button);
    return button;
}

void BaseViewController::createButton() {
    const QList<Button*> row = ImageUtil::createHeaderVerticalButtons(
        135, 7, 3, 28, 20,
        {QStringLiteral("button_soundon_up.jpg"), QStringLiteral("button_help_up.jpg"),
         QStringLiteral("button_sms_up.jpg")},
        {QStringLiteral("button_soundon_down.jpg"), QStringLiteral("button_help_down.jpg"),
         QStringLiteral("button_sms_down.jpg")});
    btnSound_ = addButton(row.at(0), -1);
    btnHelp_ = addButton(row.at(1), -2);
    btnMessage_ = addButton(row.at(2), -3);
    btnMessage_->setHidden(true);
}

void BaseViewController::buttonClicked(Button* sender) {
    switch (sender->tag()) {
        case -3:
            archive();
            break;
        case -2:
            help();
            break;
        case -1:
            changeSoundStatus();
            setSoundButonImage();
            break;
        default:
            break;
    }
}

void BaseViewController::changeSoundStatus() {
    const std::optional<QString> sound =
        Utility::getUserDefaultValueByKey(QString::fromLatin1(Utility::kSoundKey));
    if (sound && (*sound == kOff || sound->isEmpty()))
        Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kSoundKey), kOn);
    else
        Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kSoundKey), kOff);
}

void BaseViewController::setSoundButonImage() {
    if (!btnSound_) return;
    const std::optional<QString> sound =
        Utility::getUserDefaultValueByKey(QString::fromLatin1(Utility::kSoundKey));
    const bool off = sound && *sound == kOff;
    btnSound_->setBackgroundImage(Image::named(off ? QStringLiteral("button_soundoff_up.jpg")
                                                   : QStringLiteral("button_soundon_up.jpg")),
                                  Button::Normal);
    btnSound_->setBackgroundImage(Image::named(off ? QStringLiteral("button_soundoff_down.jpg")
                                                   : QStringLiteral("button_soundon_down.jpg")),
                                  Button::Highlighted);
}

void BaseViewController::messageButtonVisibility() {
    if (!btnMessage_) return;
    const std::optional<QString> m =
        Utility::getUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey));
    btnMessage_->setHidden(!(m && *m == kYes));
}

void BaseViewController::showMessageButton() {
    onMain([this] {
        if (btnMessage_) btnMessage_->setHidden(false);
    });
}

void BaseViewController::archive() {
    if (btnMessage_ && !btnMessage_->isHidden()) {
        Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey), kNo);
        messageButtonVisibility();
    }
    if (!archiveViewController_) archiveViewController_ = new ArchiveViewController(this);
    auto* archive = archiveViewController();
    archive->view()->setFrame(view()->bounds());
    presentModalViewController(archive, true);
}

void BaseViewController::help() {
    if (!helpViewController_) helpViewController_ = new HelpViewController(this);
    HelpViewController* page = helpViewController();
    page->setStrMessage(strHelpMessage_);
    page->view()->setFrame(view()->bounds());
    presentModalViewController(page, true);
}

// ---- Notice page and pickers -----------------------------------------------------

QString BaseViewController::accountsMissingNotice() {
    return ShellTexts::accountsMissing();
}

QString BaseViewController::favoritesEmptyNotice(int type) {
    switch (type) {
        case 1:
            return ShellTexts::noFavouriteAccounts();
        case 2:
            return ShellTexts::noFavouriteCards();
        case 3:
            return ShellTexts::noFavouriteIbans();
        case 4:
            return ShellTexts::noSecondaryAccounts();
        default:
            return QString();
    }
}

void BaseViewController::message(const QString& text) {
    onMain([this, text] {
        if (!messageViewController_) {
            auto* page = new MessageViewController(this);
            messageViewController_ = page;
            page->view()->setFrame(view()->bounds());
        }
        MessageViewController* page = messageViewController();
        page->setMessage(text);
        // A second notice while the page already shows replaces its text
        // (the stack takes a screen only once).
        NavigationController* nav = navigationController();
        if (nav && nav->viewControllers().contains(page)) {
            if (page->isViewLoaded()) page->viewWillAppear(false);
            return;
        }
        presentModalViewController(page, true);
    });
}

bool BaseViewController::isAccountsEmpty() {
    AccountListDAO::getAccountList();
    return AccountListDTO::getTblAccountsEmpty();
}

void BaseViewController::getAccountList(int cmd, bool destination, const QString& removeAccount) {
    if (isAccountsEmpty()) {
        message(accountsMissingNotice());
        return;
    }
    if (!accountListViewController_) {
        auto* picker = new AccountListViewController(this);
        accountListViewController_ = picker;
        picker->view()->setFrame(view()->bounds());
    }
    AccountListViewController* picker = accountListViewController();
    picker->setCMD(cmd);
    picker->setDestination(destination);
    picker->setRemoveAccount(removeAccount);
    presentModalViewController(picker, true);
}

void BaseViewController::favoriteAccount(bool selectable, int type, const QString& pan) {
    int count = 0;
    if (type >= 1 && type <= 3) {
        count = FavoritesAccountsDAO().getFavoritesAccountsSize(type);
    } else if (type == 4) {
        count = SecondaryAccountDAO().getSecondaryAccountSize(pan);
    } else {
        // No such kind: nothing to show, but the form keeps its fields.
        Globals::setFavoritesMessageShown(true);
        return;
    }
    if (count < 1) {
        Globals::setFavoritesMessageShown(true);
        message(favoritesEmptyNotice(type));
        return;
    }
    const std::optional<FeatureRegistry::FavoritesPicker> picker = FeatureRegistry::favoritesPicker();
    if (!picker) return;  // the favourites picker is not part of this build yet
    if (!favoritesAccountViewController_) {
        favoritesAccountViewController_ = picker->make(this);
        if (!favoritesAccountViewController_) return;
        favoritesAccountViewController_->view()->setFrame(view()->bounds());
    }
    if (picker->open) picker->open(favoritesAccountViewController_.data(), selectable, type, pan);
    presentModalViewController(favoritesAccountViewController_.data(), true);
}

// ---- Navigation ----------------------------------------------------------------

void BaseViewController::presentModalViewController(ViewController* controller, bool animated) {
    Q_UNUSED(animated);
    pushForm(controller);
}

void BaseViewController::dismissModalViewControllerAnimated(bool animated) {
    Q_UNUSED(animated);
    popForm();
}

void BaseViewController::pushForm(ViewController* controller) {
    QPointer<ViewController> guard(controller);
    onMain([this, guard] {
        if (!guard) return;
        if (NavigationController* nav = navigationController()) nav->pushViewController(guard.data(), true);
    });
}

void BaseViewController::popForm() {
    onMain([this] {
        if (NavigationController* nav = navigationController()) nav->popViewControllerAnimated(true);
    });
}

void BaseViewController::presentModal(ViewController* controller) {
    presentViewController(controller, true);
}

void BaseViewController::back() {
    dismissModalViewControllerAnimated(true);
}

void BaseViewController::onMain(std::function<void()> work) {
    if (isMainThread()) {
        work();
        return;
    }
    QPointer<BaseViewController> guard(this);
    runOnMain([guard, work = std::move(work)] {
        if (guard) work();
    });
}

MBProgressHUD* BaseViewController::showProgress(std::function<void()> work) {
    auto* hud = new MBProgressHUD(view());
    view()->addSubview(hud);
    hud->setColor(Palette::progressOverlay());
    hud->setRemoveFromSuperViewOnHide(true);
    // The work (a request's encryption and exchange) has a thread of its
    // own, which frees its OpenSSL state as it ends.
    hud->showWhileExecuting(
        [work = std::move(work)] {
            if (work) work();
            CryptoGraphy::releaseThreadState();
        },
        this, true);
    return hud;
}

// ---- Field rules ---------------------------------------------------------------------------

namespace {

// The Persian digit (the form the fields show) that is widest in `font`: it
// differs from font to font, and from weight to weight.
QChar widestDigit(const QFont& font) {
    const QFontMetricsF metrics(font);
    QChar widest(0x06F0);
    for (char16_t d = 0x06F1; d <= 0x06F9; ++d)
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
    return widest;
}

// The widest text the rule lets a customer enter: the widest digit in every
// place, with the separators the field shows. None for secrets (a short row
// of dots) and free text (names wrap nothing and vary).
QString widestEntry(const EntryRule& rule, const QFont& font) {
    using Kind = EntryRule::Kind;
    const int length = rule.maxLength > 0 ? rule.maxLength : rule.longest;
    if (length <= 0) return QString();
    const QChar widest = widestDigit(font);
    switch (rule.kind) {
        case Kind::Digits:
            return QString(length, widest);
        case Kind::Amount: {
            QString grouped;
            for (int i = 0; i < length; ++i) {
                if (i > 0 && (length - i) % 3 == 0) grouped += QLatin1Char(',');
                grouped += widest;
            }
            return grouped;
        }
        case Kind::Date:
            return QString(2, widest) + QLatin1Char('/') + QString(2, widest) + QLatin1Char('/') +
                   QString(2, widest);
        case Kind::Secret:
        case Kind::Text:
            break;
    }
    return QString();
}

// A field shows its longest entry whole: where its width cannot hold that
// entry in the field's font, the font steps down a point at a time.
// `reserve`: room kept beside the text.
void fitText(TextField* field, const QString& widest, double reserve = 0) {
    if (widest.isEmpty() || field->width() <= 0) return;
    // The editor's own frame takes two points on each side, a border four more.
    const double room = field->width() - 4 - (field->borderStyle() ? 8 : 0) - reserve;
    QFont font = field->font();
    const bool pixels = font.pixelSize() > 0;
    double size = pixels ? font.pixelSize() : font.pointSizeF();
    const double smallest = std::min(size, 10.0);
    while (QFontMetricsF(font).horizontalAdvance(widest) > room && size > smallest) {
        size -= 1;
        if (pixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
    }
    if (font != field->font()) field->setFont(font);
}

void fitLongestEntry(TextField* field, const EntryRule& rule) {
    if (field->isSecureTextEntry()) {
        // A masked field shows a dot for each character, all of them: the
        // editor scrolls a row wider than its room, and the first dots would
        // go unseen. It keeps a point past the text for the caret (and
        // scrolls by that point, were it missing).
        const int length = rule.maxLength > 0 ? rule.maxLength : rule.longest;
        if (length > 0) fitText(field, QString(length, field->maskCharacter()), 1);
        return;
    }
    fitText(field, widestEntry(rule, field->font()));
}

}  // namespace

void BaseViewController::setEntryRule(TextField* field, EntryRule rule) {
    if (!field) return;
    entryRules_.insert(field, rule);
    fitLongestEntry(field, rule);
}

void BaseViewController::setDateEntry(TextField* field, TextField* next) {
    if (!field) return;
    setEntryRule(field, {EntryRule::Kind::Date, kDateDigits, kDateDigits});
    dateNext_.insert(field, next);
}

const EntryRule* BaseViewController::entryRule(const TextField* field) const {
    const auto it = entryRules_.constFind(field);
    return it == entryRules_.constEnd() ? nullptr : &it.value();
}

namespace {

// The text as shown after an edit: over a selection the replacement takes the
// selected characters' place; with nothing selected it goes to the end,
// wherever the caret stands, as on the phone's number pad.
QString editedText(const QString& text, TextRange range, const QString& replacement) {
    if (!range.selected) return text + replacement;
    const int at = std::clamp(range.location, 0, int(text.size()));
    const int length = std::clamp(range.length, 0, int(text.size()) - at);
    return QString(text).replace(at, length, replacement);
}

// The digits a shown text of the kind holds, in Latin form: the separators the
// field adds itself dropped.
QString enteredDigits(QString shown, EntryRule::Kind kind) {
    if (kind == EntryRule::Kind::Amount) shown.remove(QLatin1Char(','));
    if (kind == EntryRule::Kind::Date) shown.remove(QLatin1Char('/'));
    return Utility::persianToEnglishDigit(shown);
}

// How a field of the kind shows its digits (Latin): in Persian digits, an
// amount grouped by ",", a date of three digits or more cut into yy/mm/dd.
QString shownDigits(const QString& digits, EntryRule::Kind kind) {
    switch (kind) {
        case EntryRule::Kind::Amount:
            return Utility::commaSeparaetdCurrency(digits, true);
        case EntryRule::Kind::Date:
            return digits.size() <= 2 ? Utility::englishToPersianDigit(digits)
                                      : Utility::SeparaetdString(digits, 2, QStringLiteral("/"), true);
        default:
            return Utility::englishToPersianDigit(digits);
    }
}

}  // namespace

std::optional<QString> BaseViewController::composedEntry(const TextField* field, TextRange range,
                                                         const QString& replacement, const EntryRule& rule) {
    const QString text = field ? field->text() : QString();
    QString composed;
    using Kind = EntryRule::Kind;
    if (rule.kind == Kind::Text) {
        const int at = std::clamp(range.location, 0, int(text.size()));
        const int length = std::clamp(range.length, 0, int(text.size()) - at);
        composed = QString(text).replace(at, length, replacement);
    } else {
        QString digits = replacement;
        // A secret (a PIN, a CVV2) is taken as it stands: only its digits, never read through separators.
        const bool secret = rule.kind == Kind::Secret || (field && field->isSecret());
        if (range.cause == TextRange::Cause::Paste && !secret) {
            // A number pasted as people write it: its separators are read,
            // anything else refuses the paste whole.
            const auto form = rule.kind == Kind::Amount ? PastedNumber::Form::Amount
                              : rule.kind == Kind::Date ? PastedNumber::Form::Date
                                                        : PastedNumber::Form::Digits;
            const std::optional<QString> read = PastedNumber::read(replacement, form, rule.ibanPrefix);
            if (!read) return std::nullopt;
            digits = *read;
        } else if (!Utility::isDigits(replacement)) {
            return std::nullopt;
        }
        if (rule.kind == Kind::Date && range.selected && (range.location > 0 || range.length < text.size())) {
            // Part of a date selected: the date is typed again from its
            // start, so no digit moves into another part.
            composed = Utility::persianToEnglishDigit(digits);
        } else {
            // The selection is replaced in the text as shown (separators,
            // Persian digits), so the range needs no mapping to the digits
            // behind it.
            composed = enteredDigits(editedText(text, range, digits), rule.kind);
        }
    }
    if (rule.maxLength >= 0 && composed.size() > rule.maxLength) return std::nullopt;
    return composed;
}

bool BaseViewController::acceptsEntry(TextField* field, const QString& composed) const {
    Q_UNUSED(field);
    Q_UNUSED(composed);
    return true;
}

BaseViewController::EntryResult BaseViewController::applyEntry(TextField* field, TextRange range,
                                                               const QString& replacement) {
    // An edit the field applies itself is heard through its EditingChanged.
    hearEdits(field);
    const EntryRule* found = entryRule(field);
    if (!found) return EntryResult::NoRule;
    const EntryRule rule = *found;
    using Kind = EntryRule::Kind;
    // A deletion leaves less than the field held: never refused. Only a
    // grouped amount needs more than the field's own removal of the range.
    if (replacement.isEmpty()) {
        if (rule.kind == Kind::Amount && !AmountEntry::deleted(field, range)) {
            entryEdited(field);
            return EntryResult::Applied;
        }
        if (rule.kind == Kind::Date && range.selected &&
            (range.location > 0 || range.length < field->text().size())) {
            // Part of a date deleted: the date starts again.
            field->setText(QString());
            entryEdited(field);
            return EntryResult::Applied;
        }
        return EntryResult::LetField;
    }
    const std::optional<QString> composed = composedEntry(field, range, replacement, rule);
    if (!composed || !acceptsEntry(field, *composed)) {
        // A refused number is told; a secret (a password, a PIN, a CVV2) is
        // refused silently, as a password's form has always refused it.
        if (rule.kind != Kind::Text && rule.kind != Kind::Secret && !field->isSecret()) field->refuseEdit();
        return EntryResult::Refused;
    }
    switch (rule.kind) {
        case Kind::Digits:
        case Kind::Amount:
            field->setText(shownDigits(*composed, rule.kind));
            break;
        case Kind::Date:
            field->setText(shownDigits(*composed, rule.kind));
            if (composed->size() == kDateDigits) {
                if (TextField* next = dateNext_.value(field)) field->advanceFocusTo(next);
            }
            break;
        case Kind::Secret:
            // Kept as typed; the check above read it in Latin digits.
            field->setText(editedText(field->text(), range, replacement));
            break;
        case Kind::Text:
            return EntryResult::LetField;
    }
    // The field sends nothing for text set here: the hook is told directly.
    entryEdited(field);
    return EntryResult::Applied;
}

void BaseViewController::entryEdited(TextField* field) {
    Q_UNUSED(field);
}

void BaseViewController::hearEdits(TextField* field) {
    if (!field || heardFields_.value(field) == field) return;
    heardFields_.insert(field, field);
    QPointer<BaseViewController> self(this);
    field->addTarget(
        this,
        [self](Control* sender) {
            if (auto* edited = qobject_cast<TextField*>(sender); edited && self) self->entryEdited(edited);
        },
        ControlEvent::EditingChanged);
}

bool BaseViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                       const QString& replacement) {
    const EntryResult result = applyEntry(field, range, replacement);
    return result == EntryResult::NoRule || result == EntryResult::LetField;
}

// ---- Keyboard ------------------------------------------------------------------

bool BaseViewController::textFieldShouldReturn(TextField* field) {
    // Enter goes on only to a field the customer could click: a tag also
    // holds a picked account's type, so the view one tag higher may be a
    // field only its picker fills, a button or a label.
    View* parent = field->superview();
    auto* next = qobject_cast<TextField*>(parent ? parent->viewWithTag(field->tag() + 1) : nullptr);
    if (!next || next == field || !next->isReachable() || !next->becomeFirstResponderSelected())
        field->resignFirstResponder();
    return false;
}

QString BaseViewController::pasteRefusedNotice() {
    return SharedTexts::pastedNumberRefused();
}

void BaseViewController::textFieldDidRefusePaste(TextField* field) {
    Q_UNUSED(field);
    Utility::showAllert(ShellTexts::systemMessageTitle(), pasteRefusedNotice(), SharedTexts::confirmTitle());
}

void BaseViewController::setTabOrder(const QList<TextField*>& fields) {
    tabOrder_.clear();
    for (TextField* field : fields)
        if (field) tabOrder_.append(field);
}

QList<TextField*> BaseViewController::tabOrder(const TextField* field) const {
    QList<TextField*> order;
    bool holds = false;
    for (const QPointer<TextField>& f : tabOrder_) {
        if (!f) continue;
        order.append(f.data());
        holds = holds || f.data() == field;
    }
    return holds ? order : QList<TextField*>();
}

// No on-screen keyboard covers a desktop window, so editing never slides the
// screen: a slide only showed a black band and moved buttons away from a click.
void BaseViewController::textFieldDidBeginEditing(TextField* field) {
    Q_UNUSED(field);
}

void BaseViewController::textFieldDidEndEditing(TextField* field) {
    Q_UNUSED(field);
}

void BaseViewController::exitDoneEditing(Control* sender) {
    if (sender) sender->resignFirstResponder();
}

int BaseViewController::keyboardSlideDistance(double fieldBottom, double viewHeight) {
    if (fieldBottom > (viewHeight / 3) * 2) return 130;
    if (fieldBottom > viewHeight * 0.5) return 55;
    return 0;
}

void BaseViewController::animateTextField(TextField* field, bool up) {
    if (!field || !isViewLoaded()) return;
    const QRectF f = field->frame();
    const int distance = keyboardSlideDistance(f.y() + f.height(), view()->frame().height());
    if (distance == 0) return;
    const double movement = up ? -distance : distance;
    View* v = view();
    QPointer<View> guard(v);
    View::animate(0.3, [guard, movement] {
        if (guard) guard->setFrame(guard->frame().translated(0, movement));
    });
}
