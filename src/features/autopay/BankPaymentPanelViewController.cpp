/*
 * Shows the automatic-payment menu as one column of three image buttons and routes their tags. Tag
 * 1 opens the automatic-charge panel, tag 2 only shows a later-version notice, and tag 3 goes
 * back. The child screens are kept in QPointer fields and handed to openChild or
 * openRegisteredScreen with a factory or registry name.
 */
#include "features/autopay/BankPaymentPanelViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentChargePanelViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"
#include "platform/ui/Button.h"
#include "util/Utility.h"

BankPaymentPanelViewController::BankPaymentPanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

BankPaymentPanelViewController::~BankPaymentPanelViewController() = default;

QString BankPaymentPanelViewController::helpText() {
    return AutopayTexts::bankPaymentPanelHelp();
}

void BankPaymentPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    createMenuColumn({QStringLiteral("t_bankPayment_charge_up.png"),
                      QStringLiteral("t_bankPayment_bill_up.png"), QStringLiteral("list_back_up.png")},
                     {QStringLiteral("t_bankPayment_charge_down.png"),
                      QStringLiteral("t_bankPayment_bill_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(helpText());
}

void BankPaymentPanelViewController::btnClicked(Button* sender) {
    // A null sender is ignored.
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            bankpaymentChargePanel();
            break;
        case 2:
            // The bill button shows a notice instead of calling bankpaymentBillPanel.
            Utility::showAllert(AutopayTexts::dearCustomer(), AutopayTexts::laterVersionNotice(),
                                AutopayTexts::continueTitle());
            break;
        case 3:
            back();
            break;
        default:
            break;
    }
}

void BankPaymentPanelViewController::bankpaymentChargePanel() {
    // The factory is used only when openChild creates the panel; the pointer keeps the screen for
    // later openings.
    openChild(bankpaymentChargeViewController_,
              [](QObject* parent) { return new BankpaymentChargePanelViewController(parent); });
}

void BankPaymentPanelViewController::bankpaymentBillPanel() {
    // The bill panel belongs to the bill screens; it is found by its name.
    openRegisteredScreen(bankpaymentBillViewController_, QStringLiteral("BankpaymentBillPanelViewController"),
                         {});
}

void BankPaymentPanelViewController::bankpaymentReport() {
    // The report screen is opened the same way as the charge panel, with its own kept pointer.
    openChild(bankpaymentChargeReportViewController_,
              [](QObject* parent) { return new BankpaymentChargeReportViewController(parent); });
}
