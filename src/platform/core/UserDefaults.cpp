#include "platform/core/UserDefaults.h"

#include "platform/core/Paths.h"

#include <QMutex>
#include <QSettings>

namespace {
QMutex gMutex;
}  // namespace

QString UserDefaults::filePath() { return Paths::pathInDocuments(QStringLiteral("userdefaults.ini")); }

std::optional<QString> UserDefaults::stringForKey(const QString& key) {
    QMutexLocker lock(&gMutex);
    QSettings s(filePath(), QSettings::IniFormat);
    if (!s.contains(key)) return std::nullopt;
    return s.value(key).toString();
}

void UserDefaults::setString(const QString& key, const QString& value) {
    QMutexLocker lock(&gMutex);
    QSettings s(filePath(), QSettings::IniFormat);
    s.setValue(key, value);
    s.sync();
}

void UserDefaults::removeObjectForKey(const QString& key) {
    QMutexLocker lock(&gMutex);
    QSettings s(filePath(), QSettings::IniFormat);
    s.remove(key);
    s.sync();
}

void UserDefaults::removePersistentDomain() {
    QMutexLocker lock(&gMutex);
    QSettings s(filePath(), QSettings::IniFormat);
    s.clear();
    s.sync();
}

void UserDefaults::synchronize() {
    QMutexLocker lock(&gMutex);
    QSettings s(filePath(), QSettings::IniFormat);
    s.sync();
}
