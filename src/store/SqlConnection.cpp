#include "store/SqlConnection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRecursiveMutex>
#include <cerrno>
#include <functional>

#include "platform/core/Paths.h"
#include "store/StoreLog.h"
#include "store/StoreSchema.h"

namespace {

// Which file the connection has open. A file replaced or removed by someone
// else is a new file; a change inside the same file is SQLite's own business
// (another connection, another process).
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QByteArray& path) {
    FileStamp stamp;
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return stamp;
    stamp.exists = true;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    return stamp;
}

// SQLite opens the database, and later its log, index and journal files, by
// name, while the data folder was checked through the descriptor held open:
// a parent folder someone else may write to could be swapped in between, and
// SQLite would open another's files. Every file SQLite opens under the
// store's name is therefore compared, as soon as it is open and before a
// byte is read or written, with the file of that name in the folder held
// open; another file is closed again and the open fails.
QMutex gStoreNameLock;
QByteArray gStoreName;  // the name SQLite has for the store; "" while none
sqlite3_syscall_ptr gPlainOpen = nullptr;

std::function<void()>& beforeOpen() {
    static std::function<void()> hook;
    return hook;
}

// The store's file `path` names ("MB", "MB-wal"...), or "" for a file of
// another database.
QByteArray storeFileNamed(const char* path) {
    QMutexLocker lock(&gStoreNameLock);
    if (gStoreName.isEmpty()) return QByteArray();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (gStoreName + suffix == path) return QByteArray(StoreSchema::kDatabaseFileName) + suffix;
    return QByteArray();
}

void setStoreName(const QByteArray& name) {
    QMutexLocker lock(&gStoreNameLock);
    gStoreName = name;
}

int checkedOpen(const char* path, int flags, int mode) {
    const int fd = reinterpret_cast<int (*)(const char*, int, int)>(gPlainOpen)(path, flags, mode);
    if (fd < 0) return fd;
    const QByteArray name = storeFileNamed(path);
    if (name.isEmpty() || Paths::isFileOfDataFolder(QString::fromLatin1(name), fd)) return fd;
    qCWarning(lcStore) << "refused" << name << "- the name no longer leads into the data folder";
    ::close(fd);
    errno = EACCES;
    return -1;
}

// Puts the comparison into the opens of SQLite's own file layer, once. False
// when that layer offers no way to (the store is then not opened).
bool checkOpens() {
    static const bool installed = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        if (!vfs || vfs->iVersion < 3 || !vfs->xGetSystemCall || !vfs->xSetSystemCall) return false;
        gPlainOpen = vfs->xGetSystemCall(vfs, "open");
        return gPlainOpen &&
               vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&checkedOpen)) ==
                   SQLITE_OK;
    }();
    if (!installed) qCWarning(lcStore) << "SQLite's opens cannot be checked";
    return installed;
}

struct Shared {
    QRecursiveMutex mutex;
    sqlite3* db = nullptr;
    QString path;
    QByteArray nativePath;
    FileStamp stamp;
    int holds = 0;  // nested holds of the thread that has the lock
    int depth = 0;  // open transactions, outermost first
};

// Never destroyed: a hold may still be taken while the process exits.
Shared& shared() {
    static Shared* s = new Shared;
    return *s;
}

void closeLocked(Shared& s) {
    if (!s.db) return;
    const int rc = sqlite3_close(s.db);
    if (rc != SQLITE_OK) qCWarning(lcStore) << "close failed:" << rc;
    s.db = nullptr;
    s.depth = 0;
    s.path.clear();
    s.nativePath.clear();
    setStoreName(QByteArray());
}

// Tightens the database and its journals to owner-only; false when one of
// them is a link or another user's, and the database must not be opened.
bool makeFilesPrivate(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (!Paths::makePrivate(path + QLatin1String(suffix))) return false;
    return true;
}

bool openLocked(Shared& s, const QString& path, SqlConnection::OpenMode mode) {
    if (path.isEmpty()) return false;  // a refused data folder
    const QByteArray native = QFile::encodeName(path);
    bool created = false;
    // What a failed first open made is taken away again: nothing is left
    // where the store could not be opened.
    const auto fail = [&] {
        setStoreName(QByteArray());
        if (created) Paths::removeEmptyFile(path);
        return false;
    };
    if (!checkOpens()) return false;
    if (mode == SqlConnection::OpenMode::Create) {
        // SQLite would make the file readable by everyone; it is made owner-only
        // first, and the log and index files SQLite adds take its mode.
        if (!Paths::createPrivateFile(path, &created)) return false;
    } else if (!QFileInfo::exists(path)) {
        return false;
    }
    if (!makeFilesPrivate(path)) return fail();
    setStoreName(native);
    if (const auto& hook = beforeOpen()) hook();
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(native.constData(), &db,
                        SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        qCDebug(lcStore) << "open failed:" << rc;
        sqlite3_close(db);
        return fail();
    }
    sqlite3_busy_timeout(db, SqlConnection::kBusyTimeoutMs);
    // A damaged file refuses these; the integrity check then tells.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    s.db = db;
    s.path = path;
    s.nativePath = native;
    s.stamp = stampOf(native);
    s.depth = 0;
    return true;
}

}  // namespace

