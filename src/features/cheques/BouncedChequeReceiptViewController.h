/*
 * Declares the fund-supply receipt screen. Its seven labels are created by viewDidLoad and filled
 * by setData from the archived reply, and the accessors hand them out as they are, null before
 * viewDidLoad has run.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/BouncedChequeReceiptDTO.h"

class Label;

// The receipt of a bounced cheque's fund supply (reply 89).
class BouncedChequeReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit BouncedChequeReceiptViewController(QObject* parent = nullptr);
    ~BouncedChequeReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccount() const { return lblAccount_; }
    Label* lblSupplierAccount() const { return lblSupplierAccount_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblSerial() const { return lblSerial_; }
    Label* lblSeri() const { return lblSeri_; }
    Label* lblTransaction() const { return lblTransaction_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    // The labels appear in the same top-to-bottom order as their rows in viewDidLoad. Only
    // viewDidLoad sets these pointers.
    Label* lblAccount_ = nullptr;
    Label* lblSupplierAccount_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblSerial_ = nullptr;
    Label* lblSeri_ = nullptr;
    Label* lblTransaction_ = nullptr;
    Label* lblReceiveDate_ = nullptr;
};
