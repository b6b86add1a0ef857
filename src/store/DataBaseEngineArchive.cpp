// The reply archive, table _1: at most the 40 newest replies.
#include "store/DataBaseEngine.h"
#include "store/Manipulation.h"
#include "store/SqlConnection.h"
#include "store/StoreLog.h"
#include "store/StoreRows.h"
#include "store/StoreSchema.h"

using namespace StoreSchema;

// The account number and the payload are both stored in manipulationIn form. If either one cannot
// be transformed, nothing is written.
bool DataBaseEngine::archiveInsert(const CommonResponseDTO& response) {
    const std::optional<QString> accountNumber = Manipulation::manipulationIn(response.accountNumber);
    const std::optional<QString> nextSegment = Manipulation::manipulationIn(response.nextSegment);
    if (!accountNumber || !nextSegment) return false;

    SqlConnection conn;
    SqlTransaction txn(conn);
    // Trim and insert share one transaction, and nothing is committed unless both succeed.
    if (!txn.isActive()) return false;
    // Make room first, whatever the table holds (a file may hold more than the cap).
    SqlStatement trim(conn,
                      sqlText("DELETE FROM %1 WHERE %2 NOT IN (SELECT %2 FROM %1 ORDER BY %2 DESC LIMIT ?1)",
                              {kTableArchive, kColArchiveId}));
    // Keeps the 39 highest ids so the new row makes at most 40. For example, with 45 rows (ids 1
    // to 45), ids 1 to 6 are deleted and the insert brings the count to 40.
    trim.bind(1, kArchiveCapacity - 1);
    if (!trim.run()) return false;

    SqlStatement insert(
        conn, sqlText("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                      {kTableArchive, kColAccountNumber, kColAccountType, kColCommand, kColReadFlag,
                       kColNextSegment, kColReceiveDate, kColReceiveTime}));
    // Every new reply starts unread (flag 0). Date and time are stored as given, without
    // transformation.
    insert.bind(1, *accountNumber)
        .bind(2, response.accountType)
        .bind(3, response.commandType)
        .bind(4, 0)
        .bind(5, *nextSegment)
        .bind(6, response.receiveDate)
        .bind(7, response.receiveTime);
    const bool inserted = insert.run();
    qCDebug(lcStore) << "archive insert step result" << insert.lastResult();
    return inserted && txn.commit();
}

CommonResponseDTO DataBaseEngine::archiveRead(int id) {
    CommonResponseDTO response;
    SqlConnection conn;
    SqlStatement st(conn,
                    sqlText("SELECT %1, %2, %3, %4, %5, %6, %7 FROM %8 WHERE %9 = ?1",
                            {kColAccountNumber, kColAccountType, kColCommand, kColReadFlag, kColNextSegment,
                             kColReceiveDate, kColReceiveTime, kTableArchive, kColArchiveId}));
    st.bind(1, id);
    // When no row matches, every field keeps its default, commandType 0 included.
    if (!st.next()) return response;
    // A value that does not decrypt stays empty rather than garbage.
    response.accountNumber = Manipulation::manipulationOut(st.columnText(0)).value_or(QString());
    response.accountType = int(st.columnInt(1));
    response.commandType = int(st.columnInt(2));
    response.isRead = int(st.columnInt(3));
    response.nextSegment = Manipulation::manipulationOut(st.columnText(4)).value_or(QString());
    response.receiveDate = st.columnText(5);
    response.receiveTime = st.columnText(6);
    return response;
}

// The lowest id counts as the oldest, as in the trim in archiveInsert.
bool DataBaseEngine::archiveDelete() {
    SqlConnection conn;
    SqlStatement st(
        conn, sqlText("DELETE FROM %1 WHERE %2 = (SELECT MIN(%2) FROM %1)", {kTableArchive, kColArchiveId}));
    return st.run();
}

// Deleting an id that is not present changes nothing; the answer is whatever run reports.
bool DataBaseEngine::archiveRemove(int id) {
    SqlConnection conn;
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1", {kTableArchive, kColArchiveId}));
    st.bind(1, id);
    return st.run();
}

bool DataBaseEngine::archiveDeleteAll() {
    SqlConnection conn;
    SqlStatement st(conn, sqlText("DELETE FROM %1", {kTableArchive}));
    return st.run();
}

bool DataBaseEngine::archiveSetRead(int id) {
    SqlConnection conn;
    SqlStatement st(
        conn, sqlText("UPDATE %1 SET %2 = 1 WHERE %3 = ?1", {kTableArchive, kColReadFlag, kColArchiveId}));
    st.bind(1, id);
    return st.run();
}

// Highest id first. Each value becomes decimal text, with the read flag as "0" or "1".
QList<QStringList> DataBaseEngine::getArchiverCMDs() {
    QList<QStringList> rows;
    SqlConnection conn;
    SqlStatement st(conn, sqlText("SELECT %1, %2, %3 FROM %4 ORDER BY %3 DESC",
                                  {kColCommand, kColReadFlag, kColArchiveId, kTableArchive}));
    while (st.next())
        rows.append({QString::number(st.columnInt(0)), QString::number(st.columnInt(1)),
                     QString::number(st.columnInt(2))});
    // A read that fails partway answers an empty list rather than a partial one.
    if (st.failed()) rows.clear();
    return rows;
}

int DataBaseEngine::getArchiveCountID() {
    SqlConnection conn;
    // An unreadable count answers 0, the same as an empty table.
    return int(StoreRows::readInt(conn, sqlText("SELECT COUNT(*) FROM %1", {kTableArchive})).value_or(0));
}

int DataBaseEngine::getArchiveMaxID() {
    SqlConnection conn;
    // Answers 0 when readInt yields no value, so that case cannot be told apart from a real id of
    // 0.
    return int(StoreRows::readInt(conn, sqlText("SELECT MAX(%1) FROM %2", {kColArchiveId, kTableArchive}))
                   .value_or(0));
}

int DataBaseEngine::getArchiveMinID() {
    SqlConnection conn;
    return int(StoreRows::readInt(conn, sqlText("SELECT MIN(%1) FROM %2", {kColArchiveId, kTableArchive}))
                   .value_or(0));
}

int DataBaseEngine::getCMDByID(int id) {
    SqlConnection conn;
    SqlStatement st(conn,
                    sqlText("SELECT %1 FROM %2 WHERE %3 = ?1", {kColCommand, kTableArchive, kColArchiveId}));
    st.bind(1, id);
    // -1 when no row matches the id.
    return st.next() ? int(st.columnInt(0)) : -1;
}
