/*
 * Runs the direct top-up form. Buttons tagged 3 to 6 open pickers that are created on first use
 * and then reused, tag 7 opens the contacts picker made in the constructor, and each picker leaves
 * its choice in its own fields. When the form reappears, viewWillAppear copies any waiting pick
 * into the form and clears it at the source; if nothing waits, it resets the fields unless a
 * contact pick or a failed check asked to keep them. takeChargeType and takeOperator share
 * CompanyCode_ and profileID_. The send button builds the request from the shown texts once
 * passesFormCheck approves, and hands it to Progress.
 */
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"

#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "features/topup/ChargeTypeViewController.h"
#include "features/topup/TopupFormSupport.h"
#include "features/topup/TopupTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/PastedNumber.h"
#include "util/Utility.h"

namespace {

// Shown as the type name for profile "43"; viewWillAppear compares the type label against it to
// decide whether a chosen amount gets a package text.
const QString kGprs = QStringLiteral("GPRS");
constexpr int kMaxAmountDigits = 12;  // 15 characters with the ","
constexpr int kMaxMobile = 11;        // with its leading "0"; 10 without

}  // namespace

ChargeBuyTopUpGPRSViewController::ChargeBuyTopUpGPRSViewController(QObject* parent)
    : FeatureViewController(parent) {
    // Unlike the other pickers, the contacts picker is made once here, and it reports back to this
    // object as its delegate.
    picker_ = new ContactsPicker(this);
    picker_->setPeoplePickerDelegate(this);
}

ChargeBuyTopUpGPRSViewController::~ChargeBuyTopUpGPRSViewController() = default;

QString ChargeBuyTopUpGPRSViewController::helpText() {
    return TopupTexts::chargeBuyTopUpGPRSHelp();
}

QString ChargeBuyTopUpGPRSViewController::fetchGPRSChargeLabel(const QString& amount) {
    // Commas are removed and digits made Latin before comparing, so "۲۰,۰۰۰" and "20000" both give
    // the gprs100MbFiveDays text.
    const QString plain = Utility::persianToEnglishDigit(QString(amount).remove(QLatin1Char(',')));
    if (plain == QLatin1String("10000")) return TopupTexts::gprs40MbThreeDays();
    if (plain == QLatin1String("20000")) return TopupTexts::gprs100MbFiveDays();
    if (plain == QLatin1String("50000")) return TopupTexts::gprs270MbTenDays();
    if (plain == QLatin1String("100000")) return TopupTexts::gprs600MbFifteenDays();
    if (plain == QLatin1String("200000")) return TopupTexts::gprs6500MbTwentyDays();
    // Any other amount, including one with spaces or other characters, gives an empty text.
    return QString();
}

void ChargeBuyTopUpGPRSViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(210, 195, QStringLiteral("back_chargetopup_gprs.png"));
    setStrHelpMessage(helpText());
    createButtons();
    createTextFields();
}

void ChargeBuyTopUpGPRSViewController::createTextFields() {
    lblAccountNo_ = createFrameLabel(31, 96, 90, 20, 17, Qt::black, 0);
    // Tag -1 marks that no account is picked; buildRequest sends account type 0 for any tag below
    // 1.
    lblAccountNo_->setTag(-1);
    lblChargeType_ = createFrameLabel(31, 118, 90, 20, 17, Qt::black, 2);
    lblOperator_ = createFrameLabel(31, 142, 90, 20, 17, Qt::black, 2);
    txtAmount_ = createDigitField(31, 165, 90, 20);
    txtMobile_ = createDigitField(31, 187, 100, 20);
    // The amount takes at most 12 digits; acceptsEntry narrows the mobile rule further.
    setEntryRule(txtAmount_, {EntryRule::Kind::Amount, kMaxAmountDigits});
    setEntryRule(txtMobile_, {EntryRule::Kind::Digits, kMaxMobile});
    // The full-width row under the fields holds the package text for GPRS amounts.
    lblChargeTypeLabel_ = createFrameLabel(31, 207, 182, 20, 17, Qt::black, 1);
}

