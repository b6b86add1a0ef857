/*
 * Shows the archived receipt of a special cheque deletion. viewDidLoad builds the shared five-row
 * panel with this receipt's own background and help text, and setData loads the record for
 * archiveID() and writes it onto those rows.
 */
#include "features/cheques/SpecialChequeDeleteReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "replies/SpecialChequeDeleteReceiptDAO.h"

SpecialChequeDeleteReceiptViewController::SpecialChequeDeleteReceiptViewController(QObject* parent)
    : SpecialChequeLeafReceiptViewController(parent) {}

SpecialChequeDeleteReceiptViewController::~SpecialChequeDeleteReceiptViewController() = default;

void SpecialChequeDeleteReceiptViewController::viewDidLoad() {
    SpecialChequeLeafReceiptViewController::viewDidLoad();
    addLeafRows(QStringLiteral("back_specialchequedelete_receipt.png"),
                ChequeTexts::specialChequeDeleteReceiptHelp());
}

void SpecialChequeDeleteReceiptViewController::setData() {
    showLeaf(SpecialChequeDeleteReceiptDAO::getSpecialChequeDeleteReceipt(archiveID()));
}
