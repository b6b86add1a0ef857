#pragma once
#include <QString>

class FeatureViewController;
class ImageView;
class Label;

// The rows both automatic bill-payment receipts lay on their dark panel
// (214 x 245, centred): white values on the left of the printed captions,
// one every 20 grid units.
namespace BankpaymentBillReceiptRows {

constexpr int kBackTop = 257;

// The value label of row `row` (from 0), left aligned, added to the screen;
// long texts (the payment time) take a smaller font.
Label* valueLabel(FeatureViewController* screen, int row, int fontSize = 16);
// The bill-type row: the name right aligned beside the type's picture.
Label* billTypeRow(FeatureViewController* screen, int row, ImageView*& picture);
// The type's name and coloured picture; a type without one shows nothing.
void showBillType(int type, Label* name, ImageView* picture);
// Digits without leading zeros, in Persian.
QString digitsWithoutZeros(const QString& digits);
// "نامحدود" centred when `unlimited`, else `text` left aligned.
void showOrUnlimited(Label* label, bool unlimited, const QString& text);

}  // namespace BankpaymentBillReceiptRows
