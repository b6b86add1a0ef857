/*
 * Performs the amount field's deletion itself wherever the text can hold a group separator: it
 * removes characters, regroups the rest through the currency formatter and answers false so the
 * field does not delete again.
 */
#include "shell/AmountEntry.h"

#include <algorithm>

#include "util/Utility.h"

namespace AmountEntry {

bool deleted(TextField* field, TextRange range) {
    if (!field) return false;
    QString rest = field->text();
    if (range.selected) {
        rest.remove(range.location, range.length);
    } else if (rest.size() < 4) {
        return true;
    } else if (range.cause == TextRange::Cause::Delete) {
        // The caret's place among the digits: how many stand before it.
        const int caret = std::clamp(range.location, 0, int(rest.size()));
        // before counts the digits left of the caret. In "1,234" with the caret at 3, it is 2,
        // because the comma is not counted. The caret is put back after that many digits once
        // regrouping has moved the commas.
        const int before = caret - int(rest.left(caret).count(QLatin1Char(',')));
        int at = caret;
        if (at < rest.size() && rest.at(at) == QLatin1Char(',')) ++at;
        if (at >= rest.size()) return false;
        rest.remove(at, 1);
        const QString shown = Utility::commaSeparaetdCurrency(rest, true);
        field->setText(shown);
        int position = 0;
        // Walks the regrouped text until `before` digits have passed; commas are skipped and not
        // counted.
        for (int digits = 0; position < shown.size() && digits < before; ++position)
            if (shown.at(position) != QLatin1Char(',')) ++digits;
        field->setCursorPosition(position);
        return false;
    } else {
        // Any deletion other than Delete with nothing selected removes the last character,
        // wherever the caret stands.
        rest.chop(1);
    }
    field->setText(Utility::commaSeparaetdCurrency(rest, true));
    return false;
}

}  // namespace AmountEntry
