#pragma once
#include "features/cards/CardSecondaryAccountFormViewController.h"

class TextField;

// Links one of the user's accounts to a card, step 1 (request 64): the card,
// the account to link and the account the fee is taken from. The bank's
// answer (65) is held; the secondary-accounts panel opens its confirmation.
class CardSecondaryAccountConnectionViewController : public CardSecondaryAccountFormViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountConnectionViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountConnectionViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 1 back, 2 send, 3 card picker, 4 account picker, 5 fee-account picker.
    void btnClicked(Button* sender) override;

    QString checkCardNumber() const;
    void getSecondaryAccountConnectivity();

    TextField* txtCardNumber() const { return txtCardNumber_; }
    TextField* txtAccountNumber() const { return txtAccountNumber_; }
    TextField* txtAccountNumberCommision() const { return txtAccountNumberCommision_; }

private:
    TextField* txtCardNumber_ = nullptr;
    TextField* txtAccountNumber_ = nullptr;
    TextField* txtAccountNumberCommision_ = nullptr;
};