void ChargeBuyTopUpGPRSViewController::createButtons() {
    // Tags 1 and 2, which btnClicked handles as back and send, are not given to any button made
    // below.
    topup::createBuyRow(this, 232);
    // The account button is not kept; its tag 3 alone routes it.
    createPickerButton(128, 97, 3);
    btnChargeType_ = createPickerButton(128, 119, 4);
    btnOperator_ = createPickerButton(128, 142, 5);
    btnAMountCharge_ = createPickerButton(128, 165, 6);
    // Built by hand with the same image for both states and wired to the base btnClicked, which as
    // a virtual call reaches this class's override.
    btnContact_ = ImageUtil::createButton(128, 188, 18, 18, QStringLiteral("button_contact.png"),
                                          QStringLiteral("button_contact.png"));
    btnContact_->setTag(7);
    btnContact_->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(btnContact_);
}

ChargeOpratorsViewController* ChargeBuyTopUpGPRSViewController::chargeOpratorsViewController() const {
    return chargeOpratorsViewController_.data();
}
ChargeAmountsViewController* ChargeBuyTopUpGPRSViewController::chargeAmountsViewController() const {
    return chargeAmountsViewController_.data();
}
ChargeTypeViewController* ChargeBuyTopUpGPRSViewController::chargeTypeViewController() const {
    return chargeTypeViewController_.data();
}

// ---- Showing: taking the picks over ------------------------------------------------------

void ChargeBuyTopUpGPRSViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    AccountListViewController* accounts = accountListViewController();
    ChargeAmountsViewController* amounts = chargeAmountsViewController_.data();
    ChargeOpratorsViewController* operators = chargeOpratorsViewController_.data();
    ChargeTypeViewController* types = chargeTypeViewController_.data();
    // A pick is waiting when any picker has left something: a returned account list, a chosen
    // amount or operator code, or the type picker's return flag. Each picker pointer is null until
    // it has been opened once.
    const bool pickWaiting =
        (accounts && accounts->backFromAccountList()) || (amounts && !amounts->chargeAmount().isEmpty()) ||
        (operators && !operators->CompanyCode().isEmpty()) || (types && types->backFromChargeType());
    if (!pickWaiting) {
        // With nothing waiting, the fields are cleared unless showPicker set keepFormOnReturn or
        // the last check failed; both flags are then reset, so the next plain return clears them.
        if (!Globals::keepFormOnReturn() && !ValidationError()) makeNull();
        Globals::setKeepFormOnReturn(false);
        setValidationError(false);
        return;
    }
    topup::takeAccountPick(this, lblAccountNo_);
    // The type is taken first because takeChargeType clears the amount and may set CompanyCode_,
    // which an operator pick in the same pass then overrides.
    if (types && !types->chargeType().isEmpty()) {
        takeChargeType(types->chargeType());
        // The value and the return flag are both reset so the same pick is not taken again at the
        // next appearance.
        types->setChargeType(QString());
        types->setBackFromChargeType(false);
    }
    if (operators && !operators->CompanyCode().isEmpty()) {
        takeOperator(operators->CompanyCode());
        operators->setCompanyCode(QString());
    }
    // The amount is taken last, so an operator or type taken in this pass, each of which empties
    // the amount field, cannot wipe it.
    if (amounts && !amounts->chargeAmount().isEmpty()) {
        txtAmount_->setText(amounts->chargeAmount());
        // The package text is set only when the type label reads GPRS, that is profile "43";
        // otherwise lblChargeTypeLabel_ keeps its text.
        if (lblChargeType_->text() == kGprs)
            lblChargeTypeLabel_->setText(fetchGPRSChargeLabel(amounts->chargeAmount()));
        amounts->setChargeAmount(QString());
    }
}

