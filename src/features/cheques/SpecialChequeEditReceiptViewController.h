#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/SpecialChequeEditReceiptDTO.h"

class Label;

// The receipt of a special cheque's edit (reply 135).
class SpecialChequeEditReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeEditReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeEditReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }

private:
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblRecieveDate_ = nullptr;
};
