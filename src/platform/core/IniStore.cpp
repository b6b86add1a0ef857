/*
 * Keeps the values of one INI file of the data folder in a hash guarded by a mutex. Each access
 * first resolves the file's path and reloads only when that path differs from the one last read.
 * Changes update the hash, then write that single key to the file. clear and drop both empty the
 * hash, but only drop forgets the path and so makes the next access read again.
 */
#include "platform/core/IniStore.h"

#include <QFile>
#include <QSettings>

#include "platform/core/Paths.h"

QString IniStore::filePath() const {
    return Paths::pathInDocuments(fileName_);
}

void IniStore::loadLocked(const QString& path) {
    // The same path is never read twice; a different data folder throws away every value held for
    // the old one.
    if (path == path_) return;
    values_.clear();
    path_ = path;
    // A refused folder (no path) or a file that is not the user's own is not read.
    if (path.isEmpty() || !Paths::makePrivate(path) || !QFile::exists(path)) return;
    QSettings s(path, QSettings::IniFormat);
    const QStringList keys = s.allKeys();
    for (const QString& key : keys) values_.insert(key, s.value(key).toString());
}

void IniStore::writeLocked(const QString& key, const std::optional<QString>& value) {
    // Nor written: the value is kept in memory only.
    if (path_.isEmpty() || !Paths::makePrivate(path_)) return;
    {
        QSettings s(path_, QSettings::IniFormat);
        if (value)
            s.setValue(key, *value);
        else
            s.remove(key);
        // The change is flushed before the QSettings object goes, and the file is then made
        // owner-only again.
        s.sync();
    }
    Paths::makePrivate(path_);
}

std::optional<QString> IniStore::value(const QString& key) {
    const QString path = filePath();
    QMutexLocker lock(&mutex_);
    loadLocked(path);
    if (auto it = values_.constFind(key); it != values_.constEnd()) return *it;
    return std::nullopt;
}

void IniStore::setValue(const QString& key, const QString& value) {
    const QString path = filePath();
    QMutexLocker lock(&mutex_);
    loadLocked(path);
    // An unchanged value writes nothing.
    if (auto it = values_.constFind(key); it != values_.constEnd() && *it == value) return;
    values_.insert(key, value);
    writeLocked(key, value);
}

void IniStore::remove(const QString& key) {
    const QString path = filePath();
    QMutexLocker lock(&mutex_);
    loadLocked(path);
    // A key that was not held writes nothing.
    if (!values_.remove(key)) return;
    writeLocked(key, std::nullopt);
}

void IniStore::clear() {
    const QString path = filePath();
    QMutexLocker lock(&mutex_);
    values_.clear();
    // The path is kept as read, so the next access starts from an empty store rather than reading
    // the removed file again.
    path_ = path;
    if (!path.isEmpty()) QFile::remove(path);
}

void IniStore::drop() {
    QMutexLocker lock(&mutex_);
    values_.clear();
    // An empty path_ differs from any folder's path, so the next access reloads.
    path_.clear();
}
