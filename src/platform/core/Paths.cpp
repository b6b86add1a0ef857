#include "platform/core/Paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// The files the app keeps in the data folder: the database with the
// journals SQLite adds beside it, the settings, the user defaults and the
// lock of the app that runs on it.
constexpr const char* kAppFiles[] = {
    "MB", "MB-journal", "MB-wal", "MB-shm", "settings.ini", "userdefaults.ini", Paths::kLockFileName,
};

QMutex gMutex;
QString gOverride;

// The folder in use: looked at once, then held open; each later use checks
// with one lstat that the name still leads to that same folder, still the
// user's own and closed to others' writing, and looks again otherwise.
struct Folder {
    QString path;  // "" before the first look
    int fd = -1;   // open while the folder is accepted
    dev_t dev = 0;
    ino_t ino = 0;
    // Where the folder held open really lies, with no link on the way: the
    // name given may pass through links (a home that is a link), which a
    // library refusing every link in a path would not open.
    QString realPath;
    // Once refused, the folder stays refused for the run (or until another
    // folder is named): nothing is read or written there.
    std::optional<Paths::Refusal> refusal;
    // The lock file held open with its lock taken, and the folder it lies in
    // (device and inode): kept while that folder is the one in use.
    int lockFd = -1;
    dev_t lockDev = 0;
    ino_t lockIno = 0;
};
Folder gFolder;

void forget(Folder& f) {
    if (f.fd >= 0) ::close(f.fd);
    if (f.lockFd >= 0) ::close(f.lockFd);  // the kernel lets the lock go with it
    f = Folder{};
}

bool isOwn(const struct stat& st) {
    return st.st_uid == ::geteuid();
}

bool openToOthers(const struct stat& st) {
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Makes the folder and every missing folder above it, one at a time, each
// owner-only from the moment it exists: mkdir's mode leaves nothing to the
// group or others whatever the umask, so no other user can put a folder of
// their own on the way to the data before it is made. Folders that exist
// keep their mode. A umask that takes the owner's own bits (rare) would leave
// the app a folder it cannot use: those bits are given back, no others.
// Answers 0, or the errno of the mkdir that failed with the folder it was to
// be made in; the folders this call made are removed again then, so a folder
// that cannot be made leaves nothing behind.
int makePrivatePath(const QByteArray& path, QByteArray* parent) {
    QList<QByteArray> made;
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/') continue;
        const QByteArray folder = path.left(end);
        if (::mkdir(folder.constData(), Paths::kPrivateDirMode) != 0) {
            if (errno == EEXIST) continue;
            const int error = errno;
            const qsizetype slash = folder.lastIndexOf('/');
            *parent = slash > 0 ? folder.left(slash) : QByteArray("/");
            for (auto it = made.crbegin(); it != made.crend(); ++it) ::rmdir(it->constData());
            return error;
        }
        made.append(folder);
        struct stat st {};
        if (::stat(folder.constData(), &st) == 0 && (st.st_mode & S_IRWXU) != S_IRWXU)
            ::chmod(folder.constData(), (st.st_mode & 07777) | S_IRWXU);
    }
    return 0;
}

Paths::Refusal refused(Paths::Refusal::Reason reason, const QString& folder,
                       const QString& file = QString()) {
    return Paths::Refusal{reason, folder, file, QString(), 0};
}

Paths::Refusal refusedFor(Paths::Refusal::Reason reason, const QString& folder, int error,
                          const QString& parent = QString()) {
    return Paths::Refusal{reason, folder, QString(), parent, error};
}

// The lock file's path in the folder.
QString lockFileOf(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName));
}

// The refusal of a folder whose lock file's name holds something else than a
// regular file (`mode` from lstat or fstat): no lock can be held on it.
Paths::Refusal lockNotAFile(const QString& folder, mode_t mode) {
    using Entry = Paths::Refusal::Entry;
    Paths::Refusal refusal = refused(Paths::Refusal::Reason::LockNotAFile, folder, lockFileOf(folder));
    if (S_ISDIR(mode))
        refusal.entry = Entry::Folder;
    else if (S_ISCHR(mode) || S_ISBLK(mode))
        refusal.entry = Entry::Device;
    else if (S_ISSOCK(mode))
        refusal.entry = Entry::Socket;
    else if (S_ISLNK(mode))
        refusal.entry = Entry::Link;
    else
        refusal.entry = Entry::Fifo;
    return refusal;
}

