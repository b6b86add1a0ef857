#pragma once
#include <QPointer>

#include "features/transfers/FavoritesAccountViewController.h"
#include "shell/FeatureViewController.h"

// The favourites-kind chooser of the transfer menu: which favourites to
// manage, the Tavesh accounts (kind 1) or the Dexal cards (kind 2).
class SelectAccountTypeViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit SelectAccountTypeViewController(QObject* parent = nullptr);
    ~SelectAccountTypeViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    void lblTaveshTap();
    void lblDexalTap();
    FavoritesAccountViewController* favoriteAccounts() const { return favoriteAccounts_.data(); }

private:
    void createView();
    void openFavorites(int type);
    QPointer<FavoritesAccountViewController> favoriteAccounts_;
};
