#pragma once
#include <QFont>

#include "replies/BankpaymentChargeEditionFinalaizeDTO.h"
#include "shell/FeatureConfirmViewController.h"

class Label;
class TextField;

// The last step of editing an automatic charge (107 -> 108): the chosen
// order, whose charge amount (prepaid SIM only), expiry and monthly maximum
// the customer may change before it is sent.
class BankpaymentChargeEditionFinalizeViewController : public FeatureConfirmViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeEditionFinalizeViewController(QObject* parent = nullptr);
    ~BankpaymentChargeEditionFinalizeViewController() override;

    void viewDidLoad() override;
    bool setData() override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    // The amount and the monthly maximum: at most 10 and 12 digits after their leading zeros.
    bool acceptsEntry(TextField* field, const QString& composed) const override;

    // "" when the edited order may be sent, else the first failing check's message.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    QByteArray buildRequest() const;
    void bankpaymentBillActivationConfirm();

    const BankpaymentChargeEditionFinalaizeDTO& dto() const { return dto_; }
    Label* lblAccountNumber() const { return lblAccountNumber_; }
    Label* lblOperator() const { return lblOperator_; }
    Label* lblSimType() const { return lblSimType_; }
    Label* lblChargeType() const { return lblChargeType_; }
    Label* txtMobileNo() const { return txtMobileNo_; }
    TextField* txtAmount() const { return txtAmount_; }
    TextField* txtExpireDate() const { return txtExpireDate_; }
    TextField* txtAMountLimitted() const { return txtAMountLimitted_; }

    static QString helpText();

private:
    BankpaymentChargeEditionFinalaizeDTO dto_;
    Label* lblAccountNumber_ = nullptr;
    Label* lblOperator_ = nullptr;
    Label* lblSimType_ = nullptr;
    Label* lblChargeType_ = nullptr;
    Label* txtMobileNo_ = nullptr;
    TextField* txtAmount_ = nullptr;
    TextField* txtExpireDate_ = nullptr;
    TextField* txtAMountLimitted_ = nullptr;
    QFont fieldFont_;  // the amount fields' own font, before any fit
};
