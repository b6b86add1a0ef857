#pragma once
#include <QStringView>

// A bill's ids and their check digits, shared by the bill form (through
// Utility) and the picture-reading process, which answers a bill's code only
// when its check digits hold.
namespace BillCode {

// The digits of a bill's barcode: the bill id (13, zeros in front kept),
// then the payment id (13, zeros in front).
constexpr int kBarcodeDigits = 26;
constexpr int kIdDigits = 13;

// The mod-11 check digit of `digits`: weighted from the rightmost leftwards
// 2, 3, 4, 5, 6, 7, 2, ...; 0 for a remainder of 0 or 1, else 11 minus it.
// A Persian digit counts as its Latin one; any other character as 0.
int checkDigit(QStringView digits);
// Whether the last digit of `digits` is the check digit of those before it
// (an empty text does not pass).
bool passes(QStringView digits);

// Whether `text` is a bill's barcode whose check digits hold, as the form
// checks what it pays: at least 26 characters, the first 26 Latin digits;
// the bill id passes; the payment id (its zeros in front dropped) passes
// without its last digit when it has more than five (the amount, then the
// five digits the form checks past it), is not five digits long, and the
// bill id followed by it passes. A piece of a code, another code of 26
// digits, or a misread digit fails.
bool isValidBarcode(QStringView text);

}  // namespace BillCode