SqlConnection::SqlConnection(OpenMode mode) {
    Shared& s = shared();
    // SQLite opens by name and refuses a link anywhere in it: the name it is
    // given is the one the data folder really lies at, checked against the
    // folder the app looked at, so what was checked is what is opened.
    const QString path = Paths::realPathInDocuments(QString::fromLatin1(StoreSchema::kDatabaseFileName));
    s.mutex.lock();
    ++s.holds;
    if (s.holds == 1 && s.db && (path != s.path || !(stampOf(s.nativePath) == s.stamp))) closeLocked(s);
    if (!s.db && !openLocked(s, path, mode)) return;
    db_ = s.db;
}

SqlConnection::~SqlConnection() {
    Shared& s = shared();
    while (depth_ > 0) rollback();
    --s.holds;
    s.mutex.unlock();
}

void SqlConnection::setBeforeOpenForTesting(std::function<void()> hook) {
    beforeOpen() = std::move(hook);
}

void SqlConnection::closeShared() {
    Shared& s = shared();
    QMutexLocker lock(&s.mutex);
    if (s.holds == 0) closeLocked(s);
}

bool SqlConnection::exec(const char* sql) {
    if (!db_) return false;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) qCDebug(lcStore) << "exec failed:" << rc;
    return rc == SQLITE_OK;
}

bool SqlConnection::begin() {
    if (!db_) return false;
    Shared& s = shared();
    const bool ok = s.depth == 0 ? exec("BEGIN IMMEDIATE")
                                 : exec(QByteArray("SAVEPOINT t" + QByteArray::number(s.depth)).constData());
    if (!ok) return false;
    ++s.depth;
    ++depth_;
    return true;
}

bool SqlConnection::commit() {
    if (!db_ || depth_ == 0) return false;
    Shared& s = shared();
    const bool outer = s.depth == 1;
    const bool ok =
        outer ? exec("COMMIT") : exec(QByteArray("RELEASE t" + QByteArray::number(s.depth - 1)).constData());
    if (!ok) {
        rollback();
        return false;
    }
    --s.depth;
    --depth_;
    return true;
}

void SqlConnection::rollback() {
    if (!db_ || depth_ == 0) return;
    Shared& s = shared();
    --s.depth;
    --depth_;
    // Once SQLite has rolled back on its own (an I/O error), ROLLBACK fails; that is fine.
    if (s.depth == 0) {
        if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        return;
    }
    const QByteArray name = "t" + QByteArray::number(s.depth);
    exec(QByteArray("ROLLBACK TO " + name).constData());
    exec(QByteArray("RELEASE " + name).constData());
}

SqlStatement::SqlStatement(SqlConnection& conn, const QByteArray& sql) {
    if (!conn.isOpen()) {
        failed_ = true;
        return;
    }
    const int rc = sqlite3_prepare_v2(conn.handle(), sql.constData(), int(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        qCDebug(lcStore) << "prepare failed:" << rc;
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failed_ = true;
        lastResult_ = rc;
    }
}

SqlStatement::~SqlStatement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

SqlStatement& SqlStatement::bind(int index, const QString& value) {
    if (!stmt_) return *this;
    // A lone surrogate has no UTF-8 form: it would be stored as U+FFFD and read
    // back as something else, so the write is refused.
    if (!value.isValidUtf16()) {
        bindFailed_ = true;
        return *this;
    }
    const QByteArray utf8 = value.toUtf8();
    if (sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        bindFailed_ = true;
    return *this;
}

SqlStatement& SqlStatement::bind(int index, qint64 value) {
    if (!stmt_) return *this;
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) bindFailed_ = true;
    return *this;
}

bool SqlStatement::run() {
    if (!stmt_ || bindFailed_) {
        failed_ = true;
        return false;
    }
    lastResult_ = sqlite3_step(stmt_);
    if (lastResult_ != SQLITE_DONE) {
        qCDebug(lcStore) << "step result" << lastResult_;
        failed_ = true;
        return false;
    }
    return true;
}

bool SqlStatement::next() {
    if (!stmt_ || bindFailed_ || failed_) {
        failed_ = true;
        return false;
    }
    lastResult_ = sqlite3_step(stmt_);
    if (lastResult_ == SQLITE_ROW) return true;
    if (lastResult_ != SQLITE_DONE) {
        qCDebug(lcStore) << "step result" << lastResult_;
        failed_ = true;
    }
    return false;
}

qint64 SqlStatement::columnInt(int column) const {
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

QString SqlStatement::columnText(int column) const {
    if (!stmt_) return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? QString::fromUtf8(text, bytes) : QString();
}

bool SqlStatement::columnIsNull(int column) const {
    return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

QByteArray sqlText(const char* pattern, std::initializer_list<const char*> names) {
    QString text = QString::fromLatin1(pattern);
    for (const char* name : names) text = text.arg(QLatin1String(name));
    return text.toUtf8();
}
