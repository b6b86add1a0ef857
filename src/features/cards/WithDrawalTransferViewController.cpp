#include "features/cards/WithDrawalTransferViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "shell/SharedTexts.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

WithDrawalTransferViewController::WithDrawalTransferViewController(QObject* parent)
    : FeatureViewController(parent) {}

WithDrawalTransferViewController::~WithDrawalTransferViewController() = default;

void WithDrawalTransferViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 262, 15, QStringLiteral("otp_card_req.jpg")));
    setStrHelpMessage(CardsTexts::orderHelp());
    createTextFields();
    createSearchButtons();
    createVerticakButtons();
}

void WithDrawalTransferViewController::createTextFields() {
    const auto add = [this](TextField* f) {
        f->setDelegate(this);
        view()->addSubview(f);
        return f;
    };
    txtCardNo_ = add(ImageUtil::createNumeralTextField(16, 78, 130, 20));
    txtAmount_ = add(ImageUtil::createNumeralTextField(16, 110, 130, 20));
    txtCardPass_ = add(ImageUtil::createSecureTextField(16, 142, 130, 20));
    txtOTP_ = add(ImageUtil::createSecureTextField(16, 174, 130, 20));
    txtIterateOTP_ = add(ImageUtil::createSecureTextField(16, 205, 130, 20));
    txtMobileNo_ = add(ImageUtil::createNumeralTextField(16, 238, 130, 20));
    using Kind = EntryRule::Kind;
    // The card has no length of its own here: the check wants sixteen digits.
    setEntryRule(txtCardNo_, {.kind = Kind::Digits, .longest = 16});
    setEntryRule(txtAmount_, {Kind::Amount, kAmountDigits});
    setEntryRule(txtCardPass_, {Kind::Secret, kCardPassLength});
    setEntryRule(txtOTP_, {Kind::Secret, kPinLength, kPinLength});
    setEntryRule(txtIterateOTP_, {Kind::Secret, kPinLength, kPinLength});
    setEntryRule(txtMobileNo_, {Kind::Digits, kMobileLength});
}

void WithDrawalTransferViewController::createSearchButtons() {
    btnSearchFrom_ = createPickerButton(155, 78, 2);
}

void WithDrawalTransferViewController::createVerticakButtons() {
    createBackSendRow(33, 273, 0, 1);
}

void WithDrawalTransferViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    if (const auto pick = takeClosedAccountPick({.resetAccType = 0, .resetDestination = true})) {
        if (!pick->number.isEmpty()) {
            showAccountPick(txtCardNo_,
                            Utility::englishToPersianDigit(
                                Utility::removeLeftZero(Utility::persianToEnglishDigit(pick->number))),
                            pick->accType);
        }
    } else if (!Globals::favoritesMessageShown() && !Globals::keepFormOnReturn() && !ValidationError()) {
        // Every fresh opening starts from the registered mobile number.
        makeNull();
    }
    setValidationError(false);
    Globals::setFavoritesMessageShown(false);
    Globals::setKeepFormOnReturn(false);
}

void WithDrawalTransferViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            dismissKeyboard();
            withdrawalTransferSend();
            break;
        case 2: {
            const QString card = Utility::persianToEnglishDigit(txtCardNo_->text());
            getAccountList(80, false, card.isEmpty() ? QString() : padField(FieldWidth::Account, card));
            break;
        }
        default:
            break;
    }
}

void WithDrawalTransferViewController::makeNull() {
    emptyField(txtCardNo_, 0);
    // The secrets go with the rest of the form.
    for (TextField* f : {txtAmount_, txtOTP_, txtIterateOTP_, txtCardPass_}) f->setText(QString());
    // The registered number is kept without its leading "0"; one kept with it is shown once with it.
    txtMobileNo_->setText(Utility::englishToPersianDigit(
        QStringLiteral("0") +
        mobileToSend(Utility::persianToEnglishDigit(UserInfoDTO::getmobileNo().value_or(QString())))));
}

void WithDrawalTransferViewController::back() {
    makeNull();
    FeatureViewController::back();
}

bool WithDrawalTransferViewController::acceptsEntry(TextField* field, const QString& composed) const {
    // The amount stops where it would pass the most an order may carry.
    return field != txtAmount_ || Utility::stringToLong(composed) <= kMaxAmount;
}

