#include "platform/core/Paths.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex gMutex;
QString gOverride;
}  // namespace

QString Paths::documentsDirectory() {
    QString dir;
    {
        QMutexLocker lock(&gMutex);
        dir = gOverride;
    }
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return dir;
}

void Paths::setDataDirectory(const QString& dir) {
    QMutexLocker lock(&gMutex);
    gOverride = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

QString Paths::pathInDocuments(const QString& fileName) {
    return QDir(documentsDirectory()).filePath(fileName);
}
