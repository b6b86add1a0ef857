/*
 * Declares the chequebook receipt screen. Its four labels are created by viewDidLoad, filled by
 * setData, and exposed through accessors that return null before the view loads.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/ChequeBookReceiptDTO.h"

class Label;

// The receipt of a chequebook request (reply 95).
class ChequeBookReceiptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit ChequeBookReceiptViewController(QObject* parent = nullptr);
    ~ChequeBookReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccount() const { return lblAccount_; }
    Label* lbltransaction() const { return lbltransaction_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    // The labels follow their on-screen order. Only viewDidLoad sets them.
    Label* lblAccountType_ = nullptr;
    Label* lblAccount_ = nullptr;
    Label* lbltransaction_ = nullptr;
    Label* lblReceiveDate_ = nullptr;
};
