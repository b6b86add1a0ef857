#pragma once
#include "features/cards/CardSecondaryAccountFormViewController.h"

class TextField;

// Asks the bank which accounts are linked to a card (request 62), the card
// typed or picked. The reply replaces what the store knows of that card.
class CardSecondaryAccountListViewController : public CardSecondaryAccountFormViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountListViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountListViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // 1 back, 2 send, 3 card picker.
    void btnClicked(Button* sender) override;

    QString checkCardNumber() const;
    void getSecondaryAccountList();

    TextField* txtCardNumber() const { return txtCardNumber_; }

private:
    TextField* txtCardNumber_ = nullptr;
};
