#include "features/autopay/BankpaymentChargeDeactivationReceiptViewController.h"

#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeDeactivationReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

BankpaymentChargeDeactivationReceiptViewController::BankpaymentChargeDeactivationReceiptViewController(
    QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankpaymentChargeDeactivationReceiptViewController::~BankpaymentChargeDeactivationReceiptViewController() =
    default;

QString BankpaymentChargeDeactivationReceiptViewController::helpText() {
    return QStringLiteral("رسيد لغو شارژ منظم بهمراه ساير مشخصات آن را در اين صفحه مشاهده می نمایید.");
}

void BankpaymentChargeDeactivationReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        224, 262, 15, QStringLiteral("back_bankpayment_charge_deactivation_receipt.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(270, 1);
    int y = 62;
    auto row = [this, &y](qint64 alignment) {
        Label* label = createFrameLabel(20, y, 125, 18, 17, Qt::white, alignment);
        y += 22;
        return label;
    };
    lblAccountType_ = row(1);
    lblAccountNo_ = row(0);
    lblTransactionNo_ = row(0);
    lblSimType_ = row(1);
    lblChargeType_ = row(1);
    lblMobileNo_ = row(0);
    lblChargeAmount_ = row(0);
    lblReceiveTime_ = row(0);
}

void BankpaymentChargeDeactivationReceiptViewController::setData() {
    record_ = BankpaymentChargeDeactivationReceiptDAO::getBankPaymentActivationReceipt(archiveID());
    const BankpaymentChargeDeactivationReceiptDTO& r = record_;
    const bool permanent = r.simType == QLatin1String("1");
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)));
    lblTransactionNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.transactionNum)));
    lblSimType_->setText(Entry::simTypeName(r.simType));
    lblChargeType_->setText(Entry::chargeTypeName(r.simType, r.chargeType));
    lblMobileNo_->setText(Utility::englishToPersianDigit(QStringLiteral("0") + r.mobileNum));
    lblChargeAmount_->setText(permanent ? QString() : Entry::groupedAmount(r.chargeAmount));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    alertUnlessReadWhole(r.readWhole);
}