void ChargeBuyTopUpGPRSViewController::takeChargeType(const QString& type) {
    // A hidden button is also disabled, and a shown one enabled.
    auto showButton = [](Button* b, bool shown) {
        b->setHidden(!shown);
        b->setEnabled(shown);
    };
    // Profile "20" brings back the operator and amount buttons and empties the operator label, so
    // checkValidation asks for an operator again.
    if (type == QLatin1String("20")) {
        lblChargeType_->setText(SharedTexts::normalCharge());
        lblChargeType_->setTextAlignment(2);
        showButton(btnOperator_, true);
        showButton(btnAMountCharge_, true);
        lblOperator_->setText(QString());
    } else if (type == QLatin1String("19") || type == QLatin1String("43")) {
        // Profile "43" keeps the amount button so a package amount can be chosen; "19" hides both
        // buttons.
        const bool package = type == QLatin1String("43");
        lblChargeType_->setText(package ? kGprs : SharedTexts::wonderfulCharge());
        lblChargeType_->setTextAlignment(package ? 0 : 2);
        showButton(btnOperator_, false);
        showButton(btnAMountCharge_, package);
        // Only Irancell sells these.
        lblOperator_->setText(SharedTexts::irancell());
        lblOperator_->setTextAlignment(2);
        // The code is set directly because the operator button is hidden for these types.
        CompanyCode_ = QStringLiteral("935");
    } else {
        // Any other type leaves the form and profileID_ untouched.
        return;
    }
    // profileID_ is what buildRequest pads into the profile field.
    profileID_ = type;
    // A new type empties the amount and the package text, since both depend on the type.
    txtAmount_->setText(QString());
    lblChargeTypeLabel_->setText(QString());
}

void ChargeBuyTopUpGPRSViewController::takeOperator(const QString& code) {
    lblOperator_->setText(Utility::getChargeBuyCompanyName(code));
    // Changing the operator empties the amount, since the amount chooser lists amounts per
    // CompanyCode_.
    txtAmount_->setText(QString());
    if (code == QLatin1String("935")) {
        // Irancell amounts are typed.
        if (!btnAMountCharge_->isHidden()) {
            btnAMountCharge_->setHidden(true);
            txtAmount_->setEnabled(true);
        }
    } else {
        // Other operators' amounts come from the chooser, at the normal profile.
        if (btnAMountCharge_->isHidden()) btnAMountCharge_->setHidden(false);
        // Any operator other than "935" forces profile "20" whatever type was shown, so the
        // request goes out with that profile.
        profileID_ = QStringLiteral("20");
        txtAmount_->setEnabled(false);
    }
    // Set at the end, it overrides any code that takeChargeType stored earlier in the same pass.
    CompanyCode_ = code;
}

void ChargeBuyTopUpGPRSViewController::makeNull() {
    // Texts and values only: which buttons show and whether the amount can be
    // typed carry over to the next opening.
    lblAccountNo_->setText(QString());
    // Tag -1 again marks no account, so buildRequest would send type 0.
    lblAccountNo_->setTag(-1);
    lblOperator_->setText(QString());
    txtAmount_->setText(QString());
    txtMobile_->setText(QString());
    lblChargeType_->setText(QString());
    lblChargeTypeLabel_->setText(QString());
    CompanyCode_.clear();
    profileID_.clear();
}

void ChargeBuyTopUpGPRSViewController::back() {
    // Clearing here does not depend on keepFormOnReturn or a failed check, which only affect
    // viewWillAppear.
    makeNull();
    FeatureViewController::back();
}

void ChargeBuyTopUpGPRSViewController::dismissKeyboard() {
    // Both fields give up focus, and btnClicked calls this before the check runs or the request is
    // built.
    txtMobile_->resignFirstResponder();
    txtAmount_->resignFirstResponder();
}

// ---- Typing ----------------------------------------------------------------------------

bool ChargeBuyTopUpGPRSViewController::acceptsEntry(TextField* field, const QString& composed) const {
    // The form's own rule on top of the field's: the leading "0" is the eleventh digit.
    if (field == txtMobile_)
        return composed.startsWith(QLatin1Char('0')) || composed.size() <= kMaxMobile - 1;
    // Other fields keep only their entry rule. For example, "9123456789" (10 digits, no "0") is
    // accepted, but an eleventh digit without the leading "0" is refused.
    return true;
}

