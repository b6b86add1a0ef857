/*
 * Declares the bill payment receipt screen: nine labels and one image view, all null until
 * viewDidLoad creates them and filled by setData. Getters expose each one.
 */
#pragma once
#include "replies/BillPaymentReceiptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class ImageView;
class Label;

// The bill payment receipt (reply 11).
class BillPaymentReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BillPaymentReceiptViewController(QObject* parent = nullptr);
    ~BillPaymentReceiptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccount() const { return lblAccount_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblBillIdentity() const { return lblBillIdentity_; }
    Label* lblPaymentIdentity() const { return lblPaymentIdentity_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblBillType() const { return lblBillType_; }
    ImageView* imgBillType() const { return imgBillType_; }
    Label* lblFollowCode() const { return lblFollowCode_; }
    Label* lblDateRTurn() const { return lblDateRTurn_; }
    Label* lblDateReceive() const { return lblDateReceive_; }

private:
    Label* lblAccount_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblBillIdentity_ = nullptr;
    Label* lblPaymentIdentity_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblBillType_ = nullptr;
    // The bill type's picture, shown beside lblBillType_.
    ImageView* imgBillType_ = nullptr;
    Label* lblFollowCode_ = nullptr;
    Label* lblDateRTurn_ = nullptr;
    Label* lblDateReceive_ = nullptr;
};
