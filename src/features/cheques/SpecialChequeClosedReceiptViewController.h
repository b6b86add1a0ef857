#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/SpecialChequeClosedReceiptDTO.h"

class Label;

// The receipt of a special cheque's amount reservation (reply 117): the
// cheque and its amount, nothing else.
class SpecialChequeClosedReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeClosedReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeClosedReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblAmount() const { return lblAmount_; }

private:
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblAmount_ = nullptr;
};
