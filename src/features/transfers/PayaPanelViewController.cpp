/*
 * Menu of Paya features. viewDidLoad builds a column of four image buttons, and btnClicked sends
 * tags 1 to 4 to a new transfer, a cancellation, the favourite IBANs, or closing the menu. The
 * child screens are held in QPointers, so a pointer reads null once its screen is destroyed.
 */
#include "features/transfers/PayaPanelViewController.h"

#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/PayaCancelViewController.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransfersTexts.h"
#include "platform/ui/Button.h"
#include "store/FavoritesAccountsDAO.h"

PayaPanelViewController::PayaPanelViewController(QObject* parent) : FeatureMenuPanelViewController(parent) {}

PayaPanelViewController::~PayaPanelViewController() = default;

void PayaPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    createMenuColumn(
        {QStringLiteral("Button_payaRequest_up.png"), QStringLiteral("list_paya_cancel_up.png"),
         QStringLiteral("list_iban_favorite_up.png"), QStringLiteral("list_back_up.png")},
        {QStringLiteral("Button_payaRequest_down.png"), QStringLiteral("list_paya_cancel_down.png"),
         QStringLiteral("list_iban_favorite_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(TransfersTexts::payaPanelHelp());
}

void PayaPanelViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            paya();
            break;
        case 2:
            payaCancel();
            break;
        case 3:
            ibanFavoriteAccounts();
            break;
        case 4:
            dismissModalViewControllerAnimated(true);
            break;
        default:
            break;
    }
}

void PayaPanelViewController::paya() {
    openChild(payaViewController_, [](QObject* parent) { return new PayaViewController(parent); });
}

void PayaPanelViewController::payaCancel() {
    openChild(payaCancelViewController_,
              [](QObject* parent) { return new PayaCancelViewController(parent); });
}

void PayaPanelViewController::ibanFavoriteAccounts() {
    // With no kind-3 favourites, a notice is shown and the list is never opened.
    if (FavoritesAccountsDAO().getFavoritesAccountsSize(3) < 1) {
        message(favoritesEmptyNotice(3));
        return;
    }
    // The favourites controller is built once and reused. If it is destroyed, the QPointer goes
    // null and the controller is built again with its view sized to the panel.
    if (!favoriteAccounts_) {
        favoriteAccounts_ = new FavoritesAccountViewController(this);
        favoriteAccounts_->view()->setFrame(view()->bounds());
    }
    // Type and selectability are set on every open. Kind 3 selects the IBAN favourites, and false
    // makes the list for viewing rather than picking.
    favoriteAccounts_->setType(3);
    favoriteAccounts_->setSelectable(false);
    presentModalViewController(favoriteAccounts_.data(), true);
}
