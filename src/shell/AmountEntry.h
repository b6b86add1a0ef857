#pragma once
#include <QString>

#include "platform/ui/TextField.h"

// The amount field the forms share: digits go in at the end and the whole is
// grouped by "," in Persian digits at every keystroke, so the field always
// shows the amount as it will be read back.
namespace AmountEntry {

// Adds typed digits (checked by the caller) at the end and regroups, when the
// amount with them has at most `maxDigits` digits (-1: no limit). An edit that
// would pass the limit, a paste as much as a key, is refused whole and the
// field stays as it was. Answers whether the digits were taken.
bool typed(TextField* field, const QString& digits, int maxDigits = -1);

// A deletion in a field that holds a separator (four characters or more)
// takes the last character, or a selected run of more than one character as a
// whole, and regroups the rest; the answer is then false (the change is done).
// A shorter field deletes by itself (true).
bool deleted(TextField* field, TextRange range);

}  // namespace AmountEntry
