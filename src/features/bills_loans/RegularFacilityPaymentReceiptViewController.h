/*
 * Declares the receipt screen for a standing loan payment: setData fills nine labels from the
 * archived reply, and the getters expose them.
 */
#pragma once
#include "shell/FeatureReceiptViewController.h"

// Only pointers to Label are held here, so a forward declaration is enough.
class Label;

// The standing loan payment receipt (reply 57): the order as the bank set it up.
class RegularFacilityPaymentReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit RegularFacilityPaymentReceiptViewController(QObject* parent = nullptr);
    ~RegularFacilityPaymentReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // Each getter returns null until viewDidLoad has created its label.
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblContractNo() const { return lblContractNo_; }
    Label* lblOwnerName() const { return lblOwnerName_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblFirstDate() const { return lblFirstDate_; }
    Label* lblSecDate() const { return lblSecDate_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }

private:
    // Set once in viewDidLoad; setData assumes all nine are already created.
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblContractNo_ = nullptr;
    Label* lblOwnerName_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblFirstDate_ = nullptr;
    Label* lblSecDate_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
};
