/*
 * Shows the archived report of one automatic bill payment. viewDidLoad lays out the background,
 * the back button and eight value rows. setData then reads the stored reply by archiveID and
 * writes into those rows, so it must run after viewDidLoad has created them. Expiry and amount
 * limit show the unlimited text when the record holds only zeros.
 */
#include "features/autopay/BankpaymentBillReportReceiptViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentBillReceiptRows.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "replies/BankpaymentBillReportReceiptDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

using namespace BankpaymentBillReceiptRows;

BankpaymentBillReportReceiptViewController::BankpaymentBillReportReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankpaymentBillReportReceiptViewController::~BankpaymentBillReportReceiptViewController() = default;

void BankpaymentBillReportReceiptViewController::viewDidLoad() {
    FeatureReceiptViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(214, 245, 0, QStringLiteral("back_bankpayment_bill_report_receipt.jpg")));
    setStrHelpMessage(AutopayTexts::bankpaymentBillReportReceiptHelp());
    createReceiptBackButton(kBackTop, 1);
    lblAccountNo_ = valueLabel(this, 0);
    lblBillId_ = valueLabel(this, 1);
    lblReqNo_ = valueLabel(this, 2);
    lblCompanyName_ = valueLabel(this, 3);
    lblBillType_ = billTypeRow(this, 4, imgBillType_);
    lblPaymentTime_ = valueLabel(this, 5, 13);
    lblExpireDate_ = valueLabel(this, 6);
    lblAmountLimitted_ = valueLabel(this, 7);
}

void BankpaymentBillReportReceiptViewController::setData() {
    const BankpaymentBillReportReceiptDTO r =
        BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(archiveID());
    lblAccountNo_->setText(digitsWithoutZeros(r.accountNumber));
    lblBillId_->setText(digitsWithoutZeros(r.billId));
    lblReqNo_->setText(digitsWithoutZeros(r.reqNo));
    lblCompanyName_->setText(Utility::getUnicodeConvertName(r.companyName));
    showBillType(r.billType, lblBillType_, imgBillType_);
    lblPaymentTime_->setText(r.paymentTime);
    // An expiry of six zeros means no end date; any other value is shown as a dashed date.
    showOrUnlimited(lblExpireDate_, r.expirationDate == QLatin1String("000000"),
                    Utility::dateStringAddDash(r.expirationDate, true));
    // A limit of all zeros strips to empty and shows as unlimited; 000150000, for example, becomes
    // 150000 and is shown comma-grouped.
    const QString limit = Utility::removeLeftZero(r.amountLimitted);
    showOrUnlimited(lblAmountLimitted_, limit.isEmpty(), Utility::commaSeparaetdCurrency(limit, true));
    // Warns when the stored reply was not read to its end; the rows above are filled either way.
    alertUnlessReadWhole(r.readWhole);
}
