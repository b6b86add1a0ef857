/*
 * Builds the panel that the edit and deletion receipts share. addLeafRows must run before
 * showLeaf, because showLeaf writes to the five labels that addLeafRows creates.
 */
#include "features/cheques/SpecialChequeLeafReceiptViewController.h"

SpecialChequeLeafReceiptViewController::SpecialChequeLeafReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

SpecialChequeLeafReceiptViewController::~SpecialChequeLeafReceiptViewController() = default;

void SpecialChequeLeafReceiptViewController::addLeafRows(const QString& imageName, const QString& help) {
    addPanel(214, 168, imageName);
    setStrHelpMessage(help);
    addBackButton(138);
    lblSeri_ = addRow(30);
    lblSerial_ = addRow(50);
    lblAmount_ = addRow(70);
    lblChequeDate_ = addRow(90);
    lblRecieveDate_ = addRow(110);
}
