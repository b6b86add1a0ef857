#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The operations on the accounts linked to one of the user's cards: the list
// the bank holds, linking an account (two steps) and separating one. A held
// link reply (65) opens its confirmation on top of this panel.
class CardSecondaryAccountPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit CardSecondaryAccountPanelViewController(QObject* parent = nullptr);
    ~CardSecondaryAccountPanelViewController() override;

    void viewDidLoad() override;
    QList<int> firstStepCodes() const override { return {65}; }
    // 1 list, 2 link, 3 separate, 4 back.
    void btnClicked(Button* sender) override;

    void cardSecondaryAccountList();
    void cardSecondaryAccountConnectivity();
    void cardSecondaryAccountSeparation();

    ViewController* cardSecondaryAccountListViewController() const {
        return cardSecondaryAccountListViewController_.data();
    }
    ViewController* cardSecondaryAccountConnectionViewController() const {
        return cardSecondaryAccountConnectionViewController_.data();
    }
    ViewController* cardSecondaryAccountSeparationViewController() const {
        return cardSecondaryAccountSeparationViewController_.data();
    }
    ViewController* cardSecondaryAccountConnectionConfirmViewController() const;

private:
    QPointer<ViewController> cardSecondaryAccountListViewController_;
    QPointer<ViewController> cardSecondaryAccountConnectionViewController_;
    QPointer<ViewController> cardSecondaryAccountSeparationViewController_;
};
