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

// Makes the folder and every missing folder above it, one at a time, each
// owner-only from the moment it exists: mkdir's mode leaves nothing to the
// group or others whatever the umask, so no other user can put a folder of
// their own on the way to the data before it is made. Folders that exist
// keep their mode. A umask that takes the owner's own bits (rare) would leave
// the app a folder it cannot use: those bits are given back, no others.
void makePrivatePath(const QString& dir) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(dir));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/') continue;
        const QByteArray folder = path.left(end);
        if (::mkdir(folder.constData(), Paths::kPrivateDirMode) != 0) {
            if (errno == EEXIST) continue;
            return;  // the open of a file in it fails and says so
        }
        struct stat st {};
        if (::stat(folder.constData(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
            ::chmod(folder.constData(), (st.st_mode & 07777) | S_IRWXU);
    }
}

// Creates the folder when missing, owner-only with the folders made above
// it; the default folder is the app's own, made owner-only even when an
// older version left it open.
void ensureFolder(const QString& dir, bool isDefault) {
    const bool existed = QFileInfo::exists(dir);
    if (!existed)
        makePrivatePath(dir);
    else if (isDefault)
        ::chmod(QFile::encodeName(dir).constData(), Paths::kPrivateDirMode);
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
