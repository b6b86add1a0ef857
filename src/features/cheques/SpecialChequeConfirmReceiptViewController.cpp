/*
 * Shows the archived receipt of a special cheque's confirmation and assignment. viewDidLoad lays
 * out the rows, the account type and number sharing the first. setData reads the record named by
 * archiveID() once, fills each label and only then warns if the record was read in part.
 */
#include "features/cheques/SpecialChequeConfirmReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/SpecialChequeConfirmReceiptDAO.h"
#include "util/Utility.h"

SpecialChequeConfirmReceiptViewController::SpecialChequeConfirmReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

SpecialChequeConfirmReceiptViewController::~SpecialChequeConfirmReceiptViewController() = default;

void SpecialChequeConfirmReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(214, 262, QStringLiteral("back_specialchequeConfirm_receipt.png"));
    setStrHelpMessage(ChequeTexts::specialChequeConfirmReceiptHelp());
    addBackButton(232);
    // The account type and number are two parts of one row.
    lblAccountType_ = addRowPart(30, 70, 52, 1);
    lblAccountNo_ = addRowPart(30, 0, 70, 0);
    lblSeri_ = addRow(50);
    lblSerial_ = addRow(70);
    lblAmount_ = addRow(90);
    lblTransferNo_ = addRow(110);
    lblchequeDate_ = addRow(130);
    lblNationalCode_ = addRow(150);
    lblbnfName_ = addRow(170, 1);
    lblClosedPermission_ = addRow(190, 2);
    lblRecieveDate_ = addRow(210);
}

void SpecialChequeConfirmReceiptViewController::setData() {
    const SpecialChequeConfirmReceiptDTO r =
        SpecialChequeConfirmReceiptDAO::getSpecialChequeConfirmReceipt(archiveID());
    // An account type with no name shows as an empty label, not as its code.
    lblAccountType_->setText(Utility::getAccountName(r.accountType).value_or(QString()));
    lblAccountNo_->setText(noZeros(r.accountNo));
    lblSeri_->setText(noZeros(r.seri));
    lblSerial_->setText(noZeros(r.serial));
    lblAmount_->setText(money(r.amount));
    lblTransferNo_->setText(noZeros(r.transactionNo));
    lblchequeDate_->setText(date(r.chequeDate));
    lblNationalCode_->setText(noZeros(r.nationalCode));
    lblbnfName_->setText(Utility::getUnicodeConvertName(r.name));
    lblClosedPermission_->setText(permission(r.closedPermission));
    // The receive date and time are joined into one label.
    lblRecieveDate_->setText(receiveStamp(r.receiveDate, r.receiveTime));
    alertUnlessReadWhole(r.readWhole);
}
