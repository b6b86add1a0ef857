#pragma once
#include "replies/ChargeBuyRecieptDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The PIN-charge receipt (reply 41): the only screen that shows a bought PIN,
// with the operator's dialling pattern for using it. The PIN leaves the
// screen and the record when the user goes back.
class ChargeBuyRecieptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit ChargeBuyRecieptViewController(QObject* parent = nullptr);
    ~ChargeBuyRecieptViewController() override;

    void viewDidLoad() override;
    void setData() override;
    void back() override;

    const ChargeBuyRecieptDTO& record() const { return record_; }
    Label* lblAccount() const { return lblAccount_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblSerialNo() const { return lblSerialNo_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblPass() const { return lblPass_; }
    Label* lblActivationCode() const { return lblActivationCode_; }
    Label* lblAidNo() const { return lblAidNo_; }
    Label* lblFollowNo() const { return lblFollowNo_; }
    Label* lblActionDate() const { return lblActionDate_; }
    Label* lblRecieveDate() const { return lblRecieveDate_; }
    static QString helpText();

private:
    ChargeBuyRecieptDTO record_;
    Label *lblAccount_ = nullptr, *lblAccountNo_ = nullptr, *lblOperator_ = nullptr, *lblSerialNo_ = nullptr,
          *lblAmount_ = nullptr, *lblPass_ = nullptr, *lblActivationCode_ = nullptr, *lblAidNo_ = nullptr,
          *lblFollowNo_ = nullptr, *lblActionDate_ = nullptr, *lblRecieveDate_ = nullptr;
};
