#include "store/SqlConnection.h"

#include <sqlite3.h>

#include "platform/core/Paths.h"
#include "store/StoreLog.h"
#include "store/StoreSchema.h"

SqlConnection::SqlConnection(OpenMode mode)
    : SqlConnection(Paths::pathInDocuments(QString::fromLatin1(StoreSchema::kDatabaseFileName)), mode) {}

SqlConnection::SqlConnection(const QString& path, OpenMode mode) {
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
        case OpenMode::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE;
            break;
        case OpenMode::Create:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case OpenMode::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        qCDebug(lcStore) << "open failed:" << rc;
        sqlite3_close(db);
        return;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
}

SqlConnection::~SqlConnection() {
    if (!db_) return;
    if (inTransaction_) rollback();
    const int rc = sqlite3_close(db_);
    if (rc != SQLITE_OK) qCWarning(lcStore) << "close failed:" << rc;
}

bool SqlConnection::exec(const char* sql) {
    if (!db_) return false;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) qCDebug(lcStore) << "exec failed:" << rc;
    return rc == SQLITE_OK;
}

bool SqlConnection::begin() {
    if (!db_ || inTransaction_) return false;
    inTransaction_ = exec("BEGIN IMMEDIATE");
    return inTransaction_;
}

bool SqlConnection::commit() {
    if (!db_ || !inTransaction_) return false;
    if (!exec("COMMIT")) {
        rollback();
        return false;
    }
    inTransaction_ = false;
    return true;
}

void SqlConnection::rollback() {
    if (!db_ || !inTransaction_) return;
    inTransaction_ = false;
    // Once SQLite has rolled back on its own (an I/O error), ROLLBACK fails; that is fine.
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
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
