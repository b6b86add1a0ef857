/*
 * Holds the builders that the top-up forms and choosers share: the buy row, taking an account
 * pick, and chooser buttons. The chooser buttons are kept in a list of QPointers so the next
 * showing can dispose of them before building anew.
 */
#include "features/topup/TopupFormSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/FeatureViewController.h"
#include "uikit/ImageUtil.h"

namespace topup {

void createBuyRow(FeatureViewController* screen, int top) {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        33, top, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_chargebuy_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_chargebuy_down.png")});
    for (int i = 0; i < row.size(); ++i) {
        // Tags follow the image order, so back is 1 and buy is 2, the tags the forms' btnClicked
        // reads.
        row.at(i)->setTag(i + 1);
        row.at(i)->addTarget(screen, &FeatureViewController::btnClicked);
        screen->view()->addSubview(row.at(i));
    }
}

void takeAccountPick(FeatureViewController* screen, Label* row) {
    const auto pick = screen->takePickedAccount({.resetClosed = true});
    if (!pick) return;
    row->setText(pick->number);
    // The tag carries the account type that the form's request is built from.
    row->setTag(pick->accType);
}

QList<Button*> addChoiceColumn(FeatureViewController* screen, const QStringList& up, const QStringList& down,
                               QList<QPointer<View>>& built) {
    // The count comes from `up`; `down` is expected to list the same number of images in the same
    // order.
    const QList<Button*> column = ImageUtil::createHorizontalButtons(int(up.size()), 150, 25, up, down);
    for (int i = 0; i < column.size(); ++i) {
        column.at(i)->setTag(i + 1);
        column.at(i)->addTarget(screen, &FeatureViewController::btnClicked);
        screen->view()->addSubview(column.at(i));
        built.append(column.at(i));
    }
    return column;
}

void addChooserBack(FeatureViewController* screen, QList<QPointer<View>>& built) {
    built.append(screen->createReceiptBackButton(270, 0));
}

void disposeBuilt(QList<QPointer<View>>& built) {
    // Views already destroyed are skipped, and the list is then emptied so each build starts from
    // nothing.
    for (const QPointer<View>& v : built)
        if (v) v->dispose();
    built.clear();
}

}  // namespace topup
