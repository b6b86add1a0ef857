/*
 * Shows the stored receipt of an automatic-charge activation. viewDidLoad calls the base setup,
 * lays the receipt background and help, then takes eleven label rows in a fixed order and places
 * the commission-fee label on its own. setData reads the record by archive ID, writes each field
 * into its label through shared formatting helpers, and warns when the record was not read whole.
 * setData needs the labels that viewDidLoad creates, so it must run after it.
 */
#include "features/autopay/BankPaymentActivationReceiptViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/Label.h"
#include "replies/BankPaymentActivationReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

using Entry = BankpaymentChargeEntry;

BankPaymentActivationReceiptViewController::BankPaymentActivationReceiptViewController(QObject* parent)
    : BankpaymentChargeReceiptViewController(parent) {}

BankPaymentActivationReceiptViewController::~BankPaymentActivationReceiptViewController() = default;

QString BankPaymentActivationReceiptViewController::helpText() {
    return AutopayTexts::bankPaymentActivationReceiptHelp();
}

void BankPaymentActivationReceiptViewController::viewDidLoad() {
    BankpaymentChargeReceiptViewController::viewDidLoad();
    layReceipt(214, 265, 12, QStringLiteral("back_bankpayment_activation_receipt.png"), helpText(), 275,
               {19, 52, 17, 17});
    // Each nextRow call takes the next row down, so the order of these calls decides which row
    // each field lands on; moving a line moves that value to another caption.
    lblAccountType_ = nextRow(1);
    lblAccountNo_ = nextRow(0);
    lblOperator_ = nextRow(1);
    lblSimType_ = nextRow(1);
    lblChargeType_ = nextRow(1);
    lblMobileNo_ = nextRow(0);
    lblChargeAmount_ = nextRow(0);
    lblExpireDate_ = nextRow(0);
    lblMaxAmount_ = nextRow(0);
    lblTransactionNo_ = nextRow(0);
    lblReceiveTime_ = nextRow(0);
    // Wide enough for the five-digit fee the reply may carry, grouped; its
    // right edge stays beside the fee's caption.
    lblComissionFee_ = createFrameLabel(117, 250, 38, 18, 17, Qt::white, 1);
}

void BankPaymentActivationReceiptViewController::setData() {
    // The record is kept in record_ so that record() returns the same values the labels show.
    record_ = BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(archiveID());
    const BankPaymentActivationReceiptDTO& r = record_;
    // The account type and number share one helper, and so do the SIM type, charge type and
    // amount, because how one of each group is shown depends on the others.
    showAccount(lblAccountType_, lblAccountNo_, r.accountType, r.accountNumber);
    lblOperator_->setText(Utility::getChargeBuyCompanyName(r.operatorCode));
    showOrderKind(lblSimType_, lblChargeType_, lblChargeAmount_, r.simCardType, r.typeCharge, r.chargeAmount);
    lblMobileNo_->setText(mobileText(r.mobilelNumber));
    Entry::showExpiry(lblExpireDate_, r.expirationDate);
    Entry::showMaximum(lblMaxAmount_, r.maxChargeAmount);
    lblTransactionNo_->setText(numberText(r.transactionNum));
    lblReceiveTime_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // Leading zeros are dropped before grouping. For example "000250" becomes "250", while "0000"
    // or "" becomes empty and shows the shared zero-amount text.
    const QString fee = Utility::removeLeftZero(r.commissionFee);
    lblComissionFee_->setText(fee.isEmpty() ? SharedTexts::zeroAmount() : Entry::groupedAmount(fee));
    // The alert comes after every label is filled, so a record that was cut short still shows
    // whatever was read.
    alertUnlessReadWhole(r.readWhole);
}
