#pragma once
#include <QList>
#include <QPointer>
#include <QStringList>

class Button;
class FeatureViewController;
class Label;
class View;

// What the two charge forms (by account, and by account for a mobile or its
// data) share, and what their choosers (operators, amounts, charge types)
// share: a chooser builds its buttons anew at each showing, as its mode or
// list may have changed, and keeps them in `built` to dispose of them.
namespace topup {

// The back (tag 1) and buy (tag 2) buttons side by side at `top`.
void createBuyRow(FeatureViewController* screen, int top);
// A pick of the account picker into `row` (number and type); the picker is
// reset for the next pick. No pick leaves the row as it is.
void takeAccountPick(FeatureViewController* screen, Label* row);

// A column of choices from the `up`/`down` images, tagged 1 to n, on the
// screen and in `built`.
QList<Button*> addChoiceColumn(FeatureViewController* screen, const QStringList& up, const QStringList& down,
                               QList<QPointer<View>>& built);
// The chooser's back button (tag 0) under its choices, in `built`.
void addChooserBack(FeatureViewController* screen, QList<QPointer<View>>& built);
// Disposes of what the last showing built.
void disposeBuilt(QList<QPointer<View>>& built);

}  // namespace topup
