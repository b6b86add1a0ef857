#include "features/cheques/SpecialChequeEditReceiptViewController.h"

#include "replies/SpecialChequeEditReceiptDAO.h"

SpecialChequeEditReceiptViewController::SpecialChequeEditReceiptViewController(QObject* parent)
    : SpecialChequeLeafReceiptViewController(parent) {}

SpecialChequeEditReceiptViewController::~SpecialChequeEditReceiptViewController() = default;

void SpecialChequeEditReceiptViewController::viewDidLoad() {
    SpecialChequeLeafReceiptViewController::viewDidLoad();
    addLeafRows(QStringLiteral("back_specialchequeedit_receipt.png"),
                QStringLiteral("در این قسمت رسید انجام عملیات اصلاح چک را مشاهده می نمایید."));
}

void SpecialChequeEditReceiptViewController::setData() {
    showLeaf(SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(archiveID()));
}
