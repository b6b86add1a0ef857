/*
 * Shows the archived receipt of a special cheque report. viewDidLoad lays out nine rows and a back
 * button, and setData reads the record for archiveID() and formats each value onto its row.
 */
#include "features/cheques/SpecialChequeReportReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/SpecialChequeReportReceiptDAO.h"
#include "util/Utility.h"

SpecialChequeReportReceiptViewController::SpecialChequeReportReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

SpecialChequeReportReceiptViewController::~SpecialChequeReportReceiptViewController() = default;

void SpecialChequeReportReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    // Rows sit 20 apart, from 30 to 190, and the back button at 218 falls inside the 248-high
    // panel.
    addPanel(214, 248, QStringLiteral("back_specialchequereportreceipt.png"));
    setStrHelpMessage(ChequeTexts::specialChequeReportReceiptHelp());
    addBackButton(218);
    lblTransferNo_ = addRow(30);
    lblAccountNo_ = addRow(50);
    lblSeri_ = addRow(70);
    lblSerial_ = addRow(90);
    lblchequeDate_ = addRow(110);
    lblAmount_ = addRow(130);
    lblbnfName_ = addRow(150, 1);
    lblNationalCode_ = addRow(170);
    lblRecieveDate_ = addRow(190);
}

void SpecialChequeReportReceiptViewController::setData() {
    const SpecialChequeReportReceiptDTO r =
        SpecialChequeReportReceiptDAO::getSpecialChequeReportReceipt(archiveID());
    lblTransferNo_->setText(noZeros(r.transactionNo));
    lblAccountNo_->setText(noZeros(r.accountNo));
    lblSeri_->setText(noZeros(r.seri));
    lblSerial_->setText(noZeros(r.serial));
    lblchequeDate_->setText(date(r.chequeDate));
    lblAmount_->setText(money(r.amount));
    // The beneficiary name goes through getUnicodeConvertName rather than noZeros, unlike the
    // numeric fields.
    lblbnfName_->setText(Utility::getUnicodeConvertName(r.name));
    lblNationalCode_->setText(noZeros(r.nationalCode));
    lblRecieveDate_->setText(receiveStamp(r.receiveDate, r.receiveTime));
    // This is called only once every row holds its value.
    alertUnlessReadWhole(r.readWhole);
}
