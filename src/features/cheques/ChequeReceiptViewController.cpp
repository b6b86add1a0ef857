/*
 * Gives every cheque receipt the same value formats and row layout. The static formatters turn
 * reply digit strings into display text. addPanel stores the panel rectangle that addRow,
 * addRowPart and addBackButton place against, so it has to be called before them.
 */
#include "features/cheques/ChequeReceiptViewController.h"

#include "features/cheques/ChequeTexts.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Label.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

ChequeReceiptViewController::ChequeReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

ChequeReceiptViewController::~ChequeReceiptViewController() = default;

QString ChequeReceiptViewController::noZeros(const QString& digits) {
    return Utility::englishToPersianDigit(Utility::removeLeftZero(Utility::persianToEnglishDigit(digits)));
}

QString ChequeReceiptViewController::money(const QString& digits) {
    return Utility::commaSeparaetdCurrency(digits, true);
}

QString ChequeReceiptViewController::date(const QString& digits) {
    const QString latin = Utility::persianToEnglishDigit(digits);
    if (latin.isEmpty()) return QString();
    // Empty input returns empty before any padding, so a missing date is never padded into one.
    return Utility::dateStringAddDash(padField(FieldWidth::Date, latin), true);
}

QString ChequeReceiptViewController::serialWithSlash(const QString& serial) {
    if (serial.size() <= 6) return Utility::englishToPersianDigit(serial);
    // Characters after the eighth are dropped: "123456789" shows as "123456/78".
    return Utility::englishToPersianDigit(serial.left(6) + QStringLiteral("/") + serial.mid(6, 2));
}

QString ChequeReceiptViewController::permission(int flag) {
    return flag != 0 ? SharedTexts::has() : ChequeTexts::hasNot();
}

void ChequeReceiptViewController::addPanel(int width, int height, const QString& imageName,
                                           double paddingTop) {
    panel_ = ChequePanel::add(view(), width, height, imageName, paddingTop);
}

Label* ChequeReceiptViewController::addRow(int captionY, qint64 alignment) {
    // For a 218-wide panel the well is 218*58/100-8 = 118, so the label is 124 wide, starting at
    // wellLeft.
    return addRowPart(captionY, 0, panel_.wellWidth() + 6, alignment);
}

Label* ChequeReceiptViewController::addRowPart(int captionY, int offset, int width, qint64 alignment) {
    return createFrameLabel(panel_.wellLeft() + offset, panel_.rowTop(captionY) - 2, width, 20, 17,
                            QColor(Qt::white), alignment);
}

void ChequeReceiptViewController::addBackButton(int captionY) {
    createReceiptBackButton(panel_.rowTop(captionY), 1);
}
