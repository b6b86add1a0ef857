/*
 * Shows the archived receipt of a bounced-cheque report. viewDidLoad builds a smaller panel with
 * seven rows stepping by 20, and setData fills them from the record for archiveID(). The two dates
 * in that record may be empty, so each one is routed either to date() or to the shared zero text.
 */
#include "features/cheques/BouncedChequeReportReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Label.h"
#include "replies/BouncedChequeReportReceiptDAO.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

BouncedChequeReportReceiptViewController::BouncedChequeReportReceiptViewController(QObject* parent)
    : ChequeReceiptViewController(parent) {}

BouncedChequeReportReceiptViewController::~BouncedChequeReportReceiptViewController() = default;

void BouncedChequeReportReceiptViewController::viewDidLoad() {
    ChequeReceiptViewController::viewDidLoad();
    // The panel is 210 high and the rows run from y 30 to y 150, which leaves the back button at
    // 178 under the last row.
    addPanel(214, 210, QStringLiteral("back_bounced_cheque_cost_report_receipt.png"), 14);
    setStrHelpMessage(ChequeTexts::bouncedChequeReportReceiptHelp());
    addBackButton(178);
    lblAccount_ = addRow(30);
    lblChequeReportDate_ = addRow(50);
    lblSerial_ = addRow(70);
    lblSeri_ = addRow(90);
    lblAmount_ = addRow(110);
    lblChequeCashDate_ = addRow(130);
    lblReceiveDate_ = addRow(150);
}

void BouncedChequeReportReceiptViewController::setData() {
    const BouncedChequeReportReceiptDTO r =
        BouncedChequeReportReceiptDAO::getBouncedChequeReportReceipt(archiveID());
    lblAccount_->setText(noZeros(r.accountNumber));
    // An empty report date shows SharedTexts::zeroAmount() instead of passing "" to date(). The
    // cash date two lines below is handled the same way.
    lblChequeReportDate_->setText(r.chequeDate.isEmpty() ? SharedTexts::zeroAmount() : date(r.chequeDate));
    lblSerial_->setText(noZeros(r.ChequeSerial));
    lblSeri_->setText(noZeros(r.ChequeSeri));
    lblAmount_->setText(money(r.chequeAmount));
    lblChequeCashDate_->setText(r.statusDate.isEmpty() ? SharedTexts::zeroAmount() : date(r.statusDate));
    lblReceiveDate_->setText(receiveStamp(r.ReceiveDate, r.ReceiveTime));
    // The alert about a record not read whole comes after every row has been set.
    alertUnlessReadWhole(r.readWhole);
}
