/*
 * Builds the automatic-charge menu panel and opens the chosen flow. viewDidLoad turns five image
 * stems into up and down image names and hands them to createMenuColumn. btnClicked maps button
 * tags 1 to 5 to the four flows and to back. Each flow's controller is held in a QPointer passed
 * to openChild together with a factory, and the QPointer becomes null once that controller is
 * destroyed.
 */
#include "features/autopay/BankpaymentChargePanelViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankPaymentActivationViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationInitialaizeViewController.h"
#include "features/autopay/BankpaymentChargeEditionInitializeViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"
#include "platform/ui/Button.h"

BankpaymentChargePanelViewController::BankpaymentChargePanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

BankpaymentChargePanelViewController::~BankpaymentChargePanelViewController() = default;

QString BankpaymentChargePanelViewController::helpText() {
    return AutopayTexts::bankpaymentChargePanelHelp();
}

void BankpaymentChargePanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    const QStringList stems{
        QStringLiteral("t_bankPayment_activation"), QStringLiteral("t_bankPayment_diactivation"),
        QStringLiteral("list_bankpayment_charge_recovered"),
        QStringLiteral("list_back_bankpayment_charge_report"), QStringLiteral("list_back")};
    // up and down stay index-aligned because one loop fills both; for example "list_back" gives
    // "list_back_up.png" and "list_back_down.png".
    QStringList up, down;
    for (const QString& stem : stems) {
        up << stem + QStringLiteral("_up.png");
        down << stem + QStringLiteral("_down.png");
    }
    createMenuColumn(up, down);
    setStrHelpMessage(helpText());
}

void BankpaymentChargePanelViewController::btnClicked(Button* sender) {
    // A null sender is ignored, so no tag is read from it.
    if (!sender) return;
    // Tags outside 1 to 5 do nothing.
    switch (sender->tag()) {
        case 1:
            bankpaymentActivation();
            break;
        case 2:
            bankpaymentDiactivation();
            break;
        case 3:
            bankpaymentEdition();
            break;
        case 4:
            bankpaymentReport();
            break;
        case 5:
            back();
            break;
        default:
            break;
    }
}

// The four openers differ only in the held pointer and the controller type their factory builds
// from the parent it is given.
void BankpaymentChargePanelViewController::bankpaymentActivation() {
    openChild(bankPaymentActivationViewController_,
              [](QObject* parent) { return new BankPaymentActivationViewController(parent); });
}

void BankpaymentChargePanelViewController::bankpaymentDiactivation() {
    openChild(bankpaymentChargeDeactivationInitialaizeViewController_, [](QObject* parent) {
        return new BankpaymentChargeDeactivationInitialaizeViewController(parent);
    });
}

void BankpaymentChargePanelViewController::bankpaymentEdition() {
    openChild(bankpaymentChargeEditionInitializeViewController_,
              [](QObject* parent) { return new BankpaymentChargeEditionInitializeViewController(parent); });
}

void BankpaymentChargePanelViewController::bankpaymentReport() {
    openChild(bankpaymentChargeReportViewController_,
              [](QObject* parent) { return new BankpaymentChargeReportViewController(parent); });
}
