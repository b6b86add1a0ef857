#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

// A hold on the process's one connection to the database file "MB" of the
// data folder, for one store operation. The connection is opened on first
// use (write-ahead log, full sync: a commit that answered yes survives a power
// cut), kept open, and opened again when the data folder changes or the file
// is replaced or removed by someone else. A hold takes the store's
// lock, so one operation (and one transaction) runs at a time, whatever the
// thread; a thread may take a second hold inside its first. A lock held by
// another process is waited for rather than failing at once. Nothing is
// opened in a refused data folder, nor a database or journal file that is a
// link or another user's (see Paths), nor a file SQLite reached by name that
// is not the one in the folder checked (a folder on the way swapped since).
class SqlConnection {
public:
    enum class OpenMode {
        ReadWrite,  // the file must exist
        Create,     // creates the file (owner-only) when missing
    };

    static constexpr int kBusyTimeoutMs = 5000;

    explicit SqlConnection(OpenMode mode = OpenMode::ReadWrite);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }

    // Runs a statement without parameters (schema statements).
    bool exec(const char* sql);

    // A write transaction: takes the write lock at once. Inside a transaction
    // already begun on this connection, begins a nested one (a savepoint)
    // that commits or rolls back on its own.
    bool begin();
    bool commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }

    // Closes the process's connection (a new data folder, a test's reset).
    // Nothing happens while an operation holds it.
    static void closeShared();

    // For tests: runs between the data folder's checks and SQLite's open of
    // the file (a test moves folders there); an empty function for none.
    static void setBeforeOpenForTesting(std::function<void()> hook);

private:
    sqlite3* db_ = nullptr;
    int depth_ = 0;  // transactions this hold has begun and not ended
};

// Rolls back unless committed; the usual shape of a read-modify-write.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& conn) : conn_(conn), active_(conn.begin()) {}
    ~SqlTransaction() {
        if (active_) conn_.rollback();
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool isActive() const { return active_; }
    bool commit() {
        if (!active_) return false;
        active_ = false;
        return conn_.commit();
    }

private:
    SqlConnection& conn_;
    bool active_;
};

// One prepared statement with bound parameters. Values never go into the text.
class SqlStatement {
public:
    SqlStatement(SqlConnection& conn, const QByteArray& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isPrepared() const { return stmt_ != nullptr; }

    // Parameters are numbered from 1. A null QString is bound as the empty
    // text; a text with a lone surrogate is refused (run() then fails).
    SqlStatement& bind(int index, const QString& value);
    SqlStatement& bind(int index, qint64 value);
    SqlStatement& bind(int index, int value) { return bind(index, static_cast<qint64>(value)); }
    bool bindFailed() const { return bindFailed_; }

    // Runs a write; true when it completed.
    bool run();
    // Steps a read; true while a row is there. Check failed() afterwards.
    bool next();
    bool failed() const { return failed_; }
    int lastResult() const { return lastResult_; }

    qint64 columnInt(int column) const;
    QString columnText(int column) const;
    bool columnIsNull(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool bindFailed_ = false;
    bool failed_ = false;
    int lastResult_ = 0;
};

// Builds a statement's text from a pattern with %1, %2... filled with table and
// column names (constants only; values are always bound parameters).
QByteArray sqlText(const char* pattern, std::initializer_list<const char*> names);
