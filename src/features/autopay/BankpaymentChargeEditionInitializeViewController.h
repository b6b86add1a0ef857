/*
 * Declares the account step for editing automatic charges as a subclass of the shared account
 * step, overriding only the image, the help text, the operation code and the request it sends.
 */
#pragma once
#include "features/autopay/BankpaymentChargeAccountStepViewController.h"

// The account whose automatic charges the customer is editing (operation 104).
class BankpaymentChargeEditionInitializeViewController : public BankpaymentChargeAccountStepViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeEditionInitializeViewController(QObject* parent = nullptr);
    ~BankpaymentChargeEditionInitializeViewController() override;

protected:
    QString backgroundName() const override;
    QString helpText() const override;
    int requestCode() const override { return 104; }
    QByteArray buildRequest(int accountType, const QString& account) const override;
};
