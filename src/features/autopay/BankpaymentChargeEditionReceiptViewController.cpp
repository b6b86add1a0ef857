#include "features/autopay/BankpaymentChargeEditionReceiptViewController.h"

#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeEditionReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

BankpaymentChargeEditionReceiptViewController::BankpaymentChargeEditionReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankpaymentChargeEditionReceiptViewController::~BankpaymentChargeEditionReceiptViewController() = default;

QString BankpaymentChargeEditionReceiptViewController::helpText() {
    return QStringLiteral("رسيد اصلاح شارژ منظم بهمراه ساير مشخصات آن در اين صفحه نمايش داده مي شود");
}

void BankpaymentChargeEditionReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        214, 265, 12, QStringLiteral("back_bankpayment_charge_edition_receipt.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(275, 1);
    int y = 56;
    auto row = [this, &y](qint64 alignment) {
        Label* label = createFrameLabel(19, y, 125, 18, 17, Qt::white, alignment);
        y += 20;
        return label;
    };
    lblAccountType_ = row(1);
    lblAccountNo_ = row(0);
    lblTransactionNo_ = row(0);
    lblSimType_ = row(1);
    lblChargeType_ = row(1);
    lblMobileNo_ = row(0);
    lblChargeAmount_ = row(0);
    lblExpireDate_ = row(0);
    lblMaxAmount_ = row(0);
    lblReceiveTime_ = row(0);
}

void BankpaymentChargeEditionReceiptViewController::setData() {
    record_ = BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(archiveID());
    const BankpaymentChargeEditionReceiptDTO& r = record_;
    const bool permanent = r.simType == QLatin1String("1");
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)));
    lblTransactionNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.transactionNum)));
    lblSimType_->setText(Entry::simTypeName(r.simType));
    lblChargeType_->setText(Entry::chargeTypeName(r.simType, r.chargeType));
    lblMobileNo_->setText(Utility::englishToPersianDigit(QStringLiteral("0") + r.mobileNum));
    lblChargeAmount_->setText(permanent ? QString() : Entry::groupedAmount(r.chargeAmount));
    Entry::showExpiry(lblExpireDate_, r.expDate);
    Entry::showMaximum(lblMaxAmount_, r.maxAmount);
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    alertUnlessReadWhole(r.readWhole);
}
