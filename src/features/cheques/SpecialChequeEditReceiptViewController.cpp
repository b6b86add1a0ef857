/*
 * Shows the archived receipt of a special cheque edit. viewDidLoad builds the shared five-row
 * panel with this receipt's own background and help text, and setData loads the record for
 * archiveID() and writes it onto those rows.
 */
#include "features/cheques/SpecialChequeEditReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "replies/SpecialChequeEditReceiptDAO.h"

SpecialChequeEditReceiptViewController::SpecialChequeEditReceiptViewController(QObject* parent)
    : SpecialChequeLeafReceiptViewController(parent) {}

SpecialChequeEditReceiptViewController::~SpecialChequeEditReceiptViewController() = default;

void SpecialChequeEditReceiptViewController::viewDidLoad() {
    SpecialChequeLeafReceiptViewController::viewDidLoad();
    addLeafRows(QStringLiteral("back_specialchequeedit_receipt.png"),
                ChequeTexts::specialChequeEditReceiptHelp());
}

void SpecialChequeEditReceiptViewController::setData() {
    showLeaf(SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(archiveID()));
}
