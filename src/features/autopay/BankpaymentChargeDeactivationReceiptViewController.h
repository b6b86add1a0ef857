/*
 * Declares the receipt screen for a cancelled automatic charge: the reply record it shows and
 * eight value labels, each with a read-only getter. It derives straight from
 * FeatureReceiptViewController and declares every label field itself. The label pointers start as
 * nullptr, so each getter returns null until the view's setup assigns it.
 */
#pragma once
#include "replies/BankpaymentChargeDeactivationReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

// Label is only forward-declared because this header uses it through pointers alone.
class Label;

// The receipt of an automatic-charge cancellation (reply 103).
class BankpaymentChargeDeactivationReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeDeactivationReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeDeactivationReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const BankpaymentChargeDeactivationReceiptDTO& record() const { return record_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblChargeAmount() const { return lblChargeAmount_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }

    static QString helpText();

private:
    // Default-constructed until setData assigns it; record() hands out a reference that lives only
    // as long as this controller.
    BankpaymentChargeDeactivationReceiptDTO record_;
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* lblMobileNo_ = nullptr;
    Label* lblChargeAmount_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
};
