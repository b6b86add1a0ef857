#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// Fonts by the names the screens ask for, mapped to installed Persian-capable
// families. Sizes are pixel sizes (one pixel per point), never scaled.
class Font {
public:
    static QFont fontWithName(const QString& name, double size);
    static QFont systemFontOfSize(double size);
    static QFont boldSystemFontOfSize(double size);
    // The families used for Latin and Persian text, in fallback order.
    static QStringList families();
};
