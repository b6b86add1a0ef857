#include "features/cheques/ChequeConfirmRecieptViewController.h"

#include "platform/ui/Label.h"
#include "replies/ChequeConfirmRecieptDAO.h"
#include "util/Utility.h"

ChequeConfirmRecieptViewController::ChequeConfirmRecieptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

ChequeConfirmRecieptViewController::~ChequeConfirmRecieptViewController() = default;

void ChequeConfirmRecieptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 210, QStringLiteral("back_cheque_confirm_reciept.png"), 14);
    setStrHelpMessage(QStringLiteral("رسيد چك تاييد شده در اين صفحه نمايش داده مي شود"));
    addBackButton(178);
    lblAccountType_ = addRow(30, 1);
    lblAccount_ = addRow(50);
    lblChequeSeri_ = addRow(70);
    lblChequeSerial_ = addRow(90);
    lblChequeAmount_ = addRow(110);
    lblChequeDate_ = addRow(130);
    lblReceiveDate_ = addRow(150);
}

void ChequeConfirmRecieptViewController::setData() {
    const ChequeConfirmRecieptDTO r = ChequeConfirmRecieptDAO::getChargeConfirmReciept(archiveID());
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccount_->setText(noZeros(r.accountNumber));
    lblChequeSeri_->setText(noZeros(r.chequeSeri));
    lblChequeSerial_->setText(serialWithSlash(r.chequeSerial));
    lblChequeAmount_->setText(money(r.chequeAmount).isEmpty() ? QStringLiteral("۰") : money(r.chequeAmount));
    lblChequeDate_->setText(date(r.chequeDate));
    lblReceiveDate_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    alertUnlessReadWhole(r.readWhole);
}
