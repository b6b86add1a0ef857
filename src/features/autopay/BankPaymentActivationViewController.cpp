/*
 * Builds the form for ordering an automatic mobile charge. It has labels filled from chooser
 * screens, digit fields for the mobile number, amount, expiry and maximum, and picker buttons with
 * back and send. Button tags route each click: 0 goes back, 1 sends, 2 to 5 open the account,
 * operator, SIM-type and charge-type choosers, and 6 opens the contact picker. Each time the
 * screen appears it takes at most one pending chooser result and resets that chooser. Sending
 * checks the form with isValiData, then buildRequest turns what the form shows, plus the codes
 * held in CompanyCode_, SimType_ and ChargeType_, into the bytes of command 96.
 */
#include "features/autopay/BankPaymentActivationViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/FeatureRegistry.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/PastedNumber.h"
#include "util/Utility.h"

namespace {

// One chooser serves both the operator and the SIM type. The mode sent with it comes back as
// ActivityMode and tells takeOperatorPick which label the returned code belongs to.
const QString kOperatorMode = QStringLiteral("BANKPAYMENTOPERATOR");
const QString kSimTypeMode = QStringLiteral("BANKPAYMENTSIMTYPE");
const QString kChargeTypeMode = QStringLiteral("BANKPAYMENTCHARGETYPE");

}  // namespace

BankPaymentActivationViewController::BankPaymentActivationViewController(QObject* parent)
    : FeatureViewController(parent) {
    // The picker is built once and reused; its cancel and select results come back through the
    // delegate methods below.
    picker_ = new ContactsPicker(this);
    picker_->setPeoplePickerDelegate(this);
}

BankPaymentActivationViewController::~BankPaymentActivationViewController() = default;

QString BankPaymentActivationViewController::helpText() {
    return AutopayTexts::bankPaymentActivationHelp();
}

void BankPaymentActivationViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(224, 262, 15, QStringLiteral("back_bankpayment_activation.jpg")));
    setStrHelpMessage(helpText());
    createTextFields();
    createSearchButtons();
    createVerticakButtons();
}

void BankPaymentActivationViewController::createTextFields() {
    lblAccountNumber_ = createFrameLabel(18, 74, 102, 17, 17, Qt::black, 0);
    lblOperator_ = createFrameLabel(18, 98, 102, 17, 17, Qt::black, 2);
    lblSimType_ = createFrameLabel(18, 122, 102, 17, 17, Qt::black, 2);
    lblChargeType_ = createFrameLabel(18, 146, 102, 17, 17, Qt::black, 2);
    // All four fields take digits; what each accepts is set just below.
    txtMobileNo_ = createDigitField(18, 170, 102, 17);
    txtAmount_ = createDigitField(18, 194, 102, 17);
    txtExpireDate_ = createDigitField(18, 218, 102, 17);
    txtAMountLimitted_ = createDigitField(18, 242, 102, 17);
    // The mobile number: eleven digits with its "0", ten without (acceptsEntry).
    setEntryRule(txtMobileNo_, {EntryRule::Kind::Digits, 11});
    setEntryRule(txtAmount_, BankpaymentChargeEntry::amountRule());
    setDateEntry(txtExpireDate_, txtAMountLimitted_);
    setEntryRule(txtAMountLimitted_, BankpaymentChargeEntry::maximumRule());
}

void BankPaymentActivationViewController::createSearchButtons() {
    // Tags 2 to 5 are the picker cases of btnClicked.
    btnSearchAccount_ = createPickerButton(125, 73, 2);
    btnOperator_ = createPickerButton(125, 97, 3);
    btnSimType_ = createPickerButton(125, 121, 4);
    btnChargeType_ = createPickerButton(125, 146, 5);
    btnContact_ = ImageUtil::createButton(125, 170, 18, 18, QStringLiteral("button_contact.png"),
                                          QStringLiteral("button_contact.png"));
    // Tag 6 sends the click to showPicker through btnClicked.
    btnContact_->setTag(6);
    btnContact_->addTarget(this, &FeatureViewController::btnClicked);
    view()->addSubview(btnContact_);
}

void BankPaymentActivationViewController::createVerticakButtons() {
    createBackSendRow(33, 273, 0, 1);
}

// ---- Showing: taking a pick over -----------------------------------------------------------

void BankPaymentActivationViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // An account pick wins, and the other picks wait for a later appearance. The number is shown
    // without leading zeros and in Persian digits, and the tag keeps the account type that
    // buildRequest sends.
    if (const auto pick = takeClosedAccountPick({.resetAccType = 0, .resetDestination = true})) {
        // An empty number leaves the account shown before.
        if (!pick->number.isEmpty()) {
            lblAccountNumber_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(pick->number)));
            lblAccountNumber_->setTag(pick->accType);
        }
    } else if (!takeOperatorPick()) {
        takeChargeTypePick();
    }
    // Each appearance starts with no validation error marked.
    setValidationError(false);
    Globals::setFavoritesMessageShown(false);
}

bool BankPaymentActivationViewController::takeOperatorPick() {
    const QString name = QString::fromLatin1(kOperatorChooser);
    const QString code =
        registeredScreenResult(chargeOpratorsViewController_, name, QStringLiteral("CompanyCode")).toString();
    // An empty code means no pick is waiting, so the caller goes on to the charge-type chooser.
    if (code.isEmpty()) return false;
    const QString mode =
        registeredScreenResult(chargeOpratorsViewController_, name, QStringLiteral("ActivityMode"))
            .toString();
    if (mode == kOperatorMode) {
        lblOperator_->setText(Utility::getChargeBuyCompanyName(code));
        // Changing the operator clears the amount that was typed for the previous one.
        CompanyCode_ = code;
        txtAmount_->setText(QString());
    } else if (mode == kSimTypeMode) {
        lblSimType_->setText(code);
        // A permanent SIM has no charge type: its button is hidden, the codes are fixed at
        // SimType_ "1" and ChargeType_ "0", and the amount field is emptied and disabled.
        // isValiData skips the charge-type and amount checks for it, and buildRequest sends "0" as
        // the amount.
        if (code == BankpaymentChargeEntry::permanentName()) {
            btnChargeType_->setHidden(true);
            lblChargeType_->setText(QString());
            SimType_ = QStringLiteral("1");
            ChargeType_ = QStringLiteral("0");
            // A permanent SIM is charged no amount: a stale one must not travel.
            txtAmount_->setText(QString());
            txtAmount_->resignFirstResponder();
            txtAmount_->setEnabled(false);
        } else {
            // Here the charge-type button and amount field come back, but the charge-type label
            // and ChargeType_ keep their values until a new charge-type pick.
            btnChargeType_->setHidden(false);
            SimType_ = QStringLiteral("0");
            txtAmount_->setEnabled(true);
        }
    }
    // The chooser's results are cleared so the same pick is not taken again on the next
    // appearance.
    resetChooser(chargeOpratorsViewController_, kOperatorChooser,
                 {{QStringLiteral("CompanyCode"), QString()}, {QStringLiteral("ActivityMode"), QString()}});
    return true;
}

bool BankPaymentActivationViewController::takeChargeTypePick() {
    const QString type =
        registeredScreenResult(chargeTypeViewController_, QString::fromLatin1(kChargeTypeChooser),
                               QStringLiteral("chargeType"))
            .toString();
    if (type.isEmpty()) return false;
    // "20" sets the normal charge with code "0", and "19" sets the wonderful charge with code "1".
    // Any other non-empty value changes nothing, yet it is still cleared and counts as taken.
    if (type == QLatin1String("20")) {
        lblChargeType_->setText(SharedTexts::normalCharge());
        lblChargeType_->setTextAlignment(2);
        ChargeType_ = QStringLiteral("0");
    } else if (type == QLatin1String("19")) {
        lblChargeType_->setText(SharedTexts::wonderfulCharge());
        lblChargeType_->setTextAlignment(2);
        ChargeType_ = QStringLiteral("1");
    }
    resetChooser(chargeTypeViewController_, kChargeTypeChooser, {{QStringLiteral("chargeType"), QString()}});
    return true;
}

void BankPaymentActivationViewController::resetChooser(const QPointer<ViewController>& kept, const char* name,
                                                       const QVariantMap& args) {
    const std::optional<FeatureRegistry::Screen> screen = FeatureRegistry::screen(QString::fromLatin1(name));
    // The reset happens only when the kept chooser still exists and the registry knows the screen
    // and its open function; otherwise nothing is done.
    if (kept && screen && screen->open) screen->open(kept.data(), args);
}

