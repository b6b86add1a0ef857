/*
 * A menu panel of three image buttons that opens the bounced-cheque fund supply form or its report
 * form, or goes back. viewDidLoad builds the button column and sets the help text, and btnClicked
 * routes each press by its button tag. Each form is opened through openChild, which gets the
 * QPointer member that holds that form and a factory that builds it with the parent it is given.
 */
#include "features/cheques/BouncedChequePanelViewController.h"

#include "features/cheques/BouncedChequeReportViewController.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeTexts.h"
#include "platform/ui/Button.h"

BouncedChequePanelViewController::BouncedChequePanelViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

BouncedChequePanelViewController::~BouncedChequePanelViewController() = default;

void BouncedChequePanelViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    // Up and down images are paired by position, and the positions run in the same order as
    // btnClicked's cases: supply, report, back.
    createMenuColumn(
        {QStringLiteral("t_list_chequeinquiry_balance_up.png"),
         QStringLiteral("t_list_chequeinquiry_report_up.png"), QStringLiteral("list_back_up.png")},
        {QStringLiteral("t_list_chequeinquiry_balance_down.png"),
         QStringLiteral("t_list_chequeinquiry_report_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(ChequeTexts::bouncedChequePanelHelp());
}

void BouncedChequePanelViewController::btnClicked(Button* sender) {
    // A null sender is ignored, and any tag other than 1 to 3 reaches the default case and does
    // nothing.
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            bouncedChequeCost();
            break;
        case 2:
            bouncedChequeReport();
            break;
        case 3:
            back();
            break;
        default:
            break;
    }
}

void BouncedChequePanelViewController::bouncedChequeCost() {
    // The lambda only builds the concrete form. Keeping it in a QPointer means the member turns
    // null once Qt deletes that form.
    openChild(bouncedChequeViewController_, [](QObject* p) { return new BouncedChequeViewController(p); });
}

void BouncedChequePanelViewController::bouncedChequeReport() {
    openChild(bouncedChequeReportViewController_,
              [](QObject* p) { return new BouncedChequeReportViewController(p); });
}
