/*
 * Runs the shared row steps as prepared statements on a connection the caller holds, with table
 * and column names from StoreSchema and every value bound as a parameter. _0 values of non-plain
 * keys, card numbers and account numbers go through Manipulation::manipulationIn before they are
 * written, and _0 values through manipulationOut when read. Loan numbers are stored as given. No
 * function here opens its own transaction except insertKeyRow, when it replaces a user-record key.
 */
#include "store/StoreRows.h"

#include "store/Manipulation.h"
#include "store/StoreSchema.h"

using namespace StoreSchema;

namespace StoreRows {

namespace {
constexpr int kKeyMobileNo = 227;
constexpr int kKeyVerifyStatus = 229;
constexpr int kKeyLock = 233;
// deleteKeyRows(0) removes every key below this one, so rows with key 222 and above survive it.
constexpr int kFirstUserRecordKey = 222;
// Keys 223 to 233 keep one row each. 233 is also kKeyLock, so the lock value is stored plain and
// replaced.
constexpr int kUserRecordKeysFrom = 223;
constexpr int kUserRecordKeysTo = 233;

// Only appends. Earlier rows of the same key stay, and readKeyRow takes the newest of them.
bool insertRow(SqlConnection& conn, int key, const QString& stored) {
    SqlStatement st(
        conn, sqlText("INSERT INTO %1 (%2,%3) VALUES (?1,?2)", {kTableAccountsNumber, kColKey, kColValue}));
    st.bind(1, key).bind(2, stored);
    return st.run();
}
}  // namespace

bool isPlainKey(int key) {
    return key == kKeyMobileNo || key == kKeyVerifyStatus || key == kKeyLock;
}

bool insertKeyRow(SqlConnection& conn, int key, const QString& value) {
    QString stored = value;
    // For example, key 227 is stored as given. Key 3 goes through manipulationIn and is appended
    // beside older key-3 rows. Key 224 goes through it and replaces all rows of 224.
    if (!isPlainKey(key)) {
        const std::optional<QString> encrypted = Manipulation::manipulationIn(value);
        // A value that manipulationIn refuses writes nothing and fails the call.
        if (!encrypted) return false;
        stored = *encrypted;
    }
    if (key < kUserRecordKeysFrom || key > kUserRecordKeysTo) return insertRow(conn, key, stored);
    // A user-record value has one row: the new one replaces the old ones (and
    // any duplicates an older version left) in one transaction.
    SqlTransaction txn(conn);
    // The && chain stops at the first failure. txn's destructor then rolls back, and the old rows
    // stay.
    return txn.isActive() && deleteKeyRows(conn, key) && insertRow(conn, key, stored) && txn.commit();
}

bool deleteKeyRows(SqlConnection& conn, int key) {
    if (key == 0) {
        // Clears the account rows, such as keys 1 to 5, and keeps the user record.
        SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 < ?1", {kTableAccountsNumber, kColKey}));
        st.bind(1, kFirstUserRecordKey);
        return st.run();
    }
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1", {kTableAccountsNumber, kColKey}));
    st.bind(1, key);
    return st.run();
}

std::optional<std::optional<QString>> readKeyRow(SqlConnection& conn, int key) {
    // rowid DESC picks the newest row when appends left several rows for one key.
    SqlStatement st(conn, sqlText("SELECT %1 FROM %2 WHERE %3 = ?1 ORDER BY rowid DESC LIMIT 1",
                                  {kColValue, kTableAccountsNumber, kColKey}));
    st.bind(1, key);
    // No row and a failed step both give the outer no value.
    if (!st.next()) return std::nullopt;
    const QString value = st.columnText(0);
    if (isPlainKey(key)) return std::optional<QString>(value);
    // Gives the inner no value when manipulationOut refuses the stored text.
    return Manipulation::manipulationOut(value);
}

bool insertSecondaryAccount(SqlConnection& conn, const QString& cardNo, const QString& accountNo) {
    const std::optional<QString> card = Manipulation::manipulationIn(cardNo);
    const std::optional<QString> account = Manipulation::manipulationIn(accountNo);
    if (!card || !account) return false;
    SqlStatement st(conn, sqlText("INSERT INTO %1 (%2,%3) VALUES (?1,?2)",
                                  {kTableSecondaryAccounts, kColSecCard, kColSecAccount}));
    st.bind(1, *card).bind(2, *account);
    return st.run();
}

bool deleteSecondaryAccounts(SqlConnection& conn, const QString& cardNo) {
    const std::optional<QString> card = Manipulation::manipulationIn(cardNo);
    if (!card) return false;
    // This matches a stored row only when manipulationIn gives the same text for the same card as
    // it gave at insert.
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1", {kTableSecondaryAccounts, kColSecCard}));
    st.bind(1, *card);
    return st.run();
}

bool insertLoan(SqlConnection& conn, int type, const QString& number) {
    SqlStatement st(
        conn, sqlText("INSERT INTO %1 (%2,%3) VALUES (?1,?2)", {kTableLoans, kColLoanKind, kColLoanNumber}));
    // The number is bound as given, and loanExists compares against it unchanged.
    st.bind(1, type).bind(2, number);
    return st.run();
}

bool deleteLoans(SqlConnection& conn, int type) {
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1", {kTableLoans, kColLoanKind}));
    st.bind(1, type);
    return st.run();
}

std::optional<bool> loanExists(SqlConnection& conn, const QString& number) {
    SqlStatement st(conn, sqlText("SELECT 1 FROM %1 WHERE %2 = ?1 LIMIT 1", {kTableLoans, kColLoanNumber}));
    st.bind(1, number);
    const bool found = st.next();
    // A false next() means either no row or a failure; failed() tells them apart.
    if (st.failed()) return std::nullopt;
    return found;
}

std::optional<int> countLoans(SqlConnection& conn, int type) {
    SqlStatement st(conn, sqlText("SELECT COUNT(*) FROM %1 WHERE %2 = ?1", {kTableLoans, kColLoanKind}));
    st.bind(1, type);
    // COUNT(*) always yields one row, so false here can only mean a failure.
    if (!st.next()) return std::nullopt;
    return int(st.columnInt(0));
}

std::optional<qint64> readInt(SqlConnection& conn, const QByteArray& sql) {
    SqlStatement st(conn, sql);
    if (!st.next()) return std::nullopt;
    return st.columnInt(0);
}

std::optional<qint64> parseCode(const QString& code) {
    // At most 18 digits: 999999999999999999 still fits in qint64, whose maximum has 19 digits.
    if (code.isEmpty() || code.size() > 18) return std::nullopt;
    // Only ASCII digits pass. "-1", " 12" and "12a" give no value, and "007" gives 7.
    for (QChar c : code)
        if (c < u'0' || c > u'9') return std::nullopt;
    return code.toLongLong();
}

}  // namespace StoreRows
