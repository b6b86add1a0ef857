#pragma once
#include "replies/ChargeBuyTopUpRecieptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The direct top-up receipt (reply 69): account, operator and top-up type,
// the mobile number as the bank received it (eleven zeros for the phone's
// own SIM), tracking number and dates.
class ChargeBuyTopUpRecieptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit ChargeBuyTopUpRecieptViewController(QObject* parent = nullptr);
    ~ChargeBuyTopUpRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;

    // "- " and the type's name for "20", "43", "19"; "" for any other id.
    static QString chargeType(const QString& profileID);

    const ChargeBuyTopUpRecieptDTO& record() const { return record_; }
    Label* lblAccount() const { return lblAccount_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblFollowNo() const { return lblFollowNo_; }
    Label* lblActionDate() const { return lblActionDate_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }
    static QString helpText();

private:
    ChargeBuyTopUpRecieptDTO record_;
    Label *lblAccount_ = nullptr, *lblAccountNo_ = nullptr, *lblOperator_ = nullptr, *lblMobileNo_ = nullptr,
          *lblFollowNo_ = nullptr, *lblActionDate_ = nullptr, *lblRecieveDate_ = nullptr;
};
