/*
 * Looks a text up in a table built on the first call from the bundled strings file. If the file
 * cannot be opened, the table stays empty and every text comes back as given.
 */
#include "platform/ui/Localization.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

QString Localization::localizedString(const QString& key) {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        QFile f(QStringLiteral(":/bundle/Localizable.strings"));
        if (!f.open(QIODevice::ReadOnly)) return t;
        const QString text = QString::fromUtf8(f.readAll());
        static const QRegularExpression line(
            QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"\\s*=\\s*\"((?:[^\"\\\\]|\\\\.)*)\"\\s*;"));
        // Keys and values are kept with their backslash escapes as written. When a key appears
        // twice, the later line's value replaces the earlier one.
        for (auto it = line.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            t.insert(m.captured(1), m.captured(2));
        }
        return t;
    }();
    return table.value(key, key);
}
