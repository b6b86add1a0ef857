#pragma once
#include "features/cards/CardSecondaryAccountFormViewController.h"

class TextField;

// Separates one secondary account from a card (request 120). The account is
// typed, or picked among those the store knows to be linked to the typed
// card (favourites picker, kind 4).
class CardSecondaryAccountSeparationViewController : public CardSecondaryAccountFormViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountSeparationViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountSeparationViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 1 back, 2 send, 3 card picker, 4 secondary-account picker.
    void btnClicked(Button* sender) override;

    QString checkCardNumber() const;
    void getSecondaryAccountSeparation();
    // The card's secondary accounts known to the store; a notice without a card.
    void secondaryAccountPicker();

    TextField* txtCardNumber() const { return txtCardNumber_; }
    TextField* txtAccountNumber() const { return txtAccountNumber_; }

private:
    TextField* txtCardNumber_ = nullptr;
    TextField* txtAccountNumber_ = nullptr;
};