// Takes the lock of the folder open on `dirFd` (device and inode in `st`):
// opens its lock file without following a link and without waiting (a FIFO
// put there since it was looked at is not waited on for a writer), made
// owner-only like the app's other files, and locks it without waiting. The
// file is opened for writing, so a folder the app could not write in is told
// at once. Answers why the folder cannot be used, or nothing when the lock
// is now held.
std::optional<Paths::Refusal> takeLock(Folder& f, int dirFd, const struct stat& st) {
    const int fd = ::openat(dirFd, Paths::kLockFileName,
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                            Paths::kPrivateFileMode);
    const QString file = lockFileOf(f.path);
    if (fd < 0) {
        const int error = errno;
        // A link, a folder or a socket cannot be opened so: told by what is there.
        struct stat there {};
        if (::fstatat(dirFd, Paths::kLockFileName, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(there.st_mode))
            return lockNotAFile(f.path, there.st_mode);
        return refusedFor(Paths::Refusal::Reason::NotWritable, f.path, error);
    }
    struct stat lock {};
    if (::fstat(fd, &lock) != 0) {
        const int error = errno;
        ::close(fd);
        return refusedFor(Paths::Refusal::Reason::NotWritable, f.path, error);
    }
    if (!S_ISREG(lock.st_mode)) {
        ::close(fd);
        return lockNotAFile(f.path, lock.st_mode);
    }
    if (!isOwn(lock)) {
        ::close(fd);
        return refused(Paths::Refusal::Reason::FileNotOwn, f.path, file);
    }
    if ((lock.st_mode & 07777) != Paths::kPrivateFileMode) ::fchmod(fd, Paths::kPrivateFileMode);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return refused(Paths::Refusal::Reason::InUse, f.path);
        return refusedFor(Paths::Refusal::Reason::NotWritable, f.path, error);
    }
    f.lockFd = fd;
    f.lockDev = st.st_dev;
    f.lockIno = st.st_ino;
    return std::nullopt;
}

// Whether the absolute `path` leads to the very folder (or file) `st`
// describes, its own last name not a link.
bool namesSame(const QByteArray& path, const struct stat& st) {
    struct stat there {};
    return !path.isEmpty() && path.startsWith('/') && ::lstat(path.constData(), &there) == 0 &&
           there.st_dev == st.st_dev && there.st_ino == st.st_ino;
}

// Where the folder open on `fd` lies: the name the kernel keeps for the
// descriptor, or else the name given with its links resolved; either only
// when it leads, with no link left in it, to that same folder. "" otherwise.
QString realPathOf(int fd, const QByteArray& given) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return QString();
    const auto linkFree = [&st](const QByteArray& path) {
        if (!namesSame(path, st)) return false;
        // No component on the way is a link either.
        for (qsizetype end = path.indexOf('/', 1); end > 0; end = path.indexOf('/', end + 1)) {
            struct stat part {};
            if (::lstat(path.left(end).constData(), &part) != 0 || S_ISLNK(part.st_mode)) return false;
        }
        return true;
    };
    QByteArray path(PATH_MAX + 1, Qt::Uninitialized);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(self.constData(), path.data(), size_t(path.size()));
    if (n > 0 && n < path.size()) {
        path.truncate(n);
        if (linkFree(path)) return QFile::decodeName(path);
    }
    if (char* resolved = ::realpath(given.constData(), nullptr)) {
        path = QByteArray(resolved);
        ::free(resolved);
        if (linkFree(path)) return QFile::decodeName(path);
    }
    return QString();
}

// Whether the name is not a folder at all: a file (or a link to one), or a
// path that goes through a file.
bool namesNoFolder(const QByteArray& path) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return errno == ENOTDIR;
    if (S_ISLNK(st.st_mode)) return ::stat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode);
    return !S_ISDIR(st.st_mode);
}

