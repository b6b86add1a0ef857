/*
 * A menu of the three linked-account operations plus back. viewDidLoad builds a column of four
 * buttons from paired image lists, and btnClicked maps their tags to the open methods. Each open
 * method hands openChild a QPointer member and a factory that builds the child screen with the
 * given parent. A QPointer turns null when its screen is destroyed, so the accessors then return
 * nullptr. The link confirmation is not held in a member; it is looked up by class name.
 */
#include "features/cards/CardSecondaryAccountPanelViewController.h"

#include "features/cards/CardSecondaryAccountConnectionViewController.h"
#include "features/cards/CardSecondaryAccountListViewController.h"
#include "features/cards/CardSecondaryAccountSeparationViewController.h"
#include "features/cards/CardsTexts.h"
#include "platform/ui/Button.h"

CardSecondaryAccountPanelViewController::CardSecondaryAccountPanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

CardSecondaryAccountPanelViewController::~CardSecondaryAccountPanelViewController() = default;

void CardSecondaryAccountPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    createMenuColumn(
        {QStringLiteral("card_secondary_account_up.png"), QStringLiteral("list_etesal_up.png"),
         QStringLiteral("list_enfesal_up.png"), QStringLiteral("list_back_up.png")},
        {QStringLiteral("card_secondary_account_down.png"), QStringLiteral("list_etesal_down.png"),
         QStringLiteral("list_enfesal_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(CardsTexts::cardSecondaryAccountPanelHelp());
}

void CardSecondaryAccountPanelViewController::btnClicked(Button* sender) {
    // A null sender, or a tag outside 1 to 4, does nothing.
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            cardSecondaryAccountList();
            break;
        case 2:
            cardSecondaryAccountConnectivity();
            break;
        case 3:
            cardSecondaryAccountSeparation();
            break;
        case 4:
            back();
            break;
        default:
            break;
    }
}

void CardSecondaryAccountPanelViewController::cardSecondaryAccountList() {
    openChild(cardSecondaryAccountListViewController_,
              [](QObject* p) { return new CardSecondaryAccountListViewController(p); });
}

void CardSecondaryAccountPanelViewController::cardSecondaryAccountConnectivity() {
    openChild(cardSecondaryAccountConnectionViewController_,
              [](QObject* p) { return new CardSecondaryAccountConnectionViewController(p); });
}

void CardSecondaryAccountPanelViewController::cardSecondaryAccountSeparation() {
    openChild(cardSecondaryAccountSeparationViewController_,
              [](QObject* p) { return new CardSecondaryAccountSeparationViewController(p); });
}

ViewController* CardSecondaryAccountPanelViewController::cardSecondaryAccountConnectionConfirmViewController()
    const {
    // The name literal has to match the name under which confirmScreen knows the confirmation
    // screen; nothing checks it at compile time.
    return confirmScreen(QStringLiteral("CardSecondaryAccountConnectionConfirmViewController"));
}
