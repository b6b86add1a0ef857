/*
 * Declares the receipt of a special cheque's confirmation and assignment. It keeps no reply:
 * setData reads the archive each time, and only the labels hold the values. Every label pointer is
 * null until viewDidLoad creates it.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/SpecialChequeConfirmReceiptDTO.h"

class Label;

// The receipt of a special cheque's confirmation and assignment (reply 113).
class SpecialChequeConfirmReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit SpecialChequeConfirmReceiptViewController(QObject* parent = nullptr);
    ~SpecialChequeConfirmReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // Null before viewDidLoad; afterwards they show the receipt last read by setData.
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblTransferNo() const { return lblTransferNo_; }
    Label* lblchequeDate() const { return lblchequeDate_; }
    Label* lblNationalCode() const { return lblNationalCode_; }
    Label* lblbnfName() const { return lblbnfName_; }
    Label* lblClosedPermission() const { return lblClosedPermission_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }

private:
    // Shares its row with the account number.
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblSeri_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblTransferNo_ = nullptr;
    Label* lblchequeDate_ = nullptr;
    Label* lblNationalCode_ = nullptr;
    Label* lblbnfName_ = nullptr;
    // Filled from the record's permission flag.
    Label* lblClosedPermission_ = nullptr;
    Label* lblRecieveDate_ = nullptr;
};
