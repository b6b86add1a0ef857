#pragma once
#include <QString>
#include <QTemporaryDir>

// A fresh app data folder for one test: the database, the user defaults and the
// settings all land in it and vanish with it.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
