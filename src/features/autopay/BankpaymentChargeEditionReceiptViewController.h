/*
 * Declares the receipt screen for an edited automatic charge: the reply record it shows and ten
 * value labels, each with a read-only getter. Compared with the cancellation receipt it adds the
 * order's expiry date and monthly maximum. The pointers stay nullptr until the view's setup
 * assigns them.
 */
#pragma once
#include "replies/BankpaymentChargeEditionReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of an automatic-charge edition (reply 109).
class BankpaymentChargeEditionReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeEditionReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeEditionReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // Holds a default-constructed record until setData assigns it.
    const BankpaymentChargeEditionReceiptDTO& record() const { return record_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblChargeAmount() const { return lblChargeAmount_; }
    // When the order has no expiry or no maximum, these labels show the unlimited text centred
    // instead of a value.
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }

    static QString helpText();

private:
    BankpaymentChargeEditionReceiptDTO record_;
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* lblMobileNo_ = nullptr;
    Label* lblChargeAmount_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
};
