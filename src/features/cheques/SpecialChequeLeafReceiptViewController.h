#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "platform/ui/Label.h"

// What the receipts of a special cheque's edit and deletion share: one
// panel size and the same five rows, the leaf's series, serial, amount and
// date and the receive stamp.
class SpecialChequeLeafReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeLeafReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeLeafReceiptViewController() override;

    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }

protected:
    // The panel `imageName` with its help text, the back button and the rows.
    void addLeafRows(const QString& imageName, const QString& help);
    // A receipt record of either reply on the rows.
    template <class Receipt>
    void showLeaf(const Receipt& r) {
        lblSeri_->setText(noZeros(r.seri));
        lblSerial_->setText(noZeros(r.serial));
        lblAmount_->setText(money(r.amount));
        lblChequeDate_->setText(date(r.chequeDate));
        lblRecieveDate_->setText(receiveStamp(r.receiveDate, r.receiveTime));
        alertUnlessReadWhole(r.readWhole);
    }

private:
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblRecieveDate_ = nullptr;
};
