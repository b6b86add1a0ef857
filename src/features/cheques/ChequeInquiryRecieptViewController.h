/*
 * Declares the inquiry receipt screen and keeps its nine value labels, which viewDidLoad creates
 * and setData fills; the getters hand them out read-only so other code can inspect them.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/ChequeInquiryRecieptDTO.h"

class Label;

// The receipt of a cheque inquiry (reply 19): the cheque and its status.
class ChequeInquiryRecieptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit ChequeInquiryRecieptViewController(QObject* parent = nullptr);
    ~ChequeInquiryRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // Each getter returns null until viewDidLoad has run.
    Label* lblAccount() const { return lblAccount_; }
    Label* lblChequeSeri() const { return lblChequeSeri_; }
    Label* lblChequeSerial() const { return lblChequeSerial_; }
    Label* lblChequeAmount() const { return lblChequeAmount_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblChequeStatus() const { return lblChequeStatus_; }
    Label* lblChequeConfirmDate() const { return lblChequeConfirmDate_; }
    Label* lblChequeConfirmAmount() const { return lblChequeConfirmAmount_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    // Every pointer starts null and is set once, in viewDidLoad; setData dereferences them without
    // checking.
    Label* lblAccount_ = nullptr;
    Label* lblChequeSeri_ = nullptr;
    Label* lblChequeSerial_ = nullptr;
    Label* lblChequeAmount_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblChequeStatus_ = nullptr;
    Label* lblChequeConfirmDate_ = nullptr;
    Label* lblChequeConfirmAmount_ = nullptr;
    Label* lblReceiveDate_ = nullptr;
};
