#pragma once
#include "shell/FeatureViewController.h"

class TextField;

// Chequebook request, first step (request 92): the Zub account, chosen with
// the account picker. The bank's reply 93 (the types on offer) is held and
// confirmed from the cheque-and-card menu.
class ChequeBookRequestViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit ChequeBookRequestViewController(QObject* parent = nullptr);
    ~ChequeBookRequestViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 3 the account picker (12); 2 send; 1 back.
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void getChequeBook();

    TextField* txtAccountNumber() const { return txtAccountNumber_; }

private:
    TextField* txtAccountNumber_ = nullptr;
};
