#include "features/autopay/BankPaymentActivationReceiptViewController.h"

#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/BankPaymentActivationReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

BankPaymentActivationReceiptViewController::BankPaymentActivationReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankPaymentActivationReceiptViewController::~BankPaymentActivationReceiptViewController() = default;

QString BankPaymentActivationReceiptViewController::helpText() {
    return QStringLiteral("رسيد خريد شارژ منظم بهمراه ساير مشخصات آن در اين صفحه نمايش داده مي شود");
}

void BankPaymentActivationReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 265, 12, QStringLiteral("back_bankpayment_activation_receipt.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(275, 1);
    int y = 52;
    auto row = [this, &y](qint64 alignment) {
        Label* label = createFrameLabel(19, y, 125, 17, 17, Qt::white, alignment);
        y += 17;
        return label;
    };
    lblAccountType_ = row(1);
    lblAccountNo_ = row(0);
    lblOperator_ = row(1);
    lblSimType_ = row(1);
    lblChargeType_ = row(1);
    lblMobileNo_ = row(0);
    lblChargeAmount_ = row(0);
    lblExpireDate_ = row(0);
    lblMaxAmount_ = row(0);
    lblTransactionNo_ = row(0);
    lblReceiveTime_ = row(0);
    lblComissionFee_ = createFrameLabel(132, 250, 23, 18, 17, Qt::white, 1);
}

void BankPaymentActivationReceiptViewController::setData() {
    record_ = BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(archiveID());
    const BankPaymentActivationReceiptDTO& r = record_;
    const bool permanent = r.simCardType == QLatin1String("1");
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)));
    lblOperator_->setText(Utility::getChargeBuyCompanyName(r.operatorCode));
    lblSimType_->setText(Entry::simTypeName(r.simCardType));
    lblChargeType_->setText(Entry::chargeTypeName(r.simCardType, r.typeCharge));
    lblMobileNo_->setText(Utility::englishToPersianDigit(QStringLiteral("0") + r.mobilelNumber));
    lblChargeAmount_->setText(permanent ? QString() : Entry::groupedAmount(r.chargeAmount));
    Entry::showExpiry(lblExpireDate_, r.expirationDate);
    Entry::showMaximum(lblMaxAmount_, r.maxChargeAmount);
    lblTransactionNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.transactionNum)));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    const QString fee = Utility::removeLeftZero(r.commissionFee);
    lblComissionFee_->setText(fee.isEmpty() ? QStringLiteral("۰") : Entry::groupedAmount(fee));
    alertUnlessReadWhole(r.readWhole);
}