QString WithDrawalTransferViewController::check(const Input& in) {
    // The request carries the card's last ten digits after its six-digit
    // prefix, so anything but sixteen digits would send another card.
    if (in.card.size() != 16) return SharedTexts::badCard();
    if (in.amount.isEmpty()) return SharedTexts::badAmount();
    const qint64 amount = Utility::stringToLong(in.amount);
    if (amount < kMinAmount || amount > kMaxAmount || amount % kMinAmount != 0)
        return CardsTexts::amountRule();
    if (in.cardPass.isEmpty()) return SharedTexts::badInternetPass();
    if (in.otp.size() < kPinLength) return CardsTexts::pinLength();
    if (in.otp != in.iterateOtp) return CardsTexts::pinMismatch();
    if (in.mobile.isEmpty()) return CardsTexts::mobileMissing();
    // The request's mobile field is ten digits wide: a longer number would lose its tail.
    const bool leadingZero = in.mobile.startsWith(QLatin1Char('0'));
    if ((leadingZero && in.mobile.size() != kMobileLength) || (!leadingZero && in.mobile.size() != 10))
        return SharedTexts::badMobile();
    // Whatever reached the fields besides their typing, nothing longer than
    // the request carries goes: the password is held to its typing limit, the
    // PIN to its four digits.
    if (in.cardPass.size() > kCardPassLength) return SharedTexts::badInternetPass();
    if (in.otp.size() != kPinLength) return CardsTexts::pinLength();
    return QString();
}

int WithDrawalTransferViewController::prefixTag(const QString& card, int current) {
    if (card.size() > 7 && card.startsWith(QStringLiteral("6019477"))) return 5;
    if (card.size() > 7 && card.startsWith(QStringLiteral("6019472"))) return 3;
    return current;
}

QString WithDrawalTransferViewController::sourceToSend(const QString& card, int type) {
    // A centralised card's head drops the one prefix in front by itself; any
    // other card goes as the digits after its first six.
    return type == 5 && card.startsWith(QStringLiteral("601947")) ? card : card.mid(6);
}

QString WithDrawalTransferViewController::mobileToSend(const QString& mobile) {
    if (mobile.startsWith(QLatin1Char('0')) && mobile.size() == 11) return mobile.mid(1);
    return mobile;
}

QString WithDrawalTransferViewController::isValiData() {
    Input in;
    in.card = Utility::persianToEnglishDigit(txtCardNo_->text());
    in.amount = Utility::amountDigits(txtAmount_->text());
    in.cardPass = Utility::persianToEnglishDigit(txtCardPass_->text());
    in.otp = Utility::persianToEnglishDigit(txtOTP_->text());
    in.iterateOtp = Utility::persianToEnglishDigit(txtIterateOTP_->text());
    in.mobile = Utility::persianToEnglishDigit(txtMobileNo_->text());
    const QString result = check(in);
    setValidationError(!result.isEmpty());
    return result;
}

void WithDrawalTransferViewController::withdrawalTransferSend() {
    if (!passesCheck(formCheck())) return;

    const QString card = Utility::persianToEnglishDigit(txtCardNo_->text());
    // The card's type is decided here, from the number on screen, and goes
    // into the request only: a type kept in the field from an earlier attempt
    // would outlive a card typed over it. A picked card keeps the picker's type.
    const int picked = fieldAccountType(txtCardNo_);
    const int type = picked >= 1 ? picked : prefixTag(card, 0);
    Request request;
    request.cmd = 80;
    // The PIN goes in Latin digits like every other value: a PIN typed in
    // Persian digits is the same PIN at the cash machine.
    request.bytes = GenerateMessage::getCardlessWithdrawRequest(
        type, sourceToSend(card, type), userPass(), Utility::amountDigits(txtAmount_->text()),
        Utility::persianToEnglishDigit(txtCardPass_->text()), Utility::persianToEnglishDigit(txtOTP_->text()),
        mobileToSend(Utility::persianToEnglishDigit(txtMobileNo_->text())));
    if (!checkBuilt(request)) return;
    ProgressWork([this, request = std::move(request)]() mutable {
        sendOnWorker(request);
        // The internet password and the PIN lived in these bytes only.
        request.bytes.fill('\0');
        closeOnMain();
    });
}
