#pragma once
#include <QString>
#include <optional>

// Reads a number pasted into a digit field as people write it, copied from a
// message, a statement or another field: the digits it stands for, in Latin
// form, or no value when the text is anything but the number's written form.
//
// Before reading, the invisible direction controls copied Persian text and
// phones' contacts carry are dropped wherever they stand (around the number,
// between its groups or inside one): the marks U+200E, U+200F and U+061C,
// the embeddings and overrides U+202A..U+202E and the isolates
// U+2066..U+2069; then the white space around the text is trimmed.
// Digits are Latin, Persian or Arabic-Indic (U+0660..U+0669). Between the
// digits only the separators of the field's form stand:
//  - Amount: "," or "٬" between groups, the first of 1 to 3 digits, every
//    later one of exactly 3 ("2,500,000", "۲٬۵۰۰٬۰۰۰");
//  - Date: "/" between parts of exactly two digits, yy/mm/dd ("05/09/30");
//  - Digits: single spaces or "-" between groups ("6037 9912 3456 7890"),
//    and, where `ibanPrefix`, a leading "IR" in either case.
// Digits with no separator at all are read in every form.
namespace PastedNumber {

enum class Form { Digits, Amount, Date };

std::optional<QString> read(const QString& pasted, Form form, bool ibanPrefix = false);

// The mobile number a contact's phone number gives a mobile field, as the
// phone wrote it ("+98 912 111 3333", "0912-111-3333"): its no-break spaces
// dropped, then read as a pasted Digits number, in Latin digits. Iran's
// country code before the ten digits of a mobile number (they begin with 9),
// written "+98", "0098" or "98", is written as the number's leading "0":
// "+98 912 111 3333" gives "09121113333". A "+" before anything else is no
// number. What cannot be read so is given back as written, less its no-break
// spaces, a leading "+98" and then a leading "00", for the form's check to
// refuse; "" gives "".
QString readMobile(const QString& written);

}  // namespace PastedNumber
