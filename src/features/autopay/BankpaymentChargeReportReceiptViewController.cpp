#include "features/autopay/BankpaymentChargeReportReceiptViewController.h"

#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeReportReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

namespace {

// The order's state as the bank reports it; an unknown state shows nothing.
QString statusText(int status) {
    switch (status) {
        case 1:
            return QStringLiteral("فعال");
        case 2:
            return QStringLiteral("در حال بررسی");
        case 3:
            return QStringLiteral("غیر فعال");
        case 4:
            return QStringLiteral("اجرای عملیات با خطا");
        default:
            return QString();
    }
}

}  // namespace

BankpaymentChargeReportReceiptViewController::BankpaymentChargeReportReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankpaymentChargeReportReceiptViewController::~BankpaymentChargeReportReceiptViewController() = default;

QString BankpaymentChargeReportReceiptViewController::helpText() {
    return QStringLiteral("رسيد مربوط به گزارش بانک پرداخت را در این قسمت مشاهده می نمایید.");
}

void BankpaymentChargeReportReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        214, 265, 12, QStringLiteral("back_bankpayment_charge_reportIreceipt.png")));
    setStrHelpMessage(helpText());
    createReceiptBackButton(275, 1);
    int y = 56;
    auto row = [this, &y](qint64 alignment) {
        Label* label = createFrameLabel(19, y, 125, 18, 17, Qt::white, alignment);
        y += 20;
        return label;
    };
    lblTransactionNo_ = row(0);
    lblAccountNo_ = row(0);
    lblName_ = row(1);
    lblMobileNo_ = row(0);
    lblOperator_ = row(1);
    lblChargeAmount_ = row(0);
    lblMaxAmount_ = row(0);
    lblExpireDate_ = row(0);
    lblRequestStatus_ = row(1);
    lblReceiveTime_ = row(0);
}

void BankpaymentChargeReportReceiptViewController::setData() {
    record_ = BankpaymentChargeReportReceiptDAO::getBankpaymentChargeReportReceipt(archiveID());
    const BankpaymentChargeReportReceiptDTO& r = record_;
    lblTransactionNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.transactionNum)));
    lblAccountNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.accountNumber)));
    lblName_->setText(Utility::getUnicodeConvertName(r.name));
    lblMobileNo_->setText(Utility::englishToPersianDigit(QStringLiteral("0") + r.mobileNum));
    lblOperator_->setText(Utility::getChargeBuyCompanyName(r.companyCode));
    lblChargeAmount_->setText(Entry::groupedAmount(r.chargeAmount));
    Entry::showMaximum(lblMaxAmount_, r.maxAmount);
    Entry::showExpiry(lblExpireDate_, r.expDate);
    lblRequestStatus_->setText(statusText(r.requestStatus));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    alertUnlessReadWhole(r.readWhole);
}
