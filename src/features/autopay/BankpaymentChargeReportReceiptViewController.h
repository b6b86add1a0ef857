/*
 * Declares the receipt screen for one automatic-charge order report. It keeps the reply record and
 * ten label pointers, and viewDidLoad and setData override the receipt base's steps. Getters
 * expose the record and each label.
 */
#pragma once
#include "replies/BankpaymentChargeReportReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The report of one automatic-charge order (reply 123).
class BankpaymentChargeReportReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeReportReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeReportReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // Returns the stored reply by reference, so callers read record_ in place.
    const BankpaymentChargeReportReceiptDTO& record() const { return record_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblName() const { return lblName_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblChargeAmount() const { return lblChargeAmount_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblRequestStatus() const { return lblRequestStatus_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }

    static QString helpText();

private:
    BankpaymentChargeReportReceiptDTO record_;
    // Every label starts null, so each getter returns nullptr until the screen creates its labels.
    Label* lblTransactionNo_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblName_ = nullptr;
    Label* lblMobileNo_ = nullptr;
    Label* lblOperator_ = nullptr;
    Label* lblChargeAmount_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblRequestStatus_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
};
