/*
 * Lays out the receipt of a cheque confirmation as seven value rows over its panel and fills them
 * from the archived record found by archiveID. Amounts, serials, dates and the receive stamp go
 * through the base class's formatters.
 */
#include "features/cheques/ChequeConfirmRecieptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/ChequeConfirmRecieptDAO.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

ChequeConfirmRecieptViewController::ChequeConfirmRecieptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

ChequeConfirmRecieptViewController::~ChequeConfirmRecieptViewController() = default;

void ChequeConfirmRecieptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 210, QStringLiteral("back_cheque_confirm_reciept.png"), 14);
    setStrHelpMessage(ChequeTexts::chequeConfirmRecieptHelp());
    addBackButton(178);
    // The rows sit at captions 30 to 150, 20 points apart. Only the first row passes the extra
    // argument 1.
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
    // An account type that getAccountName cannot name shows an empty row.
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccount_->setText(noZeros(r.accountNumber));
    lblChequeSeri_->setText(noZeros(r.chequeSeri));
    lblChequeSerial_->setText(serialWithSlash(r.chequeSerial));
    // When money formats the amount as empty, the shared zero-amount text is shown instead of a
    // blank row.
    lblChequeAmount_->setText(money(r.chequeAmount).isEmpty() ? SharedTexts::zeroAmount()
                                                              : money(r.chequeAmount));
    lblChequeDate_->setText(date(r.chequeDate));
    lblReceiveDate_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    // The alert runs after every row is filled, so the receipt shows whatever was read.
    alertUnlessReadWhole(r.readWhole);
}
