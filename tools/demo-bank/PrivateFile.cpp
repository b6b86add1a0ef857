#include "PrivateFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace demobank {

namespace {
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

QString kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode)) return QStringLiteral("a FIFO");
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISCHR(mode)) return QStringLiteral("a character device");
    if (S_ISBLK(mode)) return QStringLiteral("a block device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("something else");
}
}  // namespace

bool makePrivateFolder(const QString& dir) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(dir).absolutePath()));
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/') continue;
        const QByteArray folder = path.left(end);
        if (::mkdir(folder.constData(), kFolderMode) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        // A umask that takes the owner's own bits would leave a folder the
        // bank cannot use.
        ::chmod(folder.constData(), kFolderMode);
    }
    return QFileInfo(QFile::decodeName(path)).isDir();
}

bool writePrivateFile(const QString& path, const QByteArray& bytes, const std::function<void()>& renamed) {
    const QFileInfo info(path);
    if (!makePrivateFolder(info.absolutePath())) return false;
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // A name of its own kind, so a start can tell a killed save's leftover
    // from a file the user keeps beside it (a backup, an old copy).
    QByteArray temp = target + ".saving-XXXXXX";
    // mkostemp makes the file 0600 (less the umask); fchmod puts back what a
    // umask took.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, kFileMode) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += n;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.constData(), target.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    if (renamed) renamed();
    // The rename is an entry of the folder: until the folder is synced a
    // power cut may lose it while the file's synced bytes survive under the
    // temporary name, which the next start removes. Every reader sees the
    // new file from the rename on, so a folder the file system cannot sync
    // leaves the save made, as it was before this step.
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

ReadOutcome readPrivateFile(const QString& path, qint64 limit, QByteArray* bytes, QString* why) {
    const QByteArray native = QFile::encodeName(path);
    const auto notFile = [why](mode_t mode) {
        *why = QStringLiteral("is %1, not a regular file").arg(kindOf(mode));
        return ReadOutcome::NotFile;
    };
    const auto failed = [why](int error) {
        *why = qt_error_string(error);
        return ReadOutcome::Failed;
    };
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) return errno == ENOENT ? ReadOutcome::Missing : failed(errno);
    if (!S_ISREG(st.st_mode)) return notFile(st.st_mode);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failed(errno);
    // What was looked at may have been replaced before the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        ::close(fd);
        return S_ISREG(st.st_mode) ? failed(error) : notFile(st.st_mode);
    }
    // A file that grows while it is read is cut at one byte past the limit.
    QByteArray read(qMin<qint64>(st.st_size, limit) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    int error = 0;
    while (done < read.size()) {
        const ssize_t n = ::read(fd, read.data() + done, size_t(read.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        done += n;
        if (done == read.size() && done <= limit) read.resize(qMin<qint64>(done * 2, limit + 1));
    }
    ::close(fd);
    if (error != 0) return failed(error);
    if (done > limit) {
        *why = QStringLiteral("is larger than %1 bytes").arg(limit);
        return ReadOutcome::NotFile;
    }
    read.truncate(done);
    *bytes = read;
    return ReadOutcome::Read;
}

int lockFolder(const QString& dir, const QString& name, QString* why, bool* busy) {
    const QString folder = QDir::cleanPath(QDir(dir).absolutePath());
    const auto fail = [&](const QString& what, int error) {
        *why = QStringLiteral("%1 %2: %3").arg(what, folder, qt_error_string(error));
        return -1;
    };
    if (!makePrivateFolder(folder)) return fail(QStringLiteral("cannot make the state folder"), errno);
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                          kFileMode);
    if (fd < 0) return fail(QStringLiteral("cannot open the lock file in the state folder"), errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QStringLiteral("the lock file is no plain file in the state folder"), EINVAL);
    }
    if ((st.st_mode & 07777) != kFileMode) ::fchmod(fd, kFileMode);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            if (busy) *busy = true;
            *why = QStringLiteral("another demo bank runs on the state folder %1").arg(folder);
            return -1;
        }
        return fail(QStringLiteral("cannot lock the state folder"), error);
    }
    return fd;
}

}  // namespace demobank
