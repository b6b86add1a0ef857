/*
 * Declares the receipt screen for one archived automatic bill payment report; the getters hand out
 * the rows viewDidLoad creates and return null before then.
 */
#pragma once
#include "shell/FeatureReceiptViewController.h"

class ImageView;
class Label;

// The report of one automatic bill payment (archived reply 131).
class BankpaymentBillReportReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentBillReportReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentBillReportReceiptViewController() override;

    void viewDidLoad() override;
    // Reads the record by archiveID and fills the rows; needs viewDidLoad to have run first.
    void setData() override;

    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblBillId() const { return lblBillId_; }
    Label* lblReqNo() const { return lblReqNo_; }
    Label* lblCompanyName() const { return lblCompanyName_; }
    Label* lblBillType() const { return lblBillType_; }
    ImageView* imgBillType() const { return imgBillType_; }
    Label* lblPaymentTime() const { return lblPaymentTime_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblAmountLimitted() const { return lblAmountLimitted_; }

private:
    Label* lblAccountNo_ = nullptr;
    Label* lblBillId_ = nullptr;
    Label* lblReqNo_ = nullptr;
    Label* lblCompanyName_ = nullptr;
    Label* lblBillType_ = nullptr;
    // The picture that goes with the bill type row; it is handed to billTypeRow and to
    // showBillType alongside lblBillType_.
    ImageView* imgBillType_ = nullptr;
    Label* lblPaymentTime_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblAmountLimitted_ = nullptr;
};
