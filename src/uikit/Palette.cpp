/*
 * Builds the shared label font from its named face and maps an alert type to its badge colour,
 * returning an invalid QColor for any unknown type.
 */
#include "uikit/Palette.h"

#include "platform/ui/Font.h"

QFont Palette::labelFont(int size) {
    return Font::fontWithName(QString::fromLatin1(kLabelFontName), size);
}

QColor Palette::alertBadge(qint64 type) {
    switch (type) {
        case 0:
            return QColor::fromRgbF(0.443f, 0.765f, 0.255f);
        case 1:
            return QColor::fromRgbF(0.164f, 0.419f, 0.576f);
        case 2:
            return QColor::fromRgbF(0.204f, 0.286f, 0.369f);
        default:
            return QColor();
    }
}
