/*
 * Each method forwards to one IniStore over userdefaults.ini, which is created on first use.
 * Removing the domain calls clear() on that store, while dropCache() calls drop().
 */
#include "platform/core/UserDefaults.h"

#include "platform/core/IniStore.h"

namespace {
IniStore& store() {
    static IniStore s(QStringLiteral("userdefaults.ini"));
    return s;
}
}  // namespace

QString UserDefaults::filePath() {
    return store().filePath();
}

std::optional<QString> UserDefaults::stringForKey(const QString& key) {
    return store().value(key);
}

void UserDefaults::setString(const QString& key, const QString& value) {
    store().setValue(key, value);
}

void UserDefaults::removeObjectForKey(const QString& key) {
    store().remove(key);
}

void UserDefaults::removePersistentDomain() {
    store().clear();
}

void UserDefaults::dropCache() {
    store().drop();
}
