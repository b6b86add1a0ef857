/*
 * Menu of special cheque operations: viewDidLoad builds a column of five image buttons with their
 * help text, and btnClicked maps each button's tag to an operation. Each operation hands openChild
 * its QPointer slot together with a factory that builds the matching form with the parent it is
 * given. A QPointer slot becomes null if its form is destroyed.
 */
#include "features/cheques/SpecialChequePanleViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "features/cheques/SpecialChequeClosedViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteViewController.h"
#include "features/cheques/SpecialChequeEditViewController.h"
#include "platform/ui/Button.h"

SpecialChequePanleViewController::SpecialChequePanleViewController(QObject* parent)
    : FeatureMenuPanelViewController(parent) {}

SpecialChequePanleViewController::~SpecialChequePanleViewController() = default;

void SpecialChequePanleViewController::viewDidLoad() {
    FeatureMenuPanelViewController::viewDidLoad();
    // The two lists pair by position, so the nth up image goes with the nth down image; their
    // order is confirm, edit, delete, closed, back.
    createMenuColumn(
        {QStringLiteral("list_specialchequeconfirm_up.png"), QStringLiteral("list_specialchequeedit_up.png"),
         QStringLiteral("list_specialchequedelete_up.png"), QStringLiteral("list_specialchequeclosed_up.png"),
         QStringLiteral("list_back_up.png")},
        {QStringLiteral("list_specialchequeconfirm_down.png"),
         QStringLiteral("list_specialchequeedit_down.png"),
         QStringLiteral("list_specialchequedelete_down.png"),
         QStringLiteral("list_specialchequeclosed_down.png"), QStringLiteral("list_back_down.png")});
    setStrHelpMessage(ChequeTexts::specialChequePanleHelp());
}

void SpecialChequePanleViewController::btnClicked(Button* sender) {
    if (!sender) return;
    // Any tag outside 1 to 5 falls to default and does nothing.
    switch (sender->tag()) {
        case 1:
            specialChequeConfirm();
            break;
        case 2:
            specialChequeEdit();
            break;
        case 3:
            specialChequeDelete();
            break;
        case 4:
            specialChequeClosed();
            break;
        case 5:
            back();
            break;
        default:
            break;
    }
}

void SpecialChequePanleViewController::specialChequeConfirm() {
    // The lambda captures nothing; it gives openChild a way to build the form under the parent
    // that openChild supplies.
    openChild(specialChequeConfirmViewController_,
              [](QObject* p) { return new SpecialChequeConfirmViewController(p); });
}

void SpecialChequePanleViewController::specialChequeEdit() {
    openChild(specialChequeEditViewController_,
              [](QObject* p) { return new SpecialChequeEditViewController(p); });
}

void SpecialChequePanleViewController::specialChequeDelete() {
    openChild(specialChequeDeleteViewController_,
              [](QObject* p) { return new SpecialChequeDeleteViewController(p); });
}

void SpecialChequePanleViewController::specialChequeClosed() {
    openChild(specialChequeClosedViewController_,
              [](QObject* p) { return new SpecialChequeClosedViewController(p); });
}
