/*
 * Declares the loan instalment receipt screen: twelve labels that viewDidLoad makes and setData
 * fills, each exposed through a read-only getter. Every pointer stays null until viewDidLoad runs,
 * so a getter called earlier returns null.
 */
#pragma once
#include "shell/FeatureReceiptViewController.h"

class Label;

// The loan instalment receipt (reply 47): the payment and its parts.
class FacilityPaymentRecieptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit FacilityPaymentRecieptViewController(QObject* parent = nullptr);
    ~FacilityPaymentRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblContractNo() const { return lblContractNo_; }
    Label* lblOwnerName() const { return lblOwnerName_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblInstallmentAmount() const { return lblInstallmentAmount_; }
    Label* lblReceiveAmount() const { return lblReceiveAmount_; }
    Label* lblMainAmount() const { return lblMainAmount_; }
    Label* lblGainAmount() const { return lblGainAmount_; }
    Label* lblFineAmount() const { return lblFineAmount_; }
    Label* lblOtherAmount() const { return lblOtherAmount_; }
    Label* lblTurnTime() const { return lblTurnTime_; }

private:
    // Filled from the account type through Utility::getAccountName; it is blank when the type is
    // unknown.
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblContractNo_ = nullptr;
    Label* lblOwnerName_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblInstallmentAmount_ = nullptr;
    Label* lblReceiveAmount_ = nullptr;
    Label* lblMainAmount_ = nullptr;
    Label* lblGainAmount_ = nullptr;
    Label* lblFineAmount_ = nullptr;
    Label* lblOtherAmount_ = nullptr;
    // Holds the stamp built from the reply's date and time; it stays blank when the reply has no
    // date.
    Label* lblTurnTime_ = nullptr;
};
