/*
 * Registers the compiled-in art resources once and reads the caption layout table for receipt
 * panels from ":/art/captions.tsv", parsing it once on first use and caching it.
 */
#include "uikit/Art.h"

#include <QFile>
#include <QHash>
#include <QtGlobal>

static void loadArtResources() {
    Q_INIT_RESOURCE(tavesh_art);
}

void Art::load() {
    // A function-local static, so the resources are registered exactly once, even across threads.
    static const bool loaded = [] {
        loadArtResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

QList<Art::CaptionLine> Art::captionLines(const QString& imageName) {
    static const QHash<QString, QList<CaptionLine>> table = [] {
        load();
        QHash<QString, QList<CaptionLine>> t;
        QFile file(QStringLiteral(":/art/captions.tsv"));
        // If the file cannot be opened, the table stays empty and every lookup returns no
        // captions.
        if (!file.open(QIODevice::ReadOnly)) return t;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            if (f.size() != 2) continue;
            QList<CaptionLine>& lines = t[f[0]];
            for (const QString& entry : f[1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const int at = entry.indexOf(QLatin1Char('@'));
                const int dash = entry.indexOf(QLatin1Char('-'), at);
                if (at < 0 || dash < 0) continue;
                lines.append({entry.left(at).toDouble(), entry.mid(at + 1, dash - at - 1).toDouble(),
                              entry.mid(dash + 1).toDouble()});
            }
        }
        return t;
    }();
    if (const auto it = table.constFind(imageName); it != table.constEnd()) return *it;
    // An exact match wins; otherwise the name is tried again with ".png" appended.
    return table.value(imageName + QStringLiteral(".png"));
}
