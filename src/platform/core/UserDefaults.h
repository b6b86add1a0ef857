#pragma once
#include <QString>
#include <optional>

// The app's user defaults: a small key-value store in the data folder. The app
// wipes it at every start and restore, so it holds nothing that must last.
class UserDefaults {
public:
    static std::optional<QString> stringForKey(const QString& key);
    static void setString(const QString& key, const QString& value);
    static void removeObjectForKey(const QString& key);
    // Wipes the whole domain (the phone's removePersistentDomainForName).
    static void removePersistentDomain();
    static void synchronize();
    static QString filePath();
};
