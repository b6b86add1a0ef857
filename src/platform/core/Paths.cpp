#include "platform/core/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>

namespace {
QMutex gMutex;
QString gOverride;
QString gReady;  // the folder last made sure of

// Creates the folder when missing; the default folder, and any folder made
// here, become owner-only.
void ensureFolder(const QString& dir, bool isDefault) {
    const bool existed = QFileInfo::exists(dir);
    if (!existed) QDir().mkpath(dir);
    if (isDefault || !existed) ::chmod(QFile::encodeName(dir).constData(), Paths::kPrivateDirMode);
}
}  // namespace

QString Paths::documentsDirectory() {
    QMutexLocker lock(&gMutex);
    const bool isDefault = gOverride.isEmpty();
    const QString dir =
        isDefault ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : gOverride;
    // A folder removed behind the app's back is made again.
    if (dir != gReady || !QFileInfo::exists(dir)) {
        ensureFolder(dir, isDefault);
        gReady = dir;
    }
    return dir;
}

void Paths::setDataDirectory(const QString& dir) {
    QMutexLocker lock(&gMutex);
    gOverride = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

QString Paths::pathInDocuments(const QString& fileName) {
    return QDir(documentsDirectory()).filePath(fileName);
}

void Paths::makePrivate(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return;
    if ((st.st_mode & 07777) != kPrivateFileMode) ::chmod(name.constData(), kPrivateFileMode);
}

bool Paths::createPrivateFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                          kPrivateFileMode);
    if (fd < 0) return errno == EEXIST;
    ::close(fd);
    return true;
}
