/*
 * Shows the archived receipt of a special cheque's amount reservation. viewDidLoad builds three
 * rows, and setData reads the record named by archiveID() and fills them.
 */
#include "features/cheques/SpecialChequeClosedReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/SpecialChequeClosedReceiptDAO.h"
#include "util/Utility.h"

SpecialChequeClosedReceiptViewController::SpecialChequeClosedReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

SpecialChequeClosedReceiptViewController::~SpecialChequeClosedReceiptViewController() = default;

void SpecialChequeClosedReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 130, QStringLiteral("back_specialchequeclosed_receipt.png"));
    setStrHelpMessage(ChequeTexts::specialChequeClosedReceiptHelp());
    addBackButton(100);
    lblSeri_ = addRow(30);
    lblSerial_ = addRow(50);
    lblAmount_ = addRow(70);
}

void SpecialChequeClosedReceiptViewController::setData() {
    const SpecialChequeClosedReceiptDTO r =
        SpecialChequeClosedReceiptDAO::getSpecialChequeClosedReceipt(archiveID());
    lblSeri_->setText(noZeros(r.seri));
    lblSerial_->setText(noZeros(r.serial));
    lblAmount_->setText(money(r.amount));
    // Runs after the labels are filled, so a receipt read only in part still shows what was read.
    alertUnlessReadWhole(r.readWhole);
}
