#pragma once
#include <QList>

#include "replies/WithDrawalTransferConfirmDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Button;
class Label;

// The second step of a cardless-withdrawal order: the bank's answer to 80
// (held reply 81) with the card, the account behind it, the owner, the
// amount, the commission and the mobile number; confirming sends 82, built
// from the reply as the bank gave it. The reply carries the internet
// password and the PIN back: they are dropped once sent or on back.
class WithDrawalTransferConfirmViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferConfirmViewController(QObject* parent = nullptr);
    ~WithDrawalTransferConfirmViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void back() override;

    void withDrawalTransferConfirm();

    const WithDrawalTransferConfirmDTO& withDrawalTransferConfirmDTO() const { return dto_; }
    Label* lblPan() const { return lblPan_; }
    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblName() const { return lblName_; }
    Label* lblAmount() const { return lblAmount_; }
    Label* lblComissionFee() const { return lblComissionFee_; }
    Label* lblMobile() const { return lblMobile_; }
    // In screen order.
    QList<Label*> labels() const;

private:
    void createFields();
    void createVerticakButtons();
    void forgetSecrets();

    WithDrawalTransferConfirmDTO dto_;
    Label* lblPan_ = nullptr;
    Label* lblAccountNo_ = nullptr;
    Label* lblName_ = nullptr;
    Label* lblAmount_ = nullptr;
    Label* lblComissionFee_ = nullptr;
    Label* lblMobile_ = nullptr;
};
