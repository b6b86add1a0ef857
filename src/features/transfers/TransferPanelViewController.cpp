/*
 * Builds the transfer menu's six image buttons and sends each tag to its screen. Tags 1 and 2
 * share one TransferViewController, which is set to command 26 or 172 before each modal showing.
 * Tags 3 to 5 open the Paya menu, the IBAN lookup and the favourites chooser through openChild
 * with a factory. Tag 6 dismisses the menu itself.
 */
#include "features/transfers/TransferPanelViewController.h"

#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/GetIBANViewController.h"
#include "features/transfers/PayaPanelViewController.h"
#include "features/transfers/SelectAccountTypeViewController.h"
#include "features/transfers/TransferViewController.h"
#include "features/transfers/TransfersTexts.h"
#include "platform/ui/Button.h"

TransferPanelViewController::TransferPanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

TransferPanelViewController::~TransferPanelViewController() = default;

QString TransferPanelViewController::helpText() {
    return TransfersTexts::transferPanelHelp();
}

void TransferPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    createMenuColumn({QStringLiteral("t_list_tavesh_up.jpg"), QStringLiteral("t_list_dexal_up.jpg"),
                      QStringLiteral("list_paya_up.png"), QStringLiteral("list_iban_up.png"),
                      QStringLiteral("list_favorite_up.png"), QStringLiteral("list_back_up.png")},
                     {QStringLiteral("t_list_tavesh_down.jpg"), QStringLiteral("t_list_dexal_down.jpg"),
                      QStringLiteral("list_paya_down.png"), QStringLiteral("list_iban_down.png"),
                      QStringLiteral("list_favorite_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(helpText());
}

void TransferPanelViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            transfer();
            break;
        case 2:
            dexal();
            break;
        case 3:
            paya();
            break;
        case 4:
            GetIBAN();
            break;
        case 5:
            favoriteAccounts();
            break;
        case 6:
            dismissModalViewControllerAnimated(true);
            break;
        default:
            break;
    }
}

TransferViewController* TransferPanelViewController::transferViewController() const {
    // The holder is typed as a plain ViewController, so this cast gives null while no transfer
    // screen has been made.
    return qobject_cast<TransferViewController*>(transferViewController_.data());
}

void TransferPanelViewController::openTransfer(int cmd) {
    // Created on the first transfer or Dexal tap and sized to this view; the QPointer lets a
    // destroyed screen be made again.
    if (!transferViewController_) {
        transferViewController_ = new TransferViewController(this);
        transferViewController_->view()->setFrame(view()->bounds());
    }
    // setCMD runs on every open, so the shared screen switches between 26 and 172, and its
    // viewWillAppear sets the matching help text and destination rule.
    transferViewController()->setCMD(cmd);
    presentModalViewController(transferViewController_.data(), true);
}

void TransferPanelViewController::transfer() {
    openTransfer(26);
}

void TransferPanelViewController::dexal() {
    openTransfer(172);
}

void TransferPanelViewController::paya() {
    openChild(payaViewController_, [](QObject* parent) { return new PayaPanelViewController(parent); });
}

void TransferPanelViewController::GetIBAN() {
    openChild(getIBANViewController_, [](QObject* parent) { return new GetIBANViewController(parent); });
}

void TransferPanelViewController::favoriteAccounts() {
    openChild(selectAccountType_,
              [](QObject* parent) { return new SelectAccountTypeViewController(parent); });
}
