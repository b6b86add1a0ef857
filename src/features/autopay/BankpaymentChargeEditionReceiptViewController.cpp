/*
 * Fills the receipt of an edited automatic charge from its archived reply. viewDidLoad lays the
 * background and a column of ten value labels through the shared receipt base. setData then reads
 * the record by archiveID() and writes each field into its label with the base's and
 * BankpaymentChargeEntry's formatters. setData writes through the label pointers that viewDidLoad
 * assigns, so viewDidLoad has to run first.
 */
#include "features/autopay/BankpaymentChargeEditionReceiptViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/Label.h"
#include "replies/BankpaymentChargeEditionReceiptDAO.h"

using Entry = BankpaymentChargeEntry;

BankpaymentChargeEditionReceiptViewController::BankpaymentChargeEditionReceiptViewController(QObject* parent)
    : BankpaymentChargeReceiptViewController(parent) {}

BankpaymentChargeEditionReceiptViewController::~BankpaymentChargeEditionReceiptViewController() = default;

QString BankpaymentChargeEditionReceiptViewController::helpText() {
    return AutopayTexts::bankpaymentChargeEditionReceiptHelp();
}

void BankpaymentChargeEditionReceiptViewController::viewDidLoad() {
    BankpaymentChargeReceiptViewController::viewDidLoad();
    // Column {19, 56, 18, 20} means left 19, first top 56, height 18 and step 20, so the ten rows
    // sit at tops 56, 76 and so on down to 236.
    layReceipt(214, 265, 12, QStringLiteral("back_bankpayment_charge_edition_receipt.png"), helpText(), 275,
               {19, 56, 18, 20});
    // The call order fixes each label's top. Alignment 1 is used for names and 0 for numbers.
    lblAccountType_ = nextRow(1);
    lblAccountNo_ = nextRow(0);
    lblTransactionNo_ = nextRow(0);
    lblSimType_ = nextRow(1);
    lblChargeType_ = nextRow(1);
    lblMobileNo_ = nextRow(0);
    lblChargeAmount_ = nextRow(0);
    lblExpireDate_ = nextRow(0);
    lblMaxAmount_ = nextRow(0);
    lblReceiveTime_ = nextRow(0);
}

void BankpaymentChargeEditionReceiptViewController::setData() {
    // The record is kept in record_ so that record() returns what the labels show.
    record_ = BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(archiveID());
    const BankpaymentChargeEditionReceiptDTO& r = record_;
    showAccount(lblAccountType_, lblAccountNo_, r.accountType, r.accountNumber);
    lblTransactionNo_->setText(numberText(r.transactionNum));
    // For a permanent SIM ("1") the charge type and amount labels end up empty.
    showOrderKind(lblSimType_, lblChargeType_, lblChargeAmount_, r.simType, r.chargeType, r.chargeAmount);
    lblMobileNo_->setText(mobileText(r.mobileNum));
    Entry::showExpiry(lblExpireDate_, r.expDate);
    Entry::showMaximum(lblMaxAmount_, r.maxAmount);
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Every label is filled before readWhole is passed on, including when the record was not read
    // whole.
    alertUnlessReadWhole(r.readWhole);
}