// ---- Checks and the request ------------------------------------------------------------

QString ChargeBuyTopUpGPRSViewController::checkValidation() {
    // The mobile is read once in Latin digits and used for both the format check and the prefix
    // check.
    const QString mobile = Utility::persianToEnglishDigit(txtMobile_->text());
    QString result;
    // Every step runs; a later failure's message replaces an earlier one.
    if (lblAccountNo_->text().isEmpty())
        result = SharedTexts::noAccount();
    else if (lblOperator_->text().isEmpty())
        result = TopupTexts::noOperator();
    else if (txtAmount_->text().isEmpty())
        result = SharedTexts::badAmount();
    // Only digits are sent: a sign or blank in a contact's number would
    // otherwise reach the bank as another digit.
    else if (!mobile.isEmpty() &&
             (!Utility::checkMobileValidation(mobile) || !Utility::isLatinDigits(mobile)))
        result = SharedTexts::badMobileNumber();

    // An empty mobile skips the prefix check entirely.
    if (!mobile.isEmpty()) {
        auto startsWithAny = [&mobile](std::initializer_list<const char*> prefixes) {
            for (const char* p : prefixes)
                if (mobile.startsWith(QLatin1String(p))) return true;
            return false;
        };
        // The leading "0" picks which prefix list applies: with code "935", "0935…" matches "093"
        // and "935…" matches "93".
        const bool zero = mobile.startsWith(QLatin1Char('0'));
        bool prefixOk = true;
        // Codes other than "091" and "935" have no prefix rule, so prefixOk stays true.
        if (CompanyCode_ == QLatin1String("091"))
            prefixOk = zero ? startsWithAny({"091", "0990"}) : startsWithAny({"91"});
        else if (CompanyCode_ == QLatin1String("935"))
            prefixOk = zero ? startsWithAny({"093", "090"}) : startsWithAny({"93", "90"});
        // This is badMobile, a different text from the badMobileNumber format message above.
        if (!prefixOk) result = SharedTexts::badMobile();
    }

    const qint64 amount = Utility::stringToLong(
        Utility::persianToEnglishDigit(QString(txtAmount_->text()).remove(QLatin1Char(','))));
    // The range is inclusive: 10000 and 500000 pass, while 9999 and 500001 fail, whatever the
    // earlier steps found.
    if (amount < 10000 || amount > 500000) result = SharedTexts::badAmount();

    // The flag is only ever set here, never cleared; it makes the next viewWillAppear with no pick
    // keep the fields instead of clearing them.
    if (!result.isEmpty()) setValidationError(true);
    return result;
}

QByteArray ChargeBuyTopUpGPRSViewController::buildRequest() const {
    const QString phone =
        Utility::persianToEnglishDigit(QString(txtMobile_->text()).remove(QLatin1Char(' ')));
    const QString account = Utility::persianToEnglishDigit(lblAccountNo_->text());
    const QString amount =
        Utility::persianToEnglishDigit(QString(txtAmount_->text()).remove(QLatin1Char(',')));
    const QString zero = QStringLiteral("0");
    // A tag below 1, such as the -1 for no account, is sent as account type 0; profileID_ and the
    // phone are padded to the widths the layout defines.
    return GenerateMessage::getTopupChargeBuy(lblAccountNo_->tag() >= 1 ? lblAccountNo_->tag() : 0, account,
                                              userPass(), CompanyCode_,
                                              padField(FieldWidth::ProfileId, profileID_), amount,
                                              // An empty number is the phone's own SIM: eleven zeros.
                                              padField(FieldWidth::Phone, phone));
}

// ---- Buttons ---------------------------------------------------------------------------

