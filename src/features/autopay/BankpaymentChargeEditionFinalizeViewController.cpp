#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"

#include <algorithm>

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "replies/BankpaymentChargeEditionFinalaizeDAO.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

namespace {
// The bank writes an order's amounts with a length digit and keeps their
// leading zeros (up to 15 characters), and this screen shows them so. Its
// limits count the digits after those zeros, so a pre-filled value can be
// edited key by key and goes back as shown when left alone.
// A value goes back behind the same length digit: at most 15 digits in all,
// zeros included.
constexpr int kLengthDigitMost = 15;
int significantDigits(const QString& digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits.at(zeros) == QLatin1Char('0')) ++zeros;
    return int(digits.size() - zeros);
}
// The field's font fits the longest value it can show: the most a customer
// can type, or the value as the bank wrote it, zeros and all, when that is
// longer. Fitting every screen for the bank's widest (15 characters) drew
// the usual amounts in a font half the size of the rows beside them.
EntryRule prefilledAmountRule(int typingLimit, const QString& shown = QString()) {
    EntryRule rule{EntryRule::Kind::Amount};
    rule.longest = std::max(typingLimit, int(Utility::amountDigits(shown).size()));
    return rule;
}
}  // namespace

BankpaymentChargeEditionFinalizeViewController::BankpaymentChargeEditionFinalizeViewController(
    QObject* parent)
    : FeatureConfirmViewController(parent) {}

BankpaymentChargeEditionFinalizeViewController::~BankpaymentChargeEditionFinalizeViewController() = default;

QString BankpaymentChargeEditionFinalizeViewController::helpText() {
    return AutopayTexts::bankpaymentChargeEditionFinalizeHelp();
}

void BankpaymentChargeEditionFinalizeViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        224, 262, 15, QStringLiteral("back_bankpayment_charge_edition_finalaize.png")));
    setStrHelpMessage(helpText());
    auto row = [this](int y, qint64 alignment) {
        return createFrameLabel(18, y, 102, 17, 17, Qt::black, alignment);
    };
    lblAccountNumber_ = row(74, 0);
    lblOperator_ = row(98, 1);
    lblSimType_ = row(122, 1);
    lblChargeType_ = row(146, 1);
    txtMobileNo_ = row(170, 0);
    txtAmount_ = createDigitField(18, 194, 102, 17);
    txtExpireDate_ = createDigitField(18, 218, 102, 17);
    txtAMountLimitted_ = createDigitField(18, 242, 102, 17);
    fieldFont_ = txtAmount_->font();
    setEntryRule(txtAmount_, prefilledAmountRule(Entry::kAmountDigits));
    setDateEntry(txtExpireDate_, txtAMountLimitted_);
    setEntryRule(txtAMountLimitted_, prefilledAmountRule(Entry::kMaximumDigits));
    createBackSendRow(33, 273, 0, 1);
}

bool BankpaymentChargeEditionFinalizeViewController::setData() {
    dto_ = BankpaymentChargeEditionFinalaizeDAO::getBankpaymentChargeEditionFinalaize(inputCommand());
    const bool permanent = dto_.simCardType == QLatin1String("1");
    lblAccountNumber_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(dto_.accountNumber)));
    lblOperator_->setText(Utility::getChargeBuyCompanyName(dto_.operatorCode));
    lblSimType_->setText(Entry::simTypeName(dto_.simCardType));
    lblChargeType_->setText(Entry::chargeTypeName(dto_.simCardType, dto_.typeCharge));
    txtMobileNo_->setText(Utility::englishToPersianDigit(QStringLiteral("0") + dto_.mobilelNumber));
    txtAmount_->setText(permanent ? QString() : Entry::groupedAmount(dto_.chargeAmount));
    if (permanent) txtAmount_->resignFirstResponder();
    txtAmount_->setEnabled(!permanent);
    txtExpireDate_->setText(dto_.expirationDate == QLatin1String("000000")
                                ? QString()
                                : Utility::dateStringAddDashSixDig(dto_.expirationDate, true));
    txtAMountLimitted_->setText(dto_.maxChargeAmount ? Entry::groupedAmount(*dto_.maxChargeAmount)
                                                     : QString());
    // A kept screen shows another order next time: fit each field anew.
    for (auto [field, limit] : {std::pair{txtAmount_, Entry::kAmountDigits},
                                std::pair{txtAMountLimitted_, Entry::kMaximumDigits}}) {
        field->setFont(fieldFont_);
        setEntryRule(field, prefilledAmountRule(limit, field->text()));
    }
    return dto_.readWhole;
}