// Opens the folder (never through a link) and looks at what was opened: the
// folder itself, then each of the app's files in it, without following a
// link; then takes the folder's lock. The default folder is the app's own: it
// is made owner-only first, even when an older version left it open.
// `held`: the lock this app held on the folder looked at before, kept when
// it is the same folder, let go otherwise.
void lookAt(Folder& f, bool isDefault, Folder& held) {
    const QByteArray native = QFile::encodeName(f.path);
    struct stat st {};
    int notMade = 0;
    QByteArray parent;
    if (::lstat(native.constData(), &st) != 0 && errno == ENOENT) notMade = makePrivatePath(native, &parent);
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        forget(held);
        if (namesNoFolder(native))
            f.refusal = refused(Paths::Refusal::Reason::NotAFolder, f.path);
        else if (::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            f.refusal = refused(Paths::Refusal::Reason::FolderIsLink, f.path);
        else if (notMade != 0)
            f.refusal = refusedFor(Paths::Refusal::Reason::NotMade, f.path, notMade, QFile::decodeName(parent));
        else
            f.refusal = refusedFor(Paths::Refusal::Reason::NotWritable, f.path, error);
        return;  // not there and not made, or not reachable: nothing is used
    }
    if (::fstat(fd, &st) == 0 && isDefault && isOwn(st) && (st.st_mode & 07777) != Paths::kPrivateDirMode &&
        ::fchmod(fd, Paths::kPrivateDirMode) == 0)
        ::fstat(fd, &st);
    if (!isOwn(st))
        f.refusal = refused(Paths::Refusal::Reason::FolderNotOwn, f.path);
    else if (openToOthers(st))
        f.refusal = refused(Paths::Refusal::Reason::FolderOpen, f.path);
    for (const char* name : kAppFiles) {
        if (f.refusal) break;
        struct stat file {};
        if (::fstatat(fd, name, &file, AT_SYMLINK_NOFOLLOW) != 0) continue;
        const QString filePath = QDir(f.path).filePath(QString::fromLatin1(name));
        // Told before anything opens it: a FIFO opened for the lock could
        // wait, a device opened could act.
        if (qstrcmp(name, Paths::kLockFileName) == 0 && !S_ISREG(file.st_mode))
            f.refusal = lockNotAFile(f.path, file.st_mode);
        else if (!isOwn(file))
            f.refusal = refused(Paths::Refusal::Reason::FileNotOwn, f.path, filePath);
        else if (S_ISLNK(file.st_mode))
            f.refusal = refused(Paths::Refusal::Reason::FileIsLink, f.path, filePath);
    }
    if (!f.refusal && held.lockFd >= 0 && held.lockDev == st.st_dev && held.lockIno == st.st_ino) {
        f.lockFd = std::exchange(held.lockFd, -1);
        f.lockDev = held.lockDev;
        f.lockIno = held.lockIno;
    }
    forget(held);
    if (!f.refusal && f.lockFd < 0) f.refusal = takeLock(f, fd, st);
    if (f.refusal) {
        ::close(fd);
        return;
    }
    f.fd = fd;
    f.dev = st.st_dev;
    f.ino = st.st_ino;
    f.realPath = realPathOf(fd, native);
}

