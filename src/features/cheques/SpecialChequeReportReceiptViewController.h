/*
 * Declares the report receipt screen: nine label rows, each created in viewDidLoad and exposed
 * through a read-only getter.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/SpecialChequeReportReceiptDTO.h"

// A forward declaration is enough because only pointers are held; the source file includes the
// full header so it can call setText.
class Label;

// The receipt of a special cheque report (reply 119).
class SpecialChequeReportReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeReportReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeReportReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // Each getter returns nullptr until viewDidLoad has built the rows.
    Label* lblTransferNo() const { return lblTransferNo_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblchequeDate() const { return lblchequeDate_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblbnfName() const { return lblbnfName_; }
    Label* lblNationalCode() const { return lblNationalCode_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }

private:
    Label* lblTransferNo_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblchequeDate_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblbnfName_ = nullptr;
    Label* lblNationalCode_ = nullptr;
    Label* lblRecieveDate_ = nullptr;
};
