/*
 * Fills the report receipt of one automatic-charge order from its archived reply. viewDidLoad lays
 * ten value labels down the shared column, one of them wider for the customer's name. setData
 * reads the record by archiveID() and writes each field, turning the numeric request status into a
 * text. Unlike the edition receipt, it shows the charge amount whatever the SIM type and shows
 * neither the account type nor the SIM type.
 */
#include "features/autopay/BankpaymentChargeReportReceiptViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeReportReceiptDAO.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

namespace {

// The order's state as the bank reports it; an unknown state shows nothing.
QString statusText(int status) {
    // Statuses 1 to 4 have texts; 0, negative values and anything above 4 give an empty label
    // rather than an error.
    switch (status) {
        case 1:
            return AutopayTexts::statusActive();
        case 2:
            return AutopayTexts::statusPending();
        case 3:
            return AutopayTexts::statusInactive();
        case 4:
            return AutopayTexts::statusFailed();
        default:
            return QString();
    }
}

}  // namespace

BankpaymentChargeReportReceiptViewController::BankpaymentChargeReportReceiptViewController(QObject* parent)
    : BankpaymentChargeReceiptViewController(parent) {}

BankpaymentChargeReportReceiptViewController::~BankpaymentChargeReportReceiptViewController() = default;

QString BankpaymentChargeReportReceiptViewController::helpText() {
    return AutopayTexts::bankpaymentChargeReportReceiptHelp();
}

void BankpaymentChargeReportReceiptViewController::viewDidLoad() {
    BankpaymentChargeReceiptViewController::viewDidLoad();
    // This uses the same column as the edition receipt, with tops from 56 to 236 in steps of 20.
    layReceipt(214, 265, 12, QStringLiteral("back_bankpayment_charge_reportIreceipt.png"), helpText(), 275,
               {19, 56, 18, 20});
    // Here the transaction number comes first, above the account number.
    lblTransactionNo_ = nextRow(0);
    lblAccountNo_ = nextRow(0);
    // The name's caption is short: its value takes the room, for a long name.
    lblName_ = nextRow(1, 160);
    lblMobileNo_ = nextRow(0);
    lblOperator_ = nextRow(1);
    lblChargeAmount_ = nextRow(0);
    lblMaxAmount_ = nextRow(0);
    lblExpireDate_ = nextRow(0);
    lblRequestStatus_ = nextRow(1);
    lblReceiveTime_ = nextRow(0);
}

void BankpaymentChargeReportReceiptViewController::setData() {
    record_ = BankpaymentChargeReportReceiptDAO::getBankpaymentChargeReportReceipt(archiveID());
    const BankpaymentChargeReportReceiptDTO& r = record_;
    lblTransactionNo_->setText(numberText(r.transactionNum));
    lblAccountNo_->setText(numberText(r.accountNumber));
    lblName_->setText(Utility::getUnicodeConvertName(r.name));
    lblMobileNo_->setText(mobileText(r.mobileNum));
    // The operator is named from the reply's company code.
    lblOperator_->setText(Utility::getChargeBuyCompanyName(r.companyCode));
    // No permanent-SIM check here: the amount is always grouped and shown.
    lblChargeAmount_->setText(Entry::groupedAmount(r.chargeAmount));
    Entry::showMaximum(lblMaxAmount_, r.maxAmount);
    Entry::showExpiry(lblExpireDate_, r.expDate);
    lblRequestStatus_->setText(statusText(r.requestStatus));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // readWhole is passed on last, after every label has been filled.
    alertUnlessReadWhole(r.readWhole);
}