void BankPaymentActivationViewController::makeNull() {
    // Tags go back to 0 with the texts, so a cleared account label also drops its account type.
    for (Label* label : {lblAccountNumber_, lblOperator_, lblSimType_, lblChargeType_}) {
        label->setText(QString());
        label->setTag(0);
    }
    for (TextField* field : {txtMobileNo_, txtAmount_, txtExpireDate_, txtAMountLimitted_})
        field->setText(QString());
    CompanyCode_.clear();
}

void BankPaymentActivationViewController::back() {
    // Clearing before leaving means the form opens empty next time, while a failed check keeps
    // what was typed.
    makeNull();
    FeatureViewController::back();
}

void BankPaymentActivationViewController::dismissKeyboard() {
    for (TextField* field : {txtMobileNo_, txtAmount_, txtExpireDate_, txtAMountLimitted_})
        field->resignFirstResponder();
}

// ---- Typing ----------------------------------------------------------------------------------

bool BankPaymentActivationViewController::acceptsEntry(TextField* field, const QString& composed) const {
    // Only the mobile field is limited. For example "0935" may grow to 11 characters and "935" to
    // 10.
    if (field != txtMobileNo_) return true;
    return composed.size() <= (composed.startsWith(QLatin1Char('0')) ? 11 : 10);
}

// ---- Checks and the request --------------------------------------------------------------------

QString BankPaymentActivationViewController::isValiData() {
    // Whether the SIM is permanent is read from the label text, the same name takeOperatorPick
    // compares against.
    const bool permanent = lblSimType_->text() == BankpaymentChargeEntry::permanentName();
    // The checks work on Latin digits, while the field shows Persian ones.
    const QString mobile = Utility::persianToEnglishDigit(txtMobileNo_->text());
    QString result;
    // The checks run in form order, and only the first failing message is returned.
    if (lblAccountNumber_->text().isEmpty()) {
        result = SharedTexts::noAccount();
    } else if (lblOperator_->text().isEmpty()) {
        result = AutopayTexts::noOperator();
    } else if (lblSimType_->text().isEmpty()) {
        result = AutopayTexts::badSimType();
    } else if (!permanent && lblChargeType_->text().isEmpty()) {
        result = AutopayTexts::noChargeType();
    } else {
        // Only a whole number reaches the prefix check: eleven digits with
        // its "0", or ten without it. A short, empty or blank-holding number
        // would otherwise pass and never make a request the bank can read.
        const bool whole =
            Utility::isLatinDigits(mobile) && ((mobile.size() == 11 && mobile.startsWith(QLatin1Char('0'))) ||
                                               (mobile.size() == 10 && !mobile.startsWith(QLatin1Char('0'))));
        // Two examples: "09351234567" and "9351234567" both pass, while "09121234567" fails.
        const bool prefixOk = mobile.startsWith(QLatin1Char('0')) ? mobile.startsWith(QLatin1String("093"))
                                                                  : mobile.startsWith(QLatin1String("93"));
        const qint64 amount = BankpaymentChargeEntry::amountValue(txtAmount_);
        // The operator label must also read the Irancell text, so a number for any other operator
        // is reported as a bad mobile number.
        if (!whole || lblOperator_->text() != SharedTexts::irancell() || !prefixOk) {
            result = SharedTexts::badMobile();
        } else if (!permanent && (txtAmount_->text().isEmpty() || amount < 10000 || amount > 500000)) {
            result = SharedTexts::badAmount();
        } else if (!txtExpireDate_->text().isEmpty() &&
                   !Utility::validDate(BankpaymentChargeEntry::dateDigits(txtExpireDate_))) {
            result = SharedTexts::badDate();
        } else if (!txtAMountLimitted_->text().isEmpty() &&
                   BankpaymentChargeEntry::amountValue(txtAMountLimitted_) < amount) {
            result = AutopayTexts::maximumBelowCharge();
        } else if (BankpaymentChargeEntry::amountDigits(txtAmount_).size() >
                   BankpaymentChargeEntry::kAmountDigits) {
            // The field holds no more; neither does the bank's order.
            result = SharedTexts::badAmount();
        } else if (BankpaymentChargeEntry::amountDigits(txtAMountLimitted_).size() >
                   BankpaymentChargeEntry::kMaximumDigits) {
            result = AutopayTexts::maximumBelowCharge();
        }
    }
    // The error mark follows the result, so a passing check clears a mark set earlier.
    setValidationError(!result.isEmpty());
    return result;
}

