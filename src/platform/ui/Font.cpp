/*
 * Builds the fonts the screens ask for: each one gets the same family fallback list, a pixel size
 * and antialiasing, and differs only in weight, which is bold for a name ending in "Bold" in any
 * letter case.
 */
#include "platform/ui/Font.h"

#include <QtMath>

QStringList Font::families() {
    return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Nazli"),
            QStringLiteral("DejaVu Sans")};
}

namespace {
QFont make(bool bold, double size) {
    QFont f;
    f.setFamilies(Font::families());
    // Rounds to whole pixels and keeps at least one, so a size of 0.3 becomes 1 rather than 0.
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}
}  // namespace

QFont Font::fontWithName(const QString& name, double size) {
    // "ArialHebrew-Bold", "HelveticaNeue-Bold", "Helvetica-Bold": bold; the plain
    // names and anything unknown: regular.
    const bool bold = name.endsWith(QStringLiteral("-Bold"), Qt::CaseInsensitive) ||
                      name.endsWith(QStringLiteral("Bold"), Qt::CaseInsensitive);
    return make(bold, size);
}

QFont Font::systemFontOfSize(double size) {
    return make(false, size);
}
QFont Font::boldSystemFontOfSize(double size) {
    return make(true, size);
}
