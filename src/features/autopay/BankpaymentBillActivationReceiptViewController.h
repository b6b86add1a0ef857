/*
 * Declares the activation receipt screen: the nine value labels and the bill-type picture that
 * `viewDidLoad` creates and `setData` fills. The getters expose them read-only.
 */
#pragma once
#include "shell/FeatureReceiptViewController.h"

class ImageView;
class Label;

// The receipt of an activated automatic bill payment (archived reply 129).
class BankpaymentBillActivationReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentBillActivationReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentBillActivationReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblReqNo() const { return lblReqNo_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblBillId() const { return lblBillId_; }
    Label* lblBillType() const { return lblBillType_; }
    ImageView* imgBillType() const { return imgBillType_; }
    Label* lblCompanyName() const { return lblCompanyName_; }
    Label* lblPaymentTime() const { return lblPaymentTime_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblAmountLimitted() const { return lblAmountLimitted_; }
    Label* lblCommisionFee() const { return lblCommisionFee_; }

private:
    // Every pointer stays null until `viewDidLoad` creates it.
    Label* lblReqNo_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblBillId_ = nullptr;
    Label* lblBillType_ = nullptr;
    // Set through the reference argument of `billTypeRow`, not by a return value.
    ImageView* imgBillType_ = nullptr;
    Label* lblCompanyName_ = nullptr;
    Label* lblPaymentTime_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblAmountLimitted_ = nullptr;
    Label* lblCommisionFee_ = nullptr;
};
