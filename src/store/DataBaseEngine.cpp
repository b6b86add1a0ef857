/*
 * Implements DataBaseEngine's account, bank, secondary-account and chequebook statements. Each
 * call opens an SqlConnection for its own scope, builds SQL text from StoreSchema names with
 * sqlText, and binds values through SqlStatement. Account and secondary-account values pass
 * through Manipulation on the way in and out, and the readers drop values that do not come back
 * out. Multi-row replacements run inside an SqlTransaction and commit only after every row has
 * succeeded.
 */
#include "store/DataBaseEngine.h"

#include "platform/core/Bundle.h"
#include "platform/core/Paths.h"
#include "store/AccountListDTO.h"
#include "store/Manipulation.h"
#include "store/SeedTable.h"
#include "store/SqlConnection.h"
#include "store/StoreLog.h"
#include "store/StoreRows.h"
#include "store/StoreSchema.h"

using namespace StoreSchema;

namespace {
// Account types are the keys 1 to 5. The read query stops below 20, so user-record keys (223 and
// up) never reach the type check.
constexpr int kFirstAccountType = 1;
constexpr int kLastAccountType = 5;
constexpr int kAccountKeysBelow = 20;
}  // namespace

QString DataBaseEngine::databasePath() {
    return Paths::pathInDocuments(QString::fromLatin1(kDatabaseFileName));
}

void DataBaseEngine::closeDatabase() {
    SqlConnection::closeShared();
}

bool DataBaseEngine::insertBanks() {
    return SeedTable::seed(SeedTable::Kind::Banks,
                           Bundle::dataForResource(QStringLiteral("banks"), QStringLiteral("plist")));
}

bool DataBaseEngine::insertchequeBookTypes() {
    return SeedTable::seed(SeedTable::Kind::ChequeBookTypes,
                           Bundle::dataForResource(QStringLiteral("chequebook"), QStringLiteral("plist")));
}

// ---- Account rows -----------------------------------------------------------------

bool DataBaseEngine::accountInsert(int key, const QString& value) {
    SqlConnection conn;
    return StoreRows::insertKeyRow(conn, key, value);
}

bool DataBaseEngine::accountDelete(int key) {
    SqlConnection conn;
    return StoreRows::deleteKeyRows(conn, key);
}

// Collects decrypted numbers per type in row order, then sets all five lists in AccountListDTO,
// including the empty ones.
bool DataBaseEngine::accountRead() {
    QStringList lists[kLastAccountType + 1];
    {
        SqlConnection conn;
        SqlStatement st(conn, sqlText("SELECT %1,%2 FROM %3 WHERE %1 < ?1 ORDER BY rowid",
                                      {kColKey, kColValue, kTableAccountsNumber}));
        st.bind(1, kAccountKeysBelow);
        while (st.next()) {
            const int type = int(st.columnInt(0));
            // Keys outside 1 to 5, such as 0, are skipped so they never index past lists. A value
            // that does not decrypt is left out of its list.
            if (type < kFirstAccountType || type > kLastAccountType) continue;
            const std::optional<QString> number = Manipulation::manipulationOut(st.columnText(1));
            if (number) lists[type].append(*number);
        }
        // A failed read keeps the lists the screens hold.
        if (st.failed()) return true;
    }
    // Reached only after a clean read. Every type is set, so a type with no rows clears whatever
    // screens held before.
    AccountListDTO::setAccountZub(lists[1]);
    AccountListDTO::setAccountGharz(lists[2]);
    AccountListDTO::setAccountKotah(lists[4]);
    AccountListDTO::setAccountAccess(lists[5]);
    AccountListDTO::setAccountTavesh(lists[3]);
    // For example, one Tavesh row and nothing else makes lists[3] non-empty, so the answer is
    // false, meaning accounts exist.
    for (int type = kFirstAccountType; type <= kLastAccountType; ++type)
        if (!lists[type].isEmpty()) return false;
    return true;
}

bool DataBaseEngine::replaceAccounts(const QList<StoredAccount>& accounts) {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // Key 0 clears every account row first. The transaction must be active so that the delete and
    // the inserts land together.
    if (!txn.isActive() || !StoreRows::deleteKeyRows(conn, 0)) return false;
    for (const StoredAccount& account : accounts)
        if (!StoreRows::insertKeyRow(conn, account.accountType, account.accountNumber)) return false;
    return txn.commit();
}

// ---- Banks --------------------------------------------------------------------------

QString DataBaseEngine::getBankNameByCode(const QString& code) {
    // A code that does not parse answers "" without touching the database; otherwise the code is
    // bound as a number, just as setBankInfo stores it.
    const std::optional<qint64> value = StoreRows::parseCode(code);
    if (!value) return QString();
    SqlConnection conn;
    SqlStatement st(conn,
                    sqlText("SELECT %1 FROM %2 WHERE %3 = ?1", {kColBankName, kTableBank, kColBankCode}));
    st.bind(1, *value);
    return st.next() ? st.columnText(0) : QString();
}

