#pragma once
#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

// A small key-value file of the data folder (INI format), held in memory: it
// is read once per data folder, answered from memory after that, and written
// only when a value changes, with one write per change. Safe from any thread.
// The file is owner-only (0600), tightened when it is first read; a file
// that is a link or another user's, or one in a refused data folder, is
// neither read nor written (see Paths).
class IniStore {
public:
    explicit IniStore(QString fileName) : fileName_(std::move(fileName)) {}

    QString filePath() const;
    std::optional<QString> value(const QString& key);
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    // Every key gone, the file too.
    void clear();
    // Forgets what is held; the next access reads the file again.
    void drop();

private:
    void loadLocked(const QString& path);
    void writeLocked(const QString& key, const std::optional<QString>& value);

    const QString fileName_;
    QMutex mutex_;
    QString path_;  // the file the values were read from; "" before the first read
    QHash<QString, QString> values_;
};
