#include "features/cards/WithDrawalTransferViewController.h"

#include "features/cards/CardlessTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

bool allDigits(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= 0x06F0 && u <= 0x06F9))) return false;
    }
    return true;
}

QString latin(const QString& text) {
    return Utility::persianToEnglishDigit(text);
}

QString withoutCommas(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char(','));
    return out;
}

}  // namespace

WithDrawalTransferViewController::WithDrawalTransferViewController(QObject* parent)
    : FeatureViewController(parent) {}

WithDrawalTransferViewController::~WithDrawalTransferViewController() = default;

void WithDrawalTransferViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 262, 15, QStringLiteral("otp_card_req.jpg")));
    setStrHelpMessage(CardlessTexts::orderHelp());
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
}

void WithDrawalTransferViewController::createSearchButtons() {
    btnSearchFrom_ = createPickerButton(155, 78, 2);
}

void WithDrawalTransferViewController::createVerticakButtons() {
    createBackSendRow(33, 273, 0, 1);
}

void WithDrawalTransferViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    AccountListViewController* picker = accountListViewController();
    if (picker && picker->backFromAccountList()) {
        if (!picker->accountNumber().isEmpty()) {
            txtCardNo_->setText(
                Utility::englishToPersianDigit(Utility::removeLeftZero(latin(picker->accountNumber()))));
            txtCardNo_->setTag(picker->accType());
        }
        picker->setAccountNumber(QString());
        picker->setAccType(0);
        picker->setDestination(false);
        picker->setBackFromAccountList(false);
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
            const QString card = latin(txtCardNo_->text());
            getAccountList(80, false,
                           card.isEmpty() ? QString()
                                          : Utility::paddingString(card, 10 - int(card.size()),
                                                                   QStringLiteral("0"), true));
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
    txtMobileNo_->setText(
        Utility::englishToPersianDigit(QStringLiteral("0") + UserInfoDTO::getmobileNo().value_or(QString())));
}

void WithDrawalTransferViewController::back() {
    makeNull();
    FeatureViewController::back();
}

bool WithDrawalTransferViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                                     const QString& replacement) {
    if (!field) return false;
    if (replacement.isEmpty()) {
        if (field == txtAmount_ && field->text().size() >= 4) {
            QString rest = field->text();
            // A selection goes as a whole; a plain deletion takes the last digit.
            if (range.length > 1)
                rest.remove(range.location, range.length);
            else
                rest.chop(1);
            field->setText(Utility::commaSeparaetdCurrency(latin(withoutCommas(rest)), true));
            return false;
        }
        return true;
    }
    // Every field of the form is a number pad on the phone: a desktop keyboard types digits only.
    if (!allDigits(replacement)) return false;
    const QString next = field->text() + replacement;
    if (field == txtCardPass_) {
        if (field->text().size() < 12) field->setText(next);
    } else if (field == txtOTP_ || field == txtIterateOTP_) {
        if (field->text().size() < 4) field->setText(next);
    } else if (field == txtAmount_) {
        const QString digits = latin(withoutCommas(next));
        if (Utility::stringToLong(digits) <= kMaxAmount)
            field->setText(Utility::commaSeparaetdCurrency(digits, true));
    } else if (field == txtMobileNo_) {
        if (field->text().size() < 11) field->setText(Utility::englishToPersianDigit(next));
    } else if (field == txtCardNo_) {
        field->setText(next);
    }
    return false;
}

QString WithDrawalTransferViewController::check(const Input& in) {
    // The request carries the card's last ten digits after its six-digit
    // prefix, so anything but sixteen digits would send another card.
    if (in.card.size() != 16) return CardlessTexts::badCard();
    if (in.amount.isEmpty()) return CardlessTexts::badAmount();
    const qint64 amount = Utility::stringToLong(in.amount);
    if (amount < kMinAmount || amount > kMaxAmount || amount % kMinAmount != 0)
        return CardlessTexts::amountRule();
    if (in.cardPass.isEmpty()) return CardlessTexts::badInternetPass();
    if (in.otp.size() < 4) return CardlessTexts::pinLength();
    if (in.otp != in.iterateOtp) return CardlessTexts::pinMismatch();
    if (in.mobile.isEmpty()) return CardlessTexts::mobileMissing();
    // The request's mobile field is ten digits wide: a longer number would lose its tail.
    const bool leadingZero = in.mobile.startsWith(QLatin1Char('0'));
    if ((leadingZero && in.mobile.size() != 11) || (!leadingZero && in.mobile.size() != 10))
        return CardlessTexts::badMobile();
    return QString();
}

int WithDrawalTransferViewController::prefixTag(const QString& card, int current) {
    if (card.size() > 7 && card.startsWith(QStringLiteral("6019477"))) return 5;
    if (card.size() > 7 && card.startsWith(QStringLiteral("6019472"))) return 3;
    return current;
}

QString WithDrawalTransferViewController::mobileToSend(const QString& mobile) {
    if (mobile.startsWith(QLatin1Char('0')) && mobile.size() == 11) return mobile.mid(1);
    return mobile;
}

QString WithDrawalTransferViewController::isValiData() {
    Input in;
    in.card = latin(txtCardNo_->text());
    in.amount = latin(withoutCommas(txtAmount_->text()));
    in.cardPass = latin(txtCardPass_->text());
    in.otp = latin(txtOTP_->text());
    in.iterateOtp = latin(txtIterateOTP_->text());
    in.mobile = latin(txtMobileNo_->text());
    const QString result = check(in);
    setValidationError(!result.isEmpty());
    return result;
}

void WithDrawalTransferViewController::withdrawalTransferSend() {
    const QString checkMessage = isValiData();
    const QString card = latin(txtCardNo_->text());
    txtCardNo_->setTag(prefixTag(card, txtCardNo_->tag()));
    if (!passesCheck(checkMessage)) return;

    Request request;
    request.cmd = 80;
    request.bytes = GenerateMessage::getCardlessWithdrawRequest(
        fieldAccountType(txtCardNo_), card.mid(6), userPass(), latin(withoutCommas(txtAmount_->text())),
        latin(txtCardPass_->text()), txtOTP_->text(), mobileToSend(latin(txtMobileNo_->text())));
    ProgressWork([this, request = std::move(request)]() mutable {
        sendOnWorker(request);
        // The internet password and the PIN lived in these bytes only.
        request.bytes.fill('\0');
        closeOnMain();
    });
}