bool DataBaseEngine::setBankInfo(const BankDTO& bank) {
    // An empty name, or a code that does not parse, is refused before a connection is taken.
    if (bank.bankName.isEmpty()) return false;
    const std::optional<qint64> code = StoreRows::parseCode(bank.bankCode);
    if (!code) return false;
    SqlConnection conn;
    SqlStatement st(
        conn, sqlText("INSERT INTO %1 (%2,%3) VALUES(?1,?2)", {kTableBank, kColBankCode, kColBankName}));
    st.bind(1, *code).bind(2, bank.bankName);
    const bool stored = st.run();
    qCDebug(lcStore) << "setBankInfo step result" << st.lastResult();
    return stored;
}

std::optional<bool> DataBaseEngine::isBankKnown(const QString& code) {
    const std::optional<qint64> value = StoreRows::parseCode(code);
    // A non-numeric code answers false rather than nullopt, because it cannot be in the table.
    if (!value) return false;
    SqlConnection conn;
    SqlStatement st(conn, sqlText("SELECT 1 FROM %1 WHERE %2 = ?1", {kTableBank, kColBankCode}));
    st.bind(1, *value);
    const bool found = st.next();
    // Checked after next, so an empty result (false) is told apart from a failed read (nullopt).
    if (st.failed()) return std::nullopt;
    return found;
}

// ---- A card's secondary accounts -----------------------------------------------------

bool DataBaseEngine::secondaryAccountInsert(const QString& cardNo, const QString& accountNo) {
    SqlConnection conn;
    return StoreRows::insertSecondaryAccount(conn, cardNo, accountNo);
}

bool DataBaseEngine::secondaryAccountDelete(const QString& cardNo) {
    SqlConnection conn;
    return StoreRows::deleteSecondaryAccounts(conn, cardNo);
}

bool DataBaseEngine::secondaryAccountDeleteByAccNoPan(const QString& cardNo, const QString& accNo) {
    // Both values go through manipulationIn, the form the table stores, so the WHERE compares like
    // with like. If either one fails, nothing is deleted.
    const std::optional<QString> card = Manipulation::manipulationIn(cardNo);
    const std::optional<QString> account = Manipulation::manipulationIn(accNo);
    if (!card || !account) return false;
    SqlConnection conn;
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1 AND %3 = ?2",
                                  {kTableSecondaryAccounts, kColSecCard, kColSecAccount}));
    st.bind(1, *card).bind(2, *account);
    return st.run();
}

QStringList DataBaseEngine::secondaryAccountFetch(const QString& cardNo) {
    QStringList accounts;
    const std::optional<QString> card = Manipulation::manipulationIn(cardNo);
    if (!card) return accounts;
    SqlConnection conn;
    SqlStatement st(conn, sqlText("SELECT %1 FROM %2 WHERE %3 = ?1 ORDER BY %4",
                                  {kColSecAccount, kTableSecondaryAccounts, kColSecCard, kColSecId}));
    st.bind(1, *card);
    // Rows come in id order. A value that does not decrypt is skipped, so the list can be shorter
    // than getSecondaryAccountSize.
    while (st.next()) {
        const std::optional<QString> account = Manipulation::manipulationOut(st.columnText(0));
        if (account) accounts.append(*account);
    }
    return accounts;
}

int DataBaseEngine::getSecondaryAccountSize(const QString& cardNo) {
    const std::optional<QString> card = Manipulation::manipulationIn(cardNo);
    if (!card) return 0;
    SqlConnection conn;
    SqlStatement st(conn,
                    sqlText("SELECT COUNT(*) FROM %1 WHERE %2 = ?1", {kTableSecondaryAccounts, kColSecCard}));
    st.bind(1, *card);
    // Also 0 when the card cannot be transformed or the count cannot be read.
    return st.next() ? int(st.columnInt(0)) : 0;
}

bool DataBaseEngine::replaceSecondaryAccounts(const QString& cardNo, const QStringList& accountNos) {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // The card's old rows are deleted inside the transaction, so an empty accountNos leaves the
    // card with no rows once committed.
    if (!txn.isActive() || !StoreRows::deleteSecondaryAccounts(conn, cardNo)) return false;
    for (const QString& accountNo : accountNos)
        if (!StoreRows::insertSecondaryAccount(conn, cardNo, accountNo)) return false;
    return txn.commit();
}

// ---- Chequebook types ----------------------------------------------------------------

QString DataBaseEngine::getChequeBookNameByCode(int code) {
    SqlConnection conn;
    SqlStatement st(conn, sqlText("SELECT %1 FROM %2 WHERE %3 = ?1",
                                  {kColChequeBookDesc, kTableChequeBookTypes, kColChequeBookCode}));
    // An unknown code answers an empty string.
    st.bind(1, code);
    return st.next() ? st.columnText(0) : QString();
}
