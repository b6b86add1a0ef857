/*
 * Shows a three-entry menu column and routes taps by button tag: tag 1 opens the charge-PIN
 * purchase form, tag 2 the direct top-up form and tag 3 goes back. openChild receives the matching
 * QPointer member together with a factory lambda that builds the form with the given parent. The
 * typed accessors read those same members back.
 */
#include "features/topup/ChargeBuyPanelViewController.h"

#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "features/topup/ChargeBuyViewController.h"
#include "features/topup/TopupTexts.h"
#include "platform/ui/Button.h"

ChargeBuyPanelViewController::ChargeBuyPanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

ChargeBuyPanelViewController::~ChargeBuyPanelViewController() = default;

QString ChargeBuyPanelViewController::helpText() {
    return TopupTexts::chargeBuyPanelHelp();
}

void ChargeBuyPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    // The up and down lists pair by index, one image each for the normal and pressed state;
    // btnClicked handles tags 1 to 3, matching these three entries in this order.
    createMenuColumn({QStringLiteral("normal_charge_up.png"), QStringLiteral("topup_charge_up.png"),
                      QStringLiteral("list_back_up.png")},
                     {QStringLiteral("normal_charge_down.png"), QStringLiteral("topup_charge_down.png"),
                      QStringLiteral("list_back_down.png")});
}

void ChargeBuyPanelViewController::btnClicked(Button* sender) {
    // A null sender is treated as tag 0 and, like any unknown tag, does nothing.
    switch (sender ? sender->tag() : 0) {
        case 1:
            openChild(chargeBuyViewController_,
                      [](QObject* parent) -> ViewController* { return new ChargeBuyViewController(parent); });
            break;
        case 2:
            openChild(chargeBuyTopUpGPRSViewController_, [](QObject* parent) -> ViewController* {
                return new ChargeBuyTopUpGPRSViewController(parent);
            });
            break;
        case 3:
            back();
            break;
        default:
            break;
    }
}

// qobject_cast yields null when the stored pointer is empty or holds another type, so callers must
// check the result.
ChargeBuyViewController* ChargeBuyPanelViewController::chargeBuyViewController() const {
    return qobject_cast<ChargeBuyViewController*>(chargeBuyViewController_.data());
}

ChargeBuyTopUpGPRSViewController* ChargeBuyPanelViewController::chargeBuyTopUpGPRSViewController() const {
    return qobject_cast<ChargeBuyTopUpGPRSViewController*>(chargeBuyTopUpGPRSViewController_.data());
}
