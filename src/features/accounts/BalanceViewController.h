#pragma once
#include "replies/BalanceDTO.h"
#include "shell/FeatureReceiptViewController.h"

class Label;

// The balance receipt (reply 3): the account's type and number, its balance,
// when the bank read it, and when the phone received the reply.
class BalanceViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BalanceViewController(QObject* parent = nullptr);
    ~BalanceViewController() override;

    void viewDidLoad() override;
    void setData() override;

    Label* lblAccountType() const { return lblAccountType_; }
    Label* lblAccountNumber() const { return lblAccountNumber_; }
    Label* lblAccountBalance() const { return lblAccountBalance_; }
    Label* lblActionDate() const { return lblActionDate_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }
    Label* lblDateTime() const { return lblDateTime_; }
    const BalanceDTO& balanceDTO() const { return balanceDTO_; }

private:
    void createLabel();
    BalanceDTO balanceDTO_;
    Label* lblAccountType_ = nullptr;
    Label* lblAccountNumber_ = nullptr;
    Label* lblAccountBalance_ = nullptr;
    Label* lblActionDate_ = nullptr;
    Label* lblReceiveTime_ = nullptr;
    Label* lblDateTime_ = nullptr;
};