void ChargeBuyTopUpGPRSViewController::btnClicked(Button* sender) {
    // A null sender is treated as tag 0 and does nothing.
    switch (sender ? sender->tag() : 0) {
        case 1:
            back();
            break;
        case 2: {
            dismissKeyboard();
            // A failed check returns without building or sending anything.
            if (!passesFormCheck()) return;
            Request request;
            request.cmd = 36;  // the sender needs any code but 252; the bank sees 68
            request.bytes = buildRequest();
            Progress(request);
            break;
        }
        case 3:
            getAccountList(34, false, QString());
            break;
        case 4:
            getChargeType();
            break;
        case 5:
            getOperatorName();
            break;
        case 6:
            // The amount chooser lists amounts for CompanyCode_, so without an operator the user
            // is told to pick one instead.
            if (!lblOperator_->text().isEmpty())
                getChargeAmount();
            else
                message(TopupTexts::noOperator());
            break;
        case 7:
            showPicker();
            break;
        default:
            break;
    }
}

void ChargeBuyTopUpGPRSViewController::getChargeType() {
    // Made once with this form as its parent, sized to the form's bounds and then reused; if it is
    // ever destroyed, the QPointer becomes empty and the picker is built again here.
    if (!chargeTypeViewController_) {
        chargeTypeViewController_ = new ChargeTypeViewController(this);
        chargeTypeViewController_->view()->setFrame(view()->bounds());
    }
    // The activity mode is reset to empty at each opening.
    chargeTypeViewController_->setActivityMode(QString());
    presentModalViewController(chargeTypeViewController_.data(), true);
}

void ChargeBuyTopUpGPRSViewController::getOperatorName() {
    if (!chargeOpratorsViewController_) {
        chargeOpratorsViewController_ = new ChargeOpratorsViewController(this);
        chargeOpratorsViewController_->view()->setFrame(view()->bounds());
    }
    chargeOpratorsViewController_->setActivityMode(QString());
    // Set at each opening so the operator list is the top-up one.
    chargeOpratorsViewController_->setFTopUp(true);
    presentModalViewController(chargeOpratorsViewController_.data(), true);
}

void ChargeBuyTopUpGPRSViewController::getChargeAmount() {
    // This repeats the button's check, so the chooser never opens without an operator.
    if (lblOperator_->text().isEmpty()) return;
    if (!chargeAmountsViewController_) {
        chargeAmountsViewController_ = new ChargeAmountsViewController(this);
        chargeAmountsViewController_->view()->setFrame(view()->bounds());
    }
    // The command and the operator code are passed anew at each opening, so a changed operator
    // gets its own amounts.
    chargeAmountsViewController_->setCMD(36);
    chargeAmountsViewController_->setCompanyCode(CompanyCode_);
    presentModalViewController(chargeAmountsViewController_.data(), true);
}

// ---- Contacts ----------------------------------------------------------------------------

void ChargeBuyTopUpGPRSViewController::showPicker() {
    // The form keeps its fields when the picker goes away.
    Globals::setKeepFormOnReturn(true);
    // The picker covers the whole window when there is one, and otherwise only this form's bounds.
    picker_->view()->setFrame(view()->window() ? QRectF(QPointF(0, 0), QSizeF(view()->window()->size()))
                                               : view()->bounds());
    presentModal(picker_);
}

void ChargeBuyTopUpGPRSViewController::peoplePickerNavigationControllerDidCancel(ContactsPicker* picker) {
    // Cancelling only dismisses the picker; the form's fields stay as they were.
    picker->dismissViewController(true);
}

void ChargeBuyTopUpGPRSViewController::peoplePickerNavigationControllerDidSelectPerson(ContactsPicker* picker,
                                                                                       const VCard& person) {
    // The number is filled in before the picker closes, so it is already in place when the form
    // shows again.
    displayPerson(person);
    picker->dismissViewController(true);
}

void ChargeBuyTopUpGPRSViewController::displayPerson(const VCard& person) {
    // The first number, read as a pasted one is (one longer than a phone
    // number is not taken), shown as a typed one is.
    txtMobile_->setText(
        Utility::englishToPersianDigit(PastedNumber::readMobile(ContactsPicker::firstPhone(person))));
    // Together with keepFormOnReturn, this flag keeps viewWillAppear from clearing the fields when
    // the form reappears.
    setValidationError(true);
}
