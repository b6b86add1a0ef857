#pragma once
#include <QString>

#include "platform/ui/TextField.h"

// The amount field the forms share: the whole is grouped by "," in Persian
// digits at every keystroke, so the field always shows the amount as it will
// be read back. What a key or a paste adds is the frame's (EntryRule::Amount).
namespace AmountEntry {

// A deletion. Over a selection the selected characters go, whatever their
// length, and the rest is grouped anew; the answer is then false (the change
// is done). With nothing selected, a field that holds a separator (four
// characters or more) loses its last digit and is grouped anew (false); a
// shorter field deletes by itself (true).
bool deleted(TextField* field, TextRange range);

}  // namespace AmountEntry
