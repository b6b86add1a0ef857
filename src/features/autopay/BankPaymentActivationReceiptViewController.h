#pragma once
#include "features/autopay/BankpaymentChargeReceiptViewController.h"
#include "replies/BankPaymentActivationReceiptDTO.h"

// The receipt of an automatic-charge activation (reply 97).
class BankPaymentActivationReceiptViewController : public BankpaymentChargeReceiptViewController {
    Q_OBJECT
public:
    explicit BankPaymentActivationReceiptViewController(QObject* parent = nullptr);
    ~BankPaymentActivationReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const BankPaymentActivationReceiptDTO& record() const { return record_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }
    Label* lblComissionFee() const { return lblComissionFee_; }

    static QString helpText();

private:
    BankPaymentActivationReceiptDTO record_;
    Label* lblAccountType_ = nullptr;
    Label* lblOperator_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
    Label* lblComissionFee_ = nullptr;
};
