/*
 * Runs the automatic bill-payment menu as a column of five image buttons. `btnClicked` turns each
 * tag into an action. Activation and report each open a child screen, which `openChild` creates
 * from a factory with the panel as parent and tracks in a `QPointer` member.
 */
#include "features/autopay/BankpaymentBillPanelViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentBillActivationViewController.h"
#include "features/autopay/BankpaymentBillReportViewController.h"
#include "platform/ui/Button.h"

BankpaymentBillPanelViewController::BankpaymentBillPanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

BankpaymentBillPanelViewController::~BankpaymentBillPanelViewController() = default;

// Static, so the help text can be read without building a panel; `viewDidLoad` uses it after the
// buttons are made.
QString BankpaymentBillPanelViewController::helpText() {
    return AutopayTexts::bankpaymentBillPanelHelp();
}

void BankpaymentBillPanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    createButtons();
    setStrHelpMessage(helpText());
}

void BankpaymentBillPanelViewController::createButtons() {
    // The up and down lists must stay in the same order, one pair per button; the fifth pair is
    // the back button.
    createMenuColumn(
        {QStringLiteral("t_bankpayment_bill_activation_up.png"),
         QStringLiteral("t_bankpayment_bill_deactivation_up.png"),
         QStringLiteral("t_bankpayment_bill_edit_up.png"), QStringLiteral("t_bankpayment_bill_report_up.png"),
         QStringLiteral("list_back_up.png")},
        {QStringLiteral("t_bankpayment_bill_activation_down.png"),
         QStringLiteral("t_bankpayment_bill_deactivation_down.png"),
         QStringLiteral("t_bankpayment_bill_edit_down.png"),
         QStringLiteral("t_bankpayment_bill_report_down.png"), QStringLiteral("list_back_down.png")});
}

void BankpaymentBillPanelViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        // Tags 1 to 5 map to activation, deactivation, edition, report and back, the same order as
        // the image lists.
        case 1:
            bankpaymentBillActivation();
            break;
        case 2:
            bankpaymentBillDiactivation();
            break;
        case 3:
            bankpaymentBillEdition();
            break;
        case 4:
            bankpaymentBillReport();
            break;
        case 5:
            back();
            break;
        default:
            break;
    }
}

void BankpaymentBillPanelViewController::bankpaymentBillActivation() {
    // The factory is given the parent the child should have and returns the new activation screen.
    openChild(bankpaymentBillActivationViewController_,
              [](QObject* p) { return new BankpaymentBillActivationViewController(p); });
}

void BankpaymentBillPanelViewController::bankpaymentBillReport() {
    openChild(bankpaymentBillReportViewController_,
              [](QObject* p) { return new BankpaymentBillReportViewController(p); });
}
