#include "features/cheques/SpecialChequeEditReceiptViewController.h"

#include "platform/ui/Label.h"
#include "replies/SpecialChequeEditReceiptDAO.h"
#include "util/Utility.h"

SpecialChequeEditReceiptViewController::SpecialChequeEditReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

SpecialChequeEditReceiptViewController::~SpecialChequeEditReceiptViewController() = default;

void SpecialChequeEditReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 168, QStringLiteral("back_specialchequeedit_receipt.png"));
    setStrHelpMessage(QStringLiteral("در این قسمت رسید انجام عملیات اصلاح چک را مشاهده می نمایید."));
    addBackButton(138);
    lblSeri_ = addRow(30);
    lblSerial_ = addRow(50);
    lblAmount_ = addRow(70);
    lblChequeDate_ = addRow(90);
    lblRecieveDate_ = addRow(110);
}

void SpecialChequeEditReceiptViewController::setData() {
    const SpecialChequeEditReceiptDTO r =
        SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(archiveID());
    lblSeri_->setText(noZeros(r.seri));
    lblSerial_->setText(noZeros(r.serial));
    lblAmount_->setText(money(r.amount));
    lblChequeDate_->setText(date(r.chequeDate));
    lblRecieveDate_->setText(receiveStamp(r.receiveDate, r.receiveTime));
    alertUnlessReadWhole(r.readWhole);
}
