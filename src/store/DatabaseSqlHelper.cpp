/*
 * Checks whether the database file exists and whether SQLite finds it sound, then either migrates
 * it or creates every table, and finally creates and seeds the bank and chequebook-type tables.
 * createDatabase drives the flow: it calls databaseExist and isDatabaseCorrupted, runs the schema
 * SQL from StoreSchema, and hands seeding to createSeedTable, which pairs a table's create
 * statement with a DataBaseEngine insert function. Each step opens its own SqlConnection, and
 * failures reach the user through an Error alert rather than a return value.
 */
#include "store/DatabaseSqlHelper.h"

#include <sqlite3.h>

#include <QFileInfo>

#include "platform/core/AlertPresenter.h"
#include "store/DataBaseEngine.h"
#include "store/SqlConnection.h"
#include "store/StoreLog.h"
#include "store/StoreSchema.h"
#include "store/UserInfoDTO.h"

namespace {

void showError(const char* message) {
    // Every database error shown here goes through this one plain alert with an Ok button.
    AlertPresenter::show({AlertRequest::Kind::Plain, QStringLiteral("Error"), QString::fromLatin1(message),
                          QStringLiteral("Ok")});
}

// Creates a seed table when missing and seeds it.
void createSeedTable(const StoreSchema::TableCreate& create, bool (*seed)()) {
    SqlConnection conn;
    if (!conn.isOpen()) return;
    if (!conn.exec(create.sql)) {
        showError(create.failureText);
        return;
    }
    // The seed function's result is ignored, and it runs whenever the create statement succeeds,
    // so it is called again on each createDatabase.
    seed();
}

bool isDamaged(int rc) {
    // Extended result codes keep the primary code in the low byte, e.g. SQLITE_CORRUPT_VTAB masks
    // to SQLITE_CORRUPT, so both forms count as damage.
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

bool DatabaseSqlHelper::databaseExist() {
    return QFileInfo::exists(databasePath());
}

QString DatabaseSqlHelper::databasePath() {
    return DataBaseEngine::databasePath();
}

bool DatabaseSqlHelper::isDatabaseCorrupted() {
    // Read-write (never creating) so that a journal left by a crash is rolled back first.
    SqlConnection conn(SqlConnection::OpenMode::ReadWrite);
    // A file that cannot be opened this way is reported as not corrupted.
    if (!conn.isOpen()) return false;
    SqlStatement st(conn, QByteArrayLiteral("PRAGMA integrity_check;"));
    // A failed prepare is judged by its own result code.
    if (!st.isPrepared()) return isDamaged(st.lastResult());
    const bool row = st.next();
    qCDebug(lcStore) << "SQL integrity_check result is" << st.lastResult();
    if (row) {
        const QString answer = st.columnText(0).toLower().trimmed();
        if (answer == QLatin1String("ok")) return false;
        qCWarning(lcStore) << "ATTENTION: integrity_check response" << answer;
        return true;
    }
    // The no-row cases are only logged; the verdict still comes from isDamaged below.
    switch (st.lastResult() & 0xFF) {
        case SQLITE_BUSY:
            qCDebug(lcStore) << "Result is simple BUSY of the sqllite3 on isDatabaseCorrupted";
            break;
        case SQLITE_MISUSE:
            qCDebug(lcStore) << "Bad utilization of the sqllite3 on isDatabaseCorrupted";
            break;
        case SQLITE_DONE:
            qCDebug(lcStore) << "Result is simple DONE of the sqllite3 on isDatabaseCorrupted";
            break;
        default:
            break;
    }
    return isDamaged(st.lastResult());
}

void DatabaseSqlHelper::createDatabase() {
    if (databaseExist() && !isDatabaseCorrupted()) {
        // Migration of a sound file: favourites gained their kind column, and
        // the bank and chequebook-type tables came after the first release.
        if (UserInfoDTO::getVerificationCode()) {
            // The kind column is only added when the DTO holds a verification code.
            SqlConnection conn;
            // Fails quietly once the column exists.
            if (conn.isOpen()) conn.exec(StoreSchema::kAddFavoriteKindColumn);
        }
        bankCreate();
        chequeBookTypeCreate();
        return;
    }
    {
        // Create mode may make a new file; the block closes this connection before the seed tables
        // open their own, and a failing table statement is reported while the loop goes on with
        // the next.
        SqlConnection conn(SqlConnection::OpenMode::Create);
        if (!conn.isOpen()) {
            showError("Failed to open/create database");
            return;
        }
        for (const StoreSchema::TableCreate& create : StoreSchema::kCreateTables)
            if (!conn.exec(create.sql)) showError(create.failureText);
    }
    bankCreate();
    chequeBookTypeCreate();
}

void DatabaseSqlHelper::bankCreate() {
    createSeedTable(StoreSchema::kCreateBankTable, &DataBaseEngine::insertBanks);
}

void DatabaseSqlHelper::chequeBookTypeCreate() {
    createSeedTable(StoreSchema::kCreateChequeBookTypeTable, &DataBaseEngine::insertchequeBookTypes);
}