bool BankpaymentChargeEditionFinalizeViewController::acceptsEntry(TextField* field,
                                                                  const QString& composed) const {
    if (field != txtAmount_ && field != txtAMountLimitted_) return true;
    if (composed.size() > kLengthDigitMost) return false;
    return significantDigits(composed) <=
           (field == txtAmount_ ? Entry::kAmountDigits : Entry::kMaximumDigits);
}

void BankpaymentChargeEditionFinalizeViewController::dismissKeyboard() {
    for (TextField* field : {txtAmount_, txtExpireDate_, txtAMountLimitted_}) field->resignFirstResponder();
}

QString BankpaymentChargeEditionFinalizeViewController::isValiData() {
    const bool permanent = dto_.simCardType == QLatin1String("1");
    const qint64 amount = Entry::amountValue(txtAmount_);
    QString result;
    // A prepaid order charged nothing is no order: the bank would store a
    // charge of 0. No upper bound: the bank decides.
    if (!permanent && amount <= 0)
        result = SharedTexts::badAmount();
    else if (!txtExpireDate_->text().isEmpty() && !Utility::validDate(Entry::dateDigits(txtExpireDate_)))
        result = SharedTexts::badDate();
    else if (!txtAMountLimitted_->text().isEmpty() && Entry::amountValue(txtAMountLimitted_) < amount)
        result = AutopayTexts::maximumBelowCharge();
    // No longer than the fields take: a longer value can only have come from
    // the bank's reply, and is not sent back. Its leading zeros do not count.
    else if (significantDigits(Entry::amountDigits(txtAmount_)) > Entry::kAmountDigits)
        result = SharedTexts::badAmount();
    else if (significantDigits(Entry::amountDigits(txtAMountLimitted_)) > Entry::kMaximumDigits)
        result = SharedTexts::badAmount();
    setValidationError(!result.isEmpty());
    return result;
}

QByteArray BankpaymentChargeEditionFinalizeViewController::buildRequest() const {
    const QString amount =
        txtAmount_->text().isEmpty() ? QStringLiteral("0") : Entry::amountDigits(txtAmount_);
    const QString maximum =
        txtAMountLimitted_->text().isEmpty() ? QStringLiteral("0") : Entry::amountDigits(txtAMountLimitted_);
    const QString expiry =
        txtExpireDate_->text().isEmpty() ? QStringLiteral("000000") : Entry::dateDigits(txtExpireDate_);
    return GenerateMessage::getBankpaymentChargeEditionFinalaize(
        dto_.accountType, dto_.accountNumber, userPass(), dto_.transactionNum, dto_.operatorCode,
        dto_.simCardType, dto_.typeCharge, dto_.mobilelNumber, amount, expiry, maximum);
}

void BankpaymentChargeEditionFinalizeViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 0) {
        back();
    } else if (sender->tag() == 1) {
        dismissKeyboard();
        bankpaymentBillActivationConfirm();
    }
}

void BankpaymentChargeEditionFinalizeViewController::bankpaymentBillActivationConfirm() {
    if (!passesFormCheck()) return;
    if (!checkRecordReadWhole()) return;
    Request request;
    request.cmd = 108;
    request.bytes = buildRequest();
    Progress(request);
}
