#include "features/cheques/SpecialChequeDeleteReceiptViewController.h"

#include "platform/ui/Label.h"
#include "replies/SpecialChequeDeleteReceiptDAO.h"
#include "util/Utility.h"

SpecialChequeDeleteReceiptViewController::SpecialChequeDeleteReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

SpecialChequeDeleteReceiptViewController::~SpecialChequeDeleteReceiptViewController() = default;

void SpecialChequeDeleteReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 168, QStringLiteral("back_specialchequedelete_receipt.png"));
    setStrHelpMessage(QStringLiteral("در این قسمت رسید انجام عملیات حذف چک را مشاهده می کنید."));
    addBackButton(138);
    lblSeri_ = addRow(30);
    lblSerial_ = addRow(50);
    lblAmount_ = addRow(70);
    lblChequeDate_ = addRow(90);
    lblRecieveDate_ = addRow(110);
}

void SpecialChequeDeleteReceiptViewController::setData() {
    const SpecialChequeDeleteReceiptDTO r =
        SpecialChequeDeleteReceiptDAO::getSpecialChequeDeleteReceipt(archiveID());
    lblSeri_->setText(noZeros(r.seri));
    lblSerial_->setText(noZeros(r.serial));
    lblAmount_->setText(money(r.amount));
    lblChequeDate_->setText(date(r.chequeDate));
    lblRecieveDate_->setText(receiveStamp(r.receiveDate, r.receiveTime));
    alertUnlessReadWhole(r.readWhole);
}
