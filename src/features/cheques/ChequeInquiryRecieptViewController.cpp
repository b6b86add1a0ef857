/*
 * Shows the receipt of a cheque inquiry reply. viewDidLoad builds the panel, help text, back
 * button and nine value labels, one per caption row 20 grid units apart. setData needs those
 * labels, so it must run after viewDidLoad; it reads the archived reply for archiveID(), writes
 * each field through the base class formatters, then alerts if the record was not read whole.
 */
#include "features/cheques/ChequeInquiryRecieptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/ChequeInquiryRecieptDAO.h"
#include "util/Utility.h"

ChequeInquiryRecieptViewController::ChequeInquiryRecieptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

ChequeInquiryRecieptViewController::~ChequeInquiryRecieptViewController() = default;

void ChequeInquiryRecieptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    addPanel(218, 241, QStringLiteral("back_cheque_inquiry_reciept.png"), 14);
    setStrHelpMessage(ChequeTexts::chequeInquiryRecieptHelp());
    addBackButton(212);
    lblAccount_ = addRow(30);
    lblChequeSeri_ = addRow(50);
    lblChequeSerial_ = addRow(70);
    lblChequeAmount_ = addRow(90);
    lblChequeDate_ = addRow(110);
    lblChequeStatus_ = addRow(130, 1);
    lblChequeConfirmDate_ = addRow(150);
    lblChequeConfirmAmount_ = addRow(170);
    lblReceiveDate_ = addRow(190);
}

void ChequeInquiryRecieptViewController::setData() {
    const ChequeInquiryRecieptDTO r = ChequeInquiryRecieptDAO::getChargeInquiryReciept(archiveID());
    lblAccount_->setText(noZeros(r.accountNumber));
    lblChequeSeri_->setText(noZeros(r.chequeSeri));
    // A serial such as "12345678" shows as "123456/78" in Persian digits.
    lblChequeSerial_->setText(serialWithSlash(r.chequeSerial));
    lblChequeAmount_->setText(money(r.chequeAmount));
    // An all-zero date stands for no date and leaves the label empty.
    lblChequeDate_->setText(r.chequeDate == QLatin1String("000000") ? QString() : date(r.chequeDate));
    lblChequeStatus_->setText(Utility::getChequeStatus(r.chequeStatus));
    lblChequeConfirmDate_->setText(
        r.chequeVerifierDate == QLatin1String("000000") ? QString() : date(r.chequeVerifierDate));
    lblChequeConfirmAmount_->setText(money(r.chequeVerifierAmount));
    lblReceiveDate_->setText(receiveStamp(r.reciveDate, r.reciveTime));
    alertUnlessReadWhole(r.readWhole);
}
