#include "features/cheques/SpecialChequeDeleteReceiptViewController.h"

#include "replies/SpecialChequeDeleteReceiptDAO.h"

SpecialChequeDeleteReceiptViewController::SpecialChequeDeleteReceiptViewController(QObject* parent)
    : SpecialChequeLeafReceiptViewController(parent) {}

SpecialChequeDeleteReceiptViewController::~SpecialChequeDeleteReceiptViewController() = default;

void SpecialChequeDeleteReceiptViewController::viewDidLoad() {
    SpecialChequeLeafReceiptViewController::viewDidLoad();
    addLeafRows(QStringLiteral("back_specialchequedelete_receipt.png"),
                QStringLiteral("در این قسمت رسید انجام عملیات حذف چک را مشاهده می کنید."));
}

void SpecialChequeDeleteReceiptViewController::setData() {
    showLeaf(SpecialChequeDeleteReceiptDAO::getSpecialChequeDeleteReceipt(archiveID()));
}