// Whether the name still leads to the folder held open, as it was accepted.
bool stillAccepted(const Folder& f) {
    if (f.fd < 0) return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(f.path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_dev == f.dev && st.st_ino == f.ino && isOwn(st) && !openToOthers(st);
}

// The folder for this run, looked at as needed (gMutex held).
QString currentFolderLocked() {
    const bool isDefault = gOverride.isEmpty();
    const QString dir = QDir::cleanPath(
        isDefault ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : gOverride);
    if (dir != gFolder.path) {
        forget(gFolder);
        gFolder.path = dir;
    }
    if (gFolder.refusal) return QString();
    // A folder removed behind the app's back is made again; one replaced or
    // opened to others is looked at again.
    if (!stillAccepted(gFolder)) {
        // The lock goes with the folder into the new look, which keeps it
        // when the name still leads to the same folder.
        Folder held = std::exchange(gFolder, Folder{});
        if (held.fd >= 0) ::close(std::exchange(held.fd, -1));
        gFolder.path = held.path;
        lookAt(gFolder, isDefault, held);
    }
    return gFolder.fd >= 0 ? dir : QString();
}

// The file's name when it lies in the folder held open, by the folder's name
// or by its real path; "" otherwise (gMutex held).
QByteArray nameInFolderLocked(const QString& path) {
    if (gFolder.fd < 0) return QByteArray();
    const QFileInfo info(path);
    const QString dir = QDir::cleanPath(info.absolutePath());
    if (dir != gFolder.path && (gFolder.realPath.isEmpty() || dir != gFolder.realPath)) return QByteArray();
    return QFile::encodeName(info.fileName());
}

// Opens a file without following a link: relative to the folder held open
// when the file is in it, by its path otherwise (gMutex held).
int openFileLocked(const QString& path, int flags, mode_t mode = 0) {
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    flags |= O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    if (const QByteArray name = nameInFolderLocked(path); !name.isEmpty())
        return ::openat(gFolder.fd, name.constData(), flags, mode);
    return ::open(QFile::encodeName(path).constData(), flags, mode);
}

bool makePrivateLocked(const QString& path) {
    const int fd = openFileLocked(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT;
    struct stat st {};
    const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && isOwn(st);
    if (own && (st.st_mode & 07777) != Paths::kPrivateFileMode) ::fchmod(fd, Paths::kPrivateFileMode);
    ::close(fd);
    return own;
}

}  // namespace

QString Paths::documentsDirectory() {
    QMutexLocker lock(&gMutex);
    return currentFolderLocked();
}

void Paths::setDataDirectory(const QString& dir) {
    QMutexLocker lock(&gMutex);
    const QString next = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
    // Another folder named: the one in use, and its lock, are let go now.
    if (next != gOverride) forget(gFolder);
    gOverride = next;
}

QString Paths::pathInDocuments(const QString& fileName) {
    const QString dir = documentsDirectory();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(fileName);
}

QString Paths::realPathInDocuments(const QString& fileName) {
    QMutexLocker lock(&gMutex);
    if (currentFolderLocked().isEmpty()) return QString();
    // The folder may have been moved since it was looked at (a parent
    // renamed): its real place is found again rather than trusted.
    struct stat st {};
    if (::fstat(gFolder.fd, &st) != 0) return QString();
    if (!namesSame(QFile::encodeName(gFolder.realPath), st))
        gFolder.realPath = realPathOf(gFolder.fd, QFile::encodeName(gFolder.path));
    return gFolder.realPath.isEmpty() ? QString() : QDir(gFolder.realPath).filePath(fileName);
}

bool Paths::isFileOfDataFolder(const QString& fileName, int fd) {
    QMutexLocker lock(&gMutex);
    if (gFolder.fd < 0 || fd < 0) return false;
    struct stat there {};
    struct stat open {};
    return ::fstatat(gFolder.fd, QFile::encodeName(fileName).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &open) == 0 && S_ISREG(there.st_mode) && there.st_dev == open.st_dev &&
           there.st_ino == open.st_ino;
}

std::optional<Paths::Refusal> Paths::dataFolderRefusal() {
    QMutexLocker lock(&gMutex);
    currentFolderLocked();
    return gFolder.refusal;
}

bool Paths::makePrivate(const QString& path) {
    QMutexLocker lock(&gMutex);
    return makePrivateLocked(path);
}

bool Paths::createPrivateFile(const QString& path, bool* created) {
    QMutexLocker lock(&gMutex);
    if (created) *created = false;
    const int fd = openFileLocked(path, O_WRONLY | O_CREAT | O_EXCL, kPrivateFileMode);
    if (fd < 0) return errno == EEXIST && makePrivateLocked(path);
    ::close(fd);
    if (created) *created = true;
    return true;
}

void Paths::removeEmptyFile(const QString& path) {
    QMutexLocker lock(&gMutex);
    const int fd = openFileLocked(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    const bool empty = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && isOwn(st) && st.st_size == 0;
    ::close(fd);
    if (!empty) return;
    // Only the file just looked at goes, should the name have changed hands.
    const QByteArray name = nameInFolderLocked(path);
    struct stat now {};
    if (!name.isEmpty()) {
        if (::fstatat(gFolder.fd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == st.st_dev &&
            now.st_ino == st.st_ino)
            ::unlinkat(gFolder.fd, name.constData(), 0);
    } else if (namesSame(QFile::encodeName(path), st)) {
        ::unlink(QFile::encodeName(path).constData());
    }
}
