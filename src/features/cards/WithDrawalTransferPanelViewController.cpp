/*
 * Shows a three-button menu of image pairs (up and down states): issue an order, cancel one, and
 * back. Tag 1 opens the issuing screen, tag 2 the cancellation screen and tag 3 goes back. Each
 * child is opened through openChild with its own QPointer slot and a factory lambda that creates
 * it under the given parent. A QPointer turns null when its object is destroyed, so a slot never
 * points to a deleted screen.
 */
#include "features/cards/WithDrawalTransferPanelViewController.h"

#include "features/cards/CardsTexts.h"
#include "features/cards/WithDrawalTransferCancelViewController.h"
#include "features/cards/WithDrawalTransferViewController.h"
#include "platform/ui/Button.h"

WithDrawalTransferPanelViewController::WithDrawalTransferPanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

WithDrawalTransferPanelViewController::~WithDrawalTransferPanelViewController() = default;

void WithDrawalTransferPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    // The issuance pair separates its state with a tatweel (U+0640), not an underscore.
    createMenuColumn(
        {QStringLiteral("Cardless_Withdraw_Issuanceـup.png"),
         QStringLiteral("Cardless_Withdraw_Cancel_up.png"), QStringLiteral("list_back_up.png")},
        {QStringLiteral("Cardless_Withdraw_Issuanceـdown.png"),
         QStringLiteral("Cardless_Withdraw_Cancel_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(CardsTexts::panelHelp());
}

void WithDrawalTransferPanelViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            withDrawalTransferRequest();
            break;
        case 2:
            withDrawalTransferCancel();
            break;
        case 3:
            back();
            break;
        default:
            break;
    }
}

void WithDrawalTransferPanelViewController::withDrawalTransferRequest() {
    // The factory only runs when openChild calls it; the new screen takes the parent it is handed.
    openChild(withDrawalTransferViewController_,
              [](QObject* parent) { return new WithDrawalTransferViewController(parent); });
}

void WithDrawalTransferPanelViewController::withDrawalTransferCancel() {
    openChild(withDrawalTransferCancelViewController_,
              [](QObject* parent) { return new WithDrawalTransferCancelViewController(parent); });
}
