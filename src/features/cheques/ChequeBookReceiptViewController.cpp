/*
 * Shows the archived receipt of a chequebook request. viewDidLoad builds four rows: account type,
 * account, transaction and receive stamp. setData fills them from the record for archiveID(),
 * naming the account type through Utility.
 */
#include "features/cheques/ChequeBookReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/ChequeBookReceiptDAO.h"
#include "util/Utility.h"

ChequeBookReceiptViewController::ChequeBookReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

ChequeBookReceiptViewController::~ChequeBookReceiptViewController() = default;

void ChequeBookReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 210, QStringLiteral("back_chequebook_receipt.png"), 14);
    setStrHelpMessage(ChequeTexts::chequeBookReceiptHelp());
    addBackButton(178);
    lblAccountType_ = addRow(30, 1);
    lblAccount_ = addRow(50);
    lbltransaction_ = addRow(70);
    lblReceiveDate_ = addRow(90);
}

void ChequeBookReceiptViewController::setData() {
    const ChequeBookReceiptDTO r = ChequeBookReceiptDAO::getChequeBookRequestReceipt(archiveID());
    // getAccountName gives an optional name. When a type has no name, the row shows an empty
    // string.
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccount_->setText(noZeros(r.accountNumber));
    lbltransaction_->setText(noZeros(r.transactionNumber));
    lblReceiveDate_->setText(receiveStamp(r.ReceiveDate, r.ReceiveTime));
    // This runs after the rows are filled, so a record that was not read whole still shows what
    // was read.
    alertUnlessReadWhole(r.readWhole);
}
