/*
 * Shows the archived receipt of a bounced cheque's fund supply. viewDidLoad lays out the panel,
 * the back button and seven label rows. setData then loads the record for archiveID() and fills
 * the rows, so it relies on viewDidLoad having run first, because the labels are null until then.
 */
#include "features/cheques/BouncedChequeReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/BouncedChequeReceiptDAO.h"
#include "util/Utility.h"

BouncedChequeReceiptViewController::BouncedChequeReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

BouncedChequeReceiptViewController::~BouncedChequeReceiptViewController() = default;

void BouncedChequeReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    // The rows step down by 24 from y 30 to y 174. The back button at 236 sits below the last row,
    // inside the panel's 275 height.
    addPanel(214, 275, QStringLiteral("back_bounced_cheque_cost_receipt.png"), 20);
    setStrHelpMessage(ChequeTexts::bouncedChequeReceiptHelp());
    addBackButton(236);
    lblAccount_ = addRow(30);
    lblSupplierAccount_ = addRow(54);
    lblAmount_ = addRow(78);
    lblSerial_ = addRow(102);
    lblSeri_ = addRow(126);
    lblTransaction_ = addRow(150);
    lblReceiveDate_ = addRow(174);
}

void BouncedChequeReceiptViewController::setData() {
    // The record is read afresh by archive id on every call. It is not cached, so each call shows
    // what the archive holds at that moment.
    const BouncedChequeReceiptDTO r = BouncedChequeReceiptDAO::getBouncedChequeReceipt(archiveID());
    lblAccount_->setText(noZeros(r.accountNumber));
    lblSupplierAccount_->setText(noZeros(r.supplierChequeAccountNumber));
    // Only the amount is formatted as money. The account, serial, series and transaction numbers
    // go through noZeros.
    lblAmount_->setText(money(r.chequeAmount));
    lblSerial_->setText(noZeros(r.ChequeSerial));
    lblSeri_->setText(noZeros(r.ChequeSeri));
    lblTransaction_->setText(noZeros(r.transactionNumber));
    lblReceiveDate_->setText(receiveStamp(r.ReceiveDate, r.ReceiveTime));
    // The rows are filled with whatever was read before any alert about a record that was not read
    // whole.
    alertUnlessReadWhole(r.readWhole);
}
