#pragma once
#include <QString>
#include <optional>

// Reads a number pasted into a digit field as people write it, copied from a
// message, a statement or another field: the digits it stands for, in Latin
// form, or no value when the text is anything but the number's written form.
//
// Before reading, the direction marks copied Persian text carries (U+200E,
// U+200F, U+061C) are dropped and the white space around the text is trimmed.
// Digits are Latin or Persian, as the number pad takes them. Between the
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

}  // namespace PastedNumber
