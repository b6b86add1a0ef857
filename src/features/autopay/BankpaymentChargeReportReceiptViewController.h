#pragma once
#include "features/autopay/BankpaymentChargeReceiptViewController.h"
#include "replies/BankpaymentChargeReportReceiptDTO.h"

// The report of one automatic-charge order (reply 123).
class BankpaymentChargeReportReceiptViewController : public BankpaymentChargeReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeReportReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeReportReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    const BankpaymentChargeReportReceiptDTO& record() const { return record_; }
    Label* lblName() const { return lblName_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblRequestStatus() const { return lblRequestStatus_; }

    static QString helpText();

private:
    BankpaymentChargeReportReceiptDTO record_;
    Label* lblName_ = nullptr;
    Label* lblOperator_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblRequestStatus_ = nullptr;
};
