#include "shell/AmountEntry.h"

#include "util/Utility.h"

namespace AmountEntry {

bool typed(TextField* field, const QString& digits, int maxDigits) {
    if (!field) return false;
    QString shown = field->text();
    shown.remove(QLatin1Char(','));
    if (maxDigits >= 0 && shown.size() + digits.size() > maxDigits) return false;
    field->setText(Utility::commaSeparaetdCurrency(shown + digits, true));
    return true;
}

bool deleted(TextField* field, TextRange range) {
    if (!field) return false;
    QString rest = field->text();
    if (rest.size() < 4) return true;
    if (range.length > 1)
        rest.remove(range.location, range.length);
    else
        rest.chop(1);
    field->setText(Utility::commaSeparaetdCurrency(rest, true));
    return false;
}

}  // namespace AmountEntry
