/*
 * Settings are looked up first among the per-run overrides, which one mutex guards, then in a
 * shared IniStore over settings.ini, then fall back to the caller's default. Writes go only to the
 * store and never change the overrides, so an override keeps winning over a value written after
 * it. The typed getters and setters wrap value() and setValue() with fixed keys and defaults.
 */
#include "platform/core/Settings.h"

#include <QHash>
#include <QMutex>

#include "platform/core/IniStore.h"

namespace {
QMutex gMutex;
QHash<QString, QString> gOverrides;

IniStore& store() {
    // A function-local static is built on first use, and C++ makes that construction thread-safe;
    // every Settings call shares this one store.
    static IniStore s(QStringLiteral("settings.ini"));
    return s;
}

QSize parseSize(const QString& text, QSize fallback) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2) return fallback;
    bool okW = false, okH = false;
    const int w = parts[0].trimmed().toInt(&okW);
    const int h = parts[1].trimmed().toInt(&okH);
    // The text must be exactly "<w>x<h>" with a lowercase x. For example, "640 x 960" gives
    // 640x960, while "100x500" (width under 200) and "640X960" (only one part) both give the
    // fallback.
    if (!okW || !okH || w < 200 || h < 300 || w > 2000 || h > 4000) return fallback;
    return QSize(w, h);
}
}  // namespace

QString Settings::filePath() {
    return store().filePath();
}

QString Settings::value(const QString& key, const QString& defaultValue) {
    {
        QMutexLocker lock(&gMutex);
        // The lock covers only the override lookup and is released before the store is read.
        if (auto it = gOverrides.constFind(key); it != gOverrides.constEnd()) return *it;
    }
    // A key that is missing from the store gives defaultValue.
    return store().value(key).value_or(defaultValue);
}

void Settings::setValue(const QString& key, const QString& value) {
    store().setValue(key, value);
}

void Settings::dropCache() {
    store().drop();
}

void Settings::overrideValue(const QString& key, const QString& value) {
    QMutexLocker lock(&gMutex);
    gOverrides.insert(key, value);
}

void Settings::clearOverrides() {
    QMutexLocker lock(&gMutex);
    gOverrides.clear();
}

QString Settings::gatewayBaseUrl() {
    return value(QStringLiteral("gateway/baseUrl"), QString::fromLatin1(kDefaultGateway));
}
QString Settings::gatewayPassword() {
    return value(QStringLiteral("gateway/password"), QString::fromLatin1(kDefaultPassword));
}
QString Settings::caFile() {
    return value(QStringLiteral("gateway/caFile"), QString());
}
QSize Settings::windowSize() {
    return parseSize(value(QStringLiteral("window/size"), QStringLiteral("320x568")), QSize(320, 568));
}
void Settings::setGatewayBaseUrl(const QString& url) {
    setValue(QStringLiteral("gateway/baseUrl"), url);
}
void Settings::setCaFile(const QString& path) {
    setValue(QStringLiteral("gateway/caFile"), path);
}
