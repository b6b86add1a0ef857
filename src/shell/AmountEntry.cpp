#include "shell/AmountEntry.h"

#include "util/Utility.h"

namespace AmountEntry {

bool deleted(TextField* field, TextRange range) {
    if (!field) return false;
    QString rest = field->text();
    if (range.selected) {
        rest.remove(range.location, range.length);
    } else {
        if (rest.size() < 4) return true;
        rest.chop(1);
    }
    field->setText(Utility::commaSeparaetdCurrency(rest, true));
    return false;
}

}  // namespace AmountEntry
