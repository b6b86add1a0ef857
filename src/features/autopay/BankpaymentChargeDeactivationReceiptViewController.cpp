/*
 * Shows the archived receipt of a cancelled automatic charge. viewDidLoad lays out the panel and
 * eight rows through the shared charge receipt base, and setData reads the record by archiveID
 * into record_ and fills them.
 */
#include "features/autopay/BankpaymentChargeDeactivationReceiptViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeDeactivationReceiptDAO.h"

BankpaymentChargeDeactivationReceiptViewController::BankpaymentChargeDeactivationReceiptViewController(
    QObject* parent)
    : BankpaymentChargeReceiptViewController(parent) {}

BankpaymentChargeDeactivationReceiptViewController::~BankpaymentChargeDeactivationReceiptViewController() =
    default;

QString BankpaymentChargeDeactivationReceiptViewController::helpText() {
    return AutopayTexts::bankpaymentChargeDeactivationReceiptHelp();
}

void BankpaymentChargeDeactivationReceiptViewController::viewDidLoad() {
    BankpaymentChargeReceiptViewController::viewDidLoad();
    layReceipt(224, 262, 15, QStringLiteral("back_bankpayment_charge_deactivation_receipt.png"), helpText(),
               270, {20, 62, 18, 22});
    lblAccountType_ = nextRow(1);
    lblAccountNo_ = nextRow(0);
    lblTransactionNo_ = nextRow(0);
    lblSimType_ = nextRow(1);
    lblChargeType_ = nextRow(1);
    lblMobileNo_ = nextRow(0);
    lblChargeAmount_ = nextRow(0);
    lblReceiveTime_ = nextRow(0);
}

void BankpaymentChargeDeactivationReceiptViewController::setData() {
    // The record is kept in record_, and r refers to it rather than holding a second copy.
    record_ = BankpaymentChargeDeactivationReceiptDAO::getBankPaymentActivationReceipt(archiveID());
    const BankpaymentChargeDeactivationReceiptDTO& r = record_;
    showAccount(lblAccountType_, lblAccountNo_, r.accountType, r.accountNumber);
    lblTransactionNo_->setText(numberText(r.transactionNum));
    // The three order rows are filled together from the sim type, charge type and amount.
    showOrderKind(lblSimType_, lblChargeType_, lblChargeAmount_, r.simType, r.chargeType, r.chargeAmount);
    lblMobileNo_->setText(mobileText(r.mobileNum));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Warns when the record was not read whole, after every row has been filled.
    alertUnlessReadWhole(r.readWhole);
}
