/*
 * Declares the receipt screen for a cancelled standing payment. It adds a load step that builds
 * seven labels and a setData that fills them, with one getter per label.
 */
#pragma once
#include "shell/FeatureReceiptViewController.h"

class Label;

// The receipt of a cancelled standing loan payment (reply 61).
class DelRegularFacilityRecieptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit DelRegularFacilityRecieptViewController(QObject* parent = nullptr);
    ~DelRegularFacilityRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblContractNo() const { return lblContractNo_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblOwnerName() const { return lblOwnerName_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblFirstDate() const { return lblFirstDate_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }

private:
    // All seven labels are made in viewDidLoad, so every getter returns null before the view
    // loads.
    Label* lblAccountNo_ = nullptr;
    Label* lblContractNo_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblOwnerName_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblFirstDate_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
};
