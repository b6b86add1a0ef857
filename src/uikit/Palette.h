#pragma once
#include <QColor>
#include <QFont>
#include <QString>

// The app's colours and fonts in one place, so screens hold layout and
// behaviour only.
class Palette {
public:
    // The font every screen's labels use, and the alert's fonts.
    static constexpr const char* kLabelFontName = "ArialHebrew-Bold";
    static constexpr const char* kAlertFontName = "HelveticaNeue";
    static constexpr const char* kAlertBoldFontName = "HelveticaNeue-Bold";
    static QFont labelFont(int size);

    // The progress overlay's box while a request is sent.
    static QColor progressOverlay() { return QColor::fromRgbF(0.23f, 0.5f, 0.82f, 0.9f); }

    // The animated alert.
    static QColor alertPanel() { return QColor::fromRgbF(0.992f, 0.619f, 0.008f); }
    static QColor alertPanelBuilding() { return QColor::fromRgbF(0.937f, 0.937f, 0.937f); }
    static QColor alertTitleBand() { return QColor::fromRgbF(0.164f, 0.419f, 0.576f); }
    static QColor alertCancelButton() { return QColor::fromRgbF(0.792f, 0.792f, 0.792f); }
    // Badge colours by alert type: 0 success, 1 failure, 2 information; none otherwise.
    static QColor alertBadge(qint64 type);

    static QColor clear() { return QColor(0, 0, 0, 0); }
    static QColor black() { return QColor(Qt::black); }
    static QColor white() { return QColor(Qt::white); }
};
