/*
 * Declares the confirmation receipt screen. viewDidLoad creates its seven labels, and setData
 * fills them from the archived reply. The label accessors are for reading those rows back.
 */
#pragma once
#include "features/cheques/ChequeReceiptViewController.h"
#include "replies/ChequeConfirmRecieptDTO.h"

class Label;

// The receipt of a cheque confirmation (reply 13).
class ChequeConfirmRecieptViewController : public ChequeReceiptViewController {
    Q_OBJECT
public:
    explicit ChequeConfirmRecieptViewController(QObject* parent = nullptr);
    ~ChequeConfirmRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccount() const { return lblAccount_; }
    Label* lblChequeSeri() const { return lblChequeSeri_; }
    Label* lblChequeSerial() const { return lblChequeSerial_; }
    Label* lblChequeAmount() const { return lblChequeAmount_; }
    Label* lblChequeDate() const { return lblChequeDate_; }
    Label* lblReceiveDate() const { return lblReceiveDate_; }

private:
    // Every label stays null until viewDidLoad creates it. setData uses them without a null check,
    // so it must run after viewDidLoad.
    Label* lblAccountType_ = nullptr;
    Label* lblAccount_ = nullptr;
    Label* lblChequeSeri_ = nullptr;
    Label* lblChequeSerial_ = nullptr;
    Label* lblChequeAmount_ = nullptr;
    Label* lblChequeDate_ = nullptr;
    Label* lblReceiveDate_ = nullptr;
};
