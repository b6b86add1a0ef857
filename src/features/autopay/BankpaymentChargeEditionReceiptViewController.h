#pragma once
#include "features/autopay/BankpaymentChargeReceiptViewController.h"
#include "replies/BankpaymentChargeEditionReceiptDTO.h"

// The receipt of an automatic-charge edition (reply 109).
class BankpaymentChargeEditionReceiptViewController : public BankpaymentChargeReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeEditionReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeEditionReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const BankpaymentChargeEditionReceiptDTO& record() const { return record_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }

    static QString helpText();

private:
    BankpaymentChargeEditionReceiptDTO record_;
    Label* lblAccountType_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
};
