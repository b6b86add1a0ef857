#pragma once
#include <QByteArray>
#include <QString>

#include "shell/FeatureViewController.h"

class Label;

// The first step of cancelling or editing an automatic charge: the account
// whose orders the bank is asked for. The two twin forms differ only in
// their picture, help text and request; the list comes back as a held reply
// that the charge panel hands to the next step.
class BankpaymentChargeAccountStepViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeAccountStepViewController(QObject* parent = nullptr);
    ~BankpaymentChargeAccountStepViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;

    // Checks the account and sends the request.
    void sendAccount();

    Label* lblAccountNumber() const { return lblAccountNumber_; }

protected:
    virtual QString backgroundName() const = 0;
    virtual QString helpText() const = 0;
    virtual int requestCode() const = 0;
    virtual QByteArray buildRequest(int accountType, const QString& account) const = 0;

private:
    Label* lblAccountNumber_ = nullptr;  // tag: the account type
};