QByteArray BankPaymentActivationViewController::buildRequest() const {
    // Empty optional fields go out as fixed fillers: "0" for the amount and the maximum, "000000"
    // for the expiry.
    const QString amount =
        txtAmount_->text().isEmpty() ? QStringLiteral("0") : BankpaymentChargeEntry::amountDigits(txtAmount_);
    QString mobile = Utility::persianToEnglishDigit(txtMobileNo_->text());
    // The leading "0" is dropped, so "09351234567" is sent as "9351234567".
    if (mobile.startsWith(QLatin1Char('0')) && mobile.size() == 11) mobile = mobile.mid(1);
    const QString account = Utility::persianToEnglishDigit(lblAccountNumber_->text());
    const QString maximum = txtAMountLimitted_->text().isEmpty()
                                ? QStringLiteral("0")
                                : BankpaymentChargeEntry::amountDigits(txtAMountLimitted_);
    const QString expiry = txtExpireDate_->text().isEmpty()
                               ? QStringLiteral("000000")
                               : BankpaymentChargeEntry::dateDigits(txtExpireDate_);
    // A negative account-type tag is sent as 0.
    return GenerateMessage::getBankpaymentChargeActivationRequest(
        std::max(0, lblAccountNumber_->tag()), account, userPass(), CompanyCode_, SimType_, ChargeType_,
        mobile, amount, expiry, maximum);
}

void BankPaymentActivationViewController::bankPaymentChargeActivationSend() {
    // formCheck returns isValiData's message; nothing is sent while it reports one.
    if (!passesFormCheck()) return;
    Request request;
    request.cmd = 96;
    request.bytes = buildRequest();
    Progress(request);
}

// ---- Buttons ------------------------------------------------------------------------------------

void BankPaymentActivationViewController::btnClicked(Button* sender) {
    // A null sender becomes -100, which falls to default and does nothing.
    switch (sender ? sender->tag() : -100) {
        case 0:
            back();
            break;
        case 1:
            // The keyboard is dismissed first, so an open field's text is final before it is
            // checked.
            dismissKeyboard();
            bankPaymentChargeActivationSend();
            break;
        case 2: {
            const QString shown = Utility::persianToEnglishDigit(lblAccountNumber_->text());
            // The account shown, padded to the account width, is passed to the list with code 96;
            // an empty label passes no account.
            getAccountList(96, false, shown.isEmpty() ? QString() : padField(FieldWidth::Account, shown));
            break;
        }
        case 3:
            // Operator and SIM type open the same chooser, told apart only by the mode.
            getOperatorName(kOperatorMode);
            break;
        case 4:
            getOperatorName(kSimTypeMode);
            break;
        case 5:
            getChargeType();
            break;
        case 6:
            showPicker();
            break;
        default:
            break;
    }
}

void BankPaymentActivationViewController::getOperatorName(const QString& mode) {
    // fTopUp is false because this chooser is opened for the automatic-payment order, not a
    // top-up.
    openRegisteredScreen(chargeOpratorsViewController_, QString::fromLatin1(kOperatorChooser),
                         {{QStringLiteral("fTopUp"), false}, {QStringLiteral("ActivityMode"), mode}});
}

void BankPaymentActivationViewController::getChargeType() {
    openRegisteredScreen(chargeTypeViewController_, QString::fromLatin1(kChargeTypeChooser),
                         {{QStringLiteral("ActivityMode"), kChargeTypeMode}});
}

// ---- Contacts -----------------------------------------------------------------------------------

void BankPaymentActivationViewController::showPicker() {
    // The picker covers the whole window when the view is in one, and the view's own bounds
    // otherwise.
    picker_->view()->setFrame(view()->window() ? QRectF(QPointF(0, 0), QSizeF(view()->window()->size()))
                                               : view()->bounds());
    presentModal(picker_);
}

void BankPaymentActivationViewController::peoplePickerNavigationControllerDidCancel(ContactsPicker* picker) {
    picker->dismissViewController(true);
}

void BankPaymentActivationViewController::peoplePickerNavigationControllerDidSelectPerson(
    ContactsPicker* picker, const VCard& person) {
    // The number is shown before the picker is dismissed.
    displayPerson(person);
    picker->dismissViewController(true);
}

void BankPaymentActivationViewController::displayPerson(const VCard& person) {
    // The first number, read as a pasted one is (one longer than a phone
    // number is not taken), shown as a typed one is.
    txtMobileNo_->setText(
        Utility::englishToPersianDigit(PastedNumber::readMobile(ContactsPicker::firstPhone(person))));
}
