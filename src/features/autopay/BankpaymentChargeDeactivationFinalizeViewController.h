/*
 * Declares the last step of cancelling an automatic charge; the label getters return null until
 * viewDidLoad runs.
 */
#pragma once
#include "replies/BankpaymentChargeDeactivationFinalaizeDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;

// The last step of cancelling an automatic charge (101 -> 102): the chosen
// order as the bank describes it, sent back unchanged to cancel it.
class BankpaymentChargeDeactivationFinalizeViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeDeactivationFinalizeViewController(QObject* parent = nullptr);
    ~BankpaymentChargeDeactivationFinalizeViewController() override;

    void viewDidLoad() override;
    // Reads the held reply into dto_ and fills the rows; returns whether the reply was read whole.
    bool setData() override;
    void btnClicked(Button* sender) override;

    // Sends request 102 from dto_, so setData must have run first.
    void withDrawalTransferConfirm();

    // The order as last read by setData.
    const BankpaymentChargeDeactivationFinalaizeDTO& dto() const { return dto_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblChargeAmount() const { return lblChargeAmount_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }

    static QString helpText();

private:
    // Filled by setData and echoed unchanged into the cancel request.
    BankpaymentChargeDeactivationFinalaizeDTO dto_;
    Label* lblAccountNo_ = nullptr;
    Label* lblOperator_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* lblMobileNo_ = nullptr;
    Label* lblChargeAmount_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
};
