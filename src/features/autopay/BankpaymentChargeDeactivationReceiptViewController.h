#pragma once
#include "features/autopay/BankpaymentChargeReceiptViewController.h"
#include "replies/BankpaymentChargeDeactivationReceiptDTO.h"

// The receipt of an automatic-charge cancellation (reply 103).
class BankpaymentChargeDeactivationReceiptViewController : public BankpaymentChargeReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeDeactivationReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeDeactivationReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const BankpaymentChargeDeactivationReceiptDTO& record() const { return record_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }

    static QString helpText();

private:
    BankpaymentChargeDeactivationReceiptDTO record_;
    Label* lblAccountType_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
};
