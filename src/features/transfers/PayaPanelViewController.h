#pragma once
#include <QPointer>

#include "features/transfers/FavoritesAccountViewController.h"
#include "shell/FeatureMenuPanelViewController.h"

// The Paya menu: a new Paya transfer, the cancellation of one, and the
// favourite IBANs (kind 3) to look at and delete. It takes over the held
// replies 71 (Paya inquiry), 75 (cancellable transfers) and 77 (the one to
// cancel).
class PayaPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit PayaPanelViewController(QObject* parent = nullptr);
    ~PayaPanelViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    QList<int> firstStepCodes() const override { return {71, 75, 77}; }

    void paya();
    void payaCancel();
    void ibanFavoriteAccounts();

    ViewController* payaViewController() const { return payaViewController_.data(); }
    ViewController* payaCancelViewController() const { return payaCancelViewController_.data(); }
    FavoritesAccountViewController* favoriteAccounts() const { return favoriteAccounts_.data(); }

private:
    QPointer<ViewController> payaViewController_;
    QPointer<ViewController> payaCancelViewController_;
    QPointer<FavoritesAccountViewController> favoriteAccounts_;
};
