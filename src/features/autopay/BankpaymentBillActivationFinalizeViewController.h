#pragma once
#include <QString>

#include "features/autopay/AutopayTexts.h"
#include "replies/BankpaymentBillActivationFinalizeDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;

// Automatic bill payment, second step (128): the order as the bank read it
// (the held reply 125: account, bill id, the billing company, payment time,
// expiry, maximum, extra amount), checked once more and confirmed. A reply
// that was not read whole is never confirmed.
class BankpaymentBillActivationFinalizeViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit BankpaymentBillActivationFinalizeViewController(QObject* parent = nullptr);
    ~BankpaymentBillActivationFinalizeViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void btnClicked(Button* sender) override;

    // "" when the order may be confirmed, else the first failing check's message.
    QString isValiData() const;
    QString formCheck() override { return isValiData(); }
    void bankpaymentBillActivationConfirm();

    const BankpaymentBillActivationFinalizeDTO& dto() const { return dto_; }
    Label* lblAccountNumber() const { return lblAccountNumber_; }
    Label* lblBillId() const { return lblBillId_; }
    Label* lblCompanyName() const { return lblCompanyName_; }
    Label* lblPaymentTime() const { return lblPaymentTime_; }
    Label* lblExpireDate() const { return lblExpireDate_; }
    Label* lblAmountLimitted() const { return lblAmountLimitted_; }
    Label* lblExtraAmount() const { return lblExtraAmount_; }

    static QString unlimitedText() { return AutopayTexts::unlimited(); }

private:
    void createFields();
    void createVerticakButtons();

    BankpaymentBillActivationFinalizeDTO dto_;
    Label* lblAccountNumber_ = nullptr;
    Label* lblBillId_ = nullptr;
    Label* lblCompanyName_ = nullptr;
    Label* lblPaymentTime_ = nullptr;
    Label* lblExpireDate_ = nullptr;
    Label* lblAmountLimitted_ = nullptr;
    Label* lblExtraAmount_ = nullptr;
};
