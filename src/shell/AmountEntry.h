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
// characters or more) is grouped anew after losing, for Backspace, its last
// digit, and for Delete the digit after the caret (a "," there passed over),
// the caret kept after the same digits so Delete can be pressed again; at the
// end Delete does nothing (all false). A shorter field deletes by itself (true).
bool deleted(TextField* field, TextRange range);

}  // namespace AmountEntry
