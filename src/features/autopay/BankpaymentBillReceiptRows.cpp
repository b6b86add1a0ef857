/*
 * Helpers shared by the receipts to place and fill rows on their panel. Row `n` sits at y = 67 +
 * 20·n, so row 3 lands at y 127.
 */
#include "features/autopay/BankpaymentBillReceiptRows.h"

#include "features/autopay/AutopayTexts.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/FeatureViewController.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace BankpaymentBillReceiptRows {

namespace {
constexpr int kFirstRow = 67;
constexpr int kRowStep = 20;
}  // namespace

Label* valueLabel(FeatureViewController* screen, int row, int fontSize) {
    // Each value label spans x 22 to 147 and is 18 high.
    return screen->createFrameLabel(22, kFirstRow + kRowStep * row, 125, 18, fontSize, QColor(Qt::white), 0);
}

Label* billTypeRow(FeatureViewController* screen, int row, ImageView*& picture) {
    const int y = kFirstRow + kRowStep * row;
    Label* name = screen->createFrameLabel(22, y, 98, 18, 16, QColor(Qt::white), 2);
    // The picture starts at x 123, just past the 98-wide name that ends at 120, on the same row
    // height.
    picture = ImageUtil::createImageViewWithRect(123, y, 24, 18);
    screen->view()->addSubview(picture);
    return name;
}

void showBillType(int type, Label* name, ImageView* picture) {
    const QStringList nameAndPicture = Utility::getBillTypeName(type, false);
    name->setText(nameAndPicture.value(0));
    const QString image = nameAndPicture.value(1);
    picture->setImage(image.isEmpty() ? Image() : Image::named(image));
}

QString digitsWithoutZeros(const QString& digits) {
    // "000450" becomes "450" in Persian digits.
    return Utility::englishToPersianDigit(Utility::removeLeftZero(digits));
}

void showOrUnlimited(Label* label, bool unlimited, const QString& text) {
    // Alignment 1 centres the unlimited text, and 0 puts other values on the left.
    label->setTextAlignment(unlimited ? 1 : 0);
    label->setText(unlimited ? AutopayTexts::unlimited() : text);
}

}  // namespace BankpaymentBillReceiptRows
