/*
 * Declares the cancel variant of the account step, which only supplies the hooks the base class
 * calls.
 */
#pragma once
#include "features/autopay/BankpaymentChargeAccountStepViewController.h"

// The account whose automatic charges the customer is cancelling (operation 98).
class BankpaymentChargeDeactivationInitialaizeViewController
    : public BankpaymentChargeAccountStepViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeDeactivationInitialaizeViewController(QObject* parent = nullptr);
    ~BankpaymentChargeDeactivationInitialaizeViewController() override;

protected:
    QString backgroundName() const override;
    QString helpText() const override;
    // Sent as the request's code by the base's sendAccount.
    int requestCode() const override { return 98; }
    QByteArray buildRequest(int accountType, const QString& account) const override;
};
