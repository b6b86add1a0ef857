/*
 * Declares the activation receipt screen, which holds the record read in setData and one label for
 * each receipt field, with read-only accessors to both. The labels exist only after viewDidLoad,
 * and record() holds default values until setData has run.
 */
#pragma once
#include "replies/BankPaymentActivationReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of an automatic-charge activation (reply 97).
class BankPaymentActivationReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankPaymentActivationReceiptViewController(QObject* parent = nullptr);
    ~BankPaymentActivationReceiptViewController() override;

    void viewDidLoad() override;
    // Fills the labels from the archived record, so it needs viewDidLoad to have run first.
    void setData() override;

    // Before setData runs this is a default-constructed record.
    const BankPaymentActivationReceiptDTO& record() const { return record_; }
    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblChargeAmount() const { return lblChargeAmount_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblMaxAmount() const { return lblMaxAmount_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }
    Label* lblComissionFee() const { return lblComissionFee_; }

    // Static, so the help can be read without an instance.
    static QString helpText();

private:
    // Replaced on each setData call.
    BankPaymentActivationReceiptDTO record_;
    // Every label stays null until viewDidLoad creates it.
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblOperator_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* lblMobileNo_ = nullptr;
    Label* lblChargeAmount_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblMaxAmount_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
    Label* lblComissionFee_ = nullptr;
};
