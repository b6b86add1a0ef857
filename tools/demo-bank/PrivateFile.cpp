#include "PrivateFile.h"

#include <fcntl.h>
#include <stdlib.h>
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

bool writePrivateFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!makePrivateFolder(info.absolutePath())) return false;
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray temp = target + ".XXXXXX";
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
    return true;
}

}  // namespace demobank
