#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class FeatureViewController;
class Label;
class TextField;
class View;

// Small pieces the transfer screens share.
namespace TransfersSupport {

// The IBAN's 24 digits in seven groups (2, 4, 4, 4, 4, 4, 2), Persian digits;
// seven empty groups unless it holds exactly 24 digits.
QStringList ibanGroups(const QString& iban);
// The bank code of an IBAN as the bank table keys it: its characters 2 to 4
// in Latin digits (the table's lookup reads them as a number).
QString bankCodeChars(const QString& iban);
// A field (or a label standing for one) shown as a light well, so an empty
// field can be seen on the form's light panel.
void showAsWell(View* field);
// The IBAN's seven groups on one row of a receipt, white on its dark panel.
QList<Label*> ibanRow(FeatureViewController* screen, int top);
// Fills a row of group labels with `ibanGroups(iban)`; with `country`, "IR"
// goes before the first group (where the background does not print it).
void showIban(const QList<Label*>& row, const QString& iban, bool country);

}  // namespace TransfersSupport
