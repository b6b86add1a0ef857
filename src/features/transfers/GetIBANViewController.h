#pragma once
#include "shell/FeatureViewController.h"

class TextField;

// The IBAN lookup (34): an own account from the picker or any typed account.
class GetIBANViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit GetIBANViewController(QObject* parent = nullptr);
    ~GetIBANViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;

    void getIBAN();
    TextField* txtAccountNumber() const { return txtAccountNumber_; }

private:
    TextField* txtAccountNumber_ = nullptr;
};
