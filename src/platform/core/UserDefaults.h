#pragma once
#include <QString>
#include <optional>

// The app's user defaults: a small key-value store in the data folder, apart
// from Settings. The app wipes it at every start and restore, so it holds
// nothing that must last. Read from memory; written only when a value changes.
// Safe from any thread.
class UserDefaults {
public:
    static std::optional<QString> stringForKey(const QString& key);
    static void setString(const QString& key, const QString& value);
    static void removeObjectForKey(const QString& key);
    // Wipes the whole domain (the phone's removePersistentDomainForName).
    static void removePersistentDomain();
    // Every change is written when it is made; nothing waits for this.
    static void synchronize() {}
    static QString filePath();
    // Forgets what is held in memory (a new process starts without it).
    static void dropCache();
};
