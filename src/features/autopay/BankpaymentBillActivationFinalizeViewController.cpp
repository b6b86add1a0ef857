/*
 * Shows a bill-payment activation reply for confirmation and sends the confirm order, command 128.
 * setData reads the reply into dto_, shows its fields, and returns whether it was read whole. A
 * confirm needs the record read whole and the form check passing, then builds the request from the
 * labels and from dto_. The all-zero expiry and an empty or zero maximum are shown as unlimited
 * and are sent as fillers.
 */
#include "features/autopay/BankpaymentBillActivationFinalizeViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/BankpaymentBillActivationFinalizeDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// Every field and the button row are placed from these two anchors.
constexpr int kTop = 38;
constexpr int kLeft = 18;

// A maximum of 0 (or none at all) means the order has no limit.
bool noLimit(const std::optional<QString>& maxAmount) {
    // Leading zeros are stripped first, so "000" counts as no limit while "0500" does not.
    return !maxAmount || maxAmount->isEmpty() || Utility::removeLeftZero(*maxAmount).isEmpty();
}

}  // namespace

BankpaymentBillActivationFinalizeViewController::BankpaymentBillActivationFinalizeViewController(
    QObject* parent)
    : FeatureConfirmViewController(parent) {}

BankpaymentBillActivationFinalizeViewController::~BankpaymentBillActivationFinalizeViewController() = default;

void BankpaymentBillActivationFinalizeViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        224, 262, 15, QStringLiteral("back_bankpayment_bill_activation_finalize.png")));
    setStrHelpMessage(AutopayTexts::bankpaymentBillActivationFinalizeHelp());
    createFields();
    createVerticakButtons();
}

void BankpaymentBillActivationFinalizeViewController::createFields() {
    const QColor black(Qt::black);
    // Values stand a little inside their wells; texts run from the right.
    lblAccountNumber_ = createFrameLabel(kLeft + 4, kTop + 30, 118, 20, 16, black, 0);
    lblBillId_ = createFrameLabel(kLeft + 4, kTop + 56, 118, 20, 16, black, 0);
    lblCompanyName_ = createFrameLabel(kLeft + 4, kTop + 82, 118, 20, 15, black, 2);
    lblPaymentTime_ = createFrameLabel(kLeft + 4, kTop + 108, 118, 20, 13, black, 2);
    lblExpireDate_ = createFrameLabel(kLeft + 4, kTop + 134, 118, 20, 16, black, 0);
    lblAmountLimitted_ = createFrameLabel(kLeft + 4, kTop + 160, 118, 20, 16, black, 0);
    lblExtraAmount_ = createFrameLabel(kLeft + 4, kTop + 186, 118, 20, 16, black, 0);
}

void BankpaymentBillActivationFinalizeViewController::createVerticakButtons() {
    createBackSendRow(33, kTop + 224, 0, 1);
}

bool BankpaymentBillActivationFinalizeViewController::setData() {
    dto_ = BankpaymentBillActivationFinalizeDAO::getBankpaymentBillActivationFinalize(inputCommand());
    // "000000" means the order has no expiry; the unlimited text is then shown with the other
    // alignment.
    const bool noExpiry = dto_.expirationDate == QLatin1String("000000");
    lblExpireDate_->setTextAlignment(noExpiry ? 1 : 0);
    lblAmountLimitted_->setTextAlignment(noLimit(dto_.maxAmount) ? 1 : 0);

    lblAccountNumber_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.accountNumber)));
    lblBillId_->setText(Utility::englishToPersianDigit(dto_.billId));
    lblCompanyName_->setText(Utility::englishToPersianDigit(dto_.companyName));
    lblPaymentTime_->setText(dto_.paymentTime);
    // yy/MM/dd: the formatted date without its century digits.
    lblExpireDate_->setText(noExpiry ? unlimitedText()
                                     : Utility::dateStringAddDash(dto_.expirationDate, true).mid(2));
    lblAmountLimitted_->setText(
        noLimit(dto_.maxAmount) ? unlimitedText() : Utility::commaSeparaetdCurrency(*dto_.maxAmount, true));
    // An extra amount of all zeros or empty shows the zero-amount text instead of an empty grouped
    // value.
    const QString extra = Utility::removeLeftZero(dto_.extraAmount);
    lblExtraAmount_->setText(extra.isEmpty() ? SharedTexts::zeroAmount()
                                             : Utility::commaSeparaetdCurrency(extra, true));
    // The caller decides what to do with a reply cut short; the labels are filled either way.
    return dto_.readWhole;
}

void BankpaymentBillActivationFinalizeViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            bankpaymentBillActivationConfirm();
            break;
        default:
            break;
    }
}

QString BankpaymentBillActivationFinalizeViewController::isValiData() const {
    if (lblAccountNumber_->text().isEmpty()) return SharedTexts::noAccount();
    // The bill id must have 6 to 13 digits once converted back to Latin digits.
    const QString billId = Utility::persianToEnglishDigit(lblBillId_->text());
    if (billId.isEmpty()) return AutopayTexts::noBillId();
    if (billId.size() < 6 || billId.size() > 13) return SharedTexts::billIdLength();
    if (lblPaymentTime_->text().isEmpty()) return AutopayTexts::noPaymentTime();
    const QString expiry = dto_.expirationDate;
    // The all-zero expiry skips the date check.
    if (expiry != QLatin1String("000000") && !Utility::validDate(expiry)) return SharedTexts::badDate();
    if (dto_.maxAmount && !dto_.maxAmount->isEmpty()) {
        // Commas are removed before counting. For example "1,000,000" becomes "1000000", which has
        // 7 digits and is accepted; a zero value or more than 12 digits is rejected.
        const QString digits = QString(*dto_.maxAmount).remove(QLatin1Char(','));
        if (Utility::stringToLong(digits) == 0 || digits.size() > 12) return AutopayTexts::badMaximum();
    }
    return QString();
}

void BankpaymentBillActivationFinalizeViewController::bankpaymentBillActivationConfirm() {
    // A reply cut short is never confirmed: its fields would be made up.
    if (!checkRecordReadWhole()) return;
    if (!passesFormCheck()) return;
    QString account = Utility::persianToEnglishDigit(lblAccountNumber_->text());
    // The account is padded to the fixed account width of the request.
    account = padField(FieldWidth::Account, account);
    // The request pads the bill id to its thirteen digits.
    const QString billId = Utility::persianToEnglishDigit(lblBillId_->text());
    // An empty time, or one that getPaymentTimeNo cannot map, is sent as "0".
    const QString time = lblPaymentTime_->text().isEmpty()
                             ? QStringLiteral("0")
                             : Utility::getPaymentTimeNo(dto_.paymentTime).value_or(QStringLiteral("0"));
    // Slashes are removed so the date goes out as digits only; an empty date is sent as "000000".
    const QString expiry =
        dto_.expirationDate.isEmpty() ? QStringLiteral("000000") : QString(dto_.expirationDate).remove(u'/');
    // A maximum that is present but empty is sent as "0", while an absent one is sent as an empty
    // string.
    const QString maximum = (dto_.maxAmount && dto_.maxAmount->isEmpty())
                                ? QStringLiteral("0")
                                : QString(dto_.maxAmount.value_or(QString())).remove(u',');
    // Command 128 carries the account type, bill type, company code and extra amount straight from
    // the reply.
    Progress(Request{128,
                     {},
                     GenerateMessage::getBankpaymentBillActivationRequestConfirm(
                         dto_.accountType, account, userPass(), billId, QString::number(dto_.billType), time,
                         dto_.companyCode, expiry, maximum, dto_.extraAmount)});
}
