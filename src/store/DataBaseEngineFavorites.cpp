// Favourite destinations (_1111) and loan numbers (_111).
#include "store/DataBaseEngine.h"
#include "store/FavoritesAccountsDTO.h"
#include "store/SqlConnection.h"
#include "store/StoreLog.h"
#include "store/StoreRows.h"
#include "store/StoreSchema.h"
#include "util/InvocationContext.h"

using namespace StoreSchema;

namespace {

// Kind value of loan rows holding the user's favourite loans; getFavoritesFacilitiesSize,
// setFavoritesFacilities, setFavoritesFacilitiy and deleteFavoritesFacilities work on this kind
// only.
constexpr int kFavoriteLoans = 1;
// Kind value of the loan list that replaceFacilityList rewrites wholesale and deleteFacilityList
// clears.
constexpr int kBankLoans = 2;

// The number is bound first because the column list puts the number column before name and kind;
// the step result is logged whatever the outcome, and the caller gets run()'s answer.
bool insertFavorite(SqlConnection& conn, const QString& name, const QString& number, int type) {
    SqlStatement st(conn, sqlText("INSERT INTO %1 (%2,%3,%4) VALUES(?1,?2,?3)",
                                  {kTableFavorites, kColFavNumber, kColFavName, kColFavKind}));
    st.bind(1, number).bind(2, name).bind(3, type);
    const bool stored = st.run();
    qCDebug(lcStore) << "favourite insert step result" << st.lastResult();
    return stored;
}

// Removes every favourite row with this number; shared so replaceFavoriteAccount can run it inside
// its own transaction.
bool deleteFavorite(SqlConnection& conn, const QString& number) {
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1", {kTableFavorites, kColFavNumber}));
    st.bind(1, number);
    return st.run();
}

// Each row becomes a two-entry list [number, name]; if stepping stops on an error rather than at
// the end, the rows gathered so far are dropped, so a failed read and an empty table both give an
// empty list.
QList<QStringList> readFavorites(SqlStatement& st) {
    QList<QStringList> pairs;
    while (st.next()) pairs.append({st.columnText(0), st.columnText(1)});
    if (st.failed()) pairs.clear();
    return pairs;
}

// Adds a loan number unless it is empty or already stored under either kind.
// No value when reading or storing failed.
std::optional<bool> addLoanOnce(SqlConnection& conn, const QString& number, int type) {
    if (number.isEmpty()) return false;
    const std::optional<bool> exists = StoreRows::loanExists(conn, number);
    // A failed read is passed on as no value so transaction callers can tell it from the plain
    // false of an empty or already stored number.
    if (!exists) return std::nullopt;
    if (*exists) return false;
    if (!StoreRows::insertLoan(conn, type, number)) return std::nullopt;
    return true;
}

}  // namespace

// ---- Favourites ------------------------------------------------------------------------

bool DataBaseEngine::favoritesAccountsInsert(const QString& name, const QString& number, int type) {
    // Each engine call opens its own connection; this insert has no transaction and deletes
    // nothing first, unlike replaceFavoriteAccount.
    SqlConnection conn;
    return insertFavorite(conn, name, number, type);
}

bool DataBaseEngine::favoritesAccountsUpdate(const InvocationContext& context) {
    // dataAs gives no value when the context does not carry a FavoritesAccountsDTO, and the call
    // then returns false without opening the database.
    const std::optional<FavoritesAccountsDTO> favorite = context.dataAs<FavoritesAccountsDTO>();
    if (!favorite) return false;
    SqlConnection conn;
    // The row is found by number, so only name and kind can change here; a new number needs a
    // delete and insert.
    SqlStatement st(conn, sqlText("UPDATE %1 SET %2 = ?1 , %3 = ?2 WHERE %4 = ?3",
                                  {kTableFavorites, kColFavName, kColFavKind, kColFavNumber}));
    st.bind(1, favorite->name).bind(2, favorite->type).bind(3, favorite->number);
    return st.run();
}

bool DataBaseEngine::favoritesAccountsDelete(const QString& number) {
    SqlConnection conn;
    return deleteFavorite(conn, number);
}

QList<QStringList> DataBaseEngine::getFavoritesAccounts() {
    SqlConnection conn;
    SqlStatement st(
        conn, sqlText("SELECT %1,%2 FROM %3 ORDER BY rowid", {kColFavNumber, kColFavName, kTableFavorites}));
    return readFavorites(st);
}

QList<QStringList> DataBaseEngine::getFavoritesAccounts(int type) {
    SqlConnection conn;
    SqlStatement st(conn, sqlText("SELECT %1,%2 FROM %3 WHERE %4 = ?1 ORDER BY rowid",
                                  {kColFavNumber, kColFavName, kTableFavorites, kColFavKind}));
    st.bind(1, type);
    return readFavorites(st);
}

int DataBaseEngine::getFavoritesAccountsSize() {
    SqlConnection conn;
    // A failed count read gives 0, the same as an empty table.
    return int(StoreRows::readInt(conn, sqlText("SELECT COUNT(*) FROM %1", {kTableFavorites})).value_or(0));
}

int DataBaseEngine::getFavoritesAccountsSize(int type) {
    SqlConnection conn;
    SqlStatement st(conn, sqlText("SELECT COUNT(*) FROM %1 WHERE %2 = ?1", {kTableFavorites, kColFavKind}));
    st.bind(1, type);
    // Reads the single row COUNT(*) returns; when no row can be stepped the answer is 0.
    return st.next() ? int(st.columnInt(0)) : 0;
}

bool DataBaseEngine::setFavoriteAccount(const InvocationContext& context) {
    const std::optional<FavoritesAccountsDTO> favorite = context.dataAs<FavoritesAccountsDTO>();
    if (!favorite) return false;
    // Plain insert path; FavoritesAccountsDAO saves through replaceFavoriteAccount instead.
    return favoritesAccountsInsert(favorite->name, favorite->number, favorite->type);
}

bool DataBaseEngine::editFavoritesAccount(const InvocationContext& context) {
    return favoritesAccountsUpdate(context);
}

bool DataBaseEngine::deleteFavoritesAccounts(const QString& number) {
    return favoritesAccountsDelete(number);
}

bool DataBaseEngine::replaceFavoriteAccount(const InvocationContext& context) {
    const std::optional<FavoritesAccountsDTO> favorite = context.dataAs<FavoritesAccountsDTO>();
    if (!favorite) return false;
    SqlConnection conn;
    // Delete and insert share one connection and transaction; && stops at the first false, so
    // commit runs only when both steps succeeded.
    SqlTransaction txn(conn);
    return txn.isActive() && deleteFavorite(conn, favorite->number) &&
           insertFavorite(conn, favorite->name, favorite->number, favorite->type) && txn.commit();
}

// ---- Loan numbers ------------------------------------------------------------------------

bool DataBaseEngine::settingInsert(int type, const QString& number) {
    SqlConnection conn;
    // Writes without the existence check that addLoanOnce makes.
    return StoreRows::insertLoan(conn, type, number);
}

bool DataBaseEngine::settingDeleteType(int type) {
    SqlConnection conn;
    // Removes all loan rows of the given kind.
    return StoreRows::deleteLoans(conn, type);
}

bool DataBaseEngine::settingDelete(int id) {
    SqlConnection conn;
    // The row is chosen by id; settingUpdate below finds its row the same way.
    SqlStatement st(conn, sqlText("DELETE FROM %1 WHERE %2 = ?1", {kTableLoans, kColLoanId}));
    st.bind(1, id);
    return st.run();
}

bool DataBaseEngine::settingUpdate(int id, int type, const QString& number) {
    SqlConnection conn;
    SqlStatement st(conn, sqlText("UPDATE %1 SET %2 = ?1 , %3 = ?2 WHERE %4 = ?3",
                                  {kTableLoans, kColLoanNumber, kColLoanKind, kColLoanId}));
    st.bind(1, number).bind(2, type).bind(3, id);
    return st.run();
}

bool DataBaseEngine::getSettingByDesc(const QString& number) {
    SqlConnection conn;
    // A failed read counts as not stored.
    return StoreRows::loanExists(conn, number).value_or(false);
}

QStringList DataBaseEngine::getFavoritesFacilities(int type) {
    QStringList numbers;
    SqlConnection conn;
    // Rows with an empty number are left out and rows come in id order; on a stepping error the
    // list is emptied, as in readFavorites.
    SqlStatement st(conn, sqlText("SELECT %1 FROM %2 WHERE %3 = ?1 AND %1 != '' ORDER BY %4",
                                  {kColLoanNumber, kTableLoans, kColLoanKind, kColLoanId}));
    st.bind(1, type);
    while (st.next()) numbers.append(st.columnText(0));
    if (st.failed()) numbers.clear();
    return numbers;
}

int DataBaseEngine::getFavoritesFacilitiesSize() {
    SqlConnection conn;
    // Counts favourite loans only; a failed count reads as 0.
    return StoreRows::countLoans(conn, kFavoriteLoans).value_or(0);
}

bool DataBaseEngine::setFacilitiy(const QString& number, int type) {
    // An empty number is taken as done: true without opening the database.
    if (number.isEmpty()) return true;
    SqlConnection conn;
    SqlTransaction txn(conn);
    if (!txn.isActive()) return false;
    const std::optional<bool> added = addLoanOnce(conn, number, type);
    // added holds a value unless the lookup or insert failed, so a number already stored still
    // commits and returns true; only a failed read or insert gives false.
    return added && txn.commit();
}

bool DataBaseEngine::setFavoritesFacilities(const QStringList& numbers) {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // The old favourite list is removed inside the same transaction, so the new list takes effect
    // only with the final commit.
    if (!txn.isActive() || !StoreRows::deleteLoans(conn, kFavoriteLoans)) return false;
    for (const QString& number : numbers)
        if (!number.isEmpty() && !StoreRows::insertLoan(conn, kFavoriteLoans, number)) return false;
    return txn.commit();
}

bool DataBaseEngine::setFavoritesFacilitiy(const QString& number) {
    SqlConnection conn;
    SqlTransaction txn(conn);
    if (!txn.isActive()) return false;
    const std::optional<int> count = StoreRows::countLoans(conn, kFavoriteLoans);
    // A failed count and a full list both refuse before anything is looked up or inserted.
    if (!count || *count >= kMaxFavoriteFacilities) return false;
    // An empty or already stored number still commits and returns true, so true does not prove a
    // row was added.
    const std::optional<bool> added = addLoanOnce(conn, number, kFavoriteLoans);
    return added && txn.commit();
}

bool DataBaseEngine::deleteFavoritesFacilities() {
    return settingDeleteType(kFavoriteLoans);
}

bool DataBaseEngine::deleteFacilityList() {
    return settingDeleteType(kBankLoans);
}

bool DataBaseEngine::replaceFacilityList(const QStringList& numbers) {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // Old bank-list rows go first, then each number through addLoanOnce, all in one transaction.
    if (!txn.isActive() || !StoreRows::deleteLoans(conn, kBankLoans)) return false;
    for (const QString& number : numbers)
        if (!addLoanOnce(conn, number, kBankLoans)) return false;
    return txn.commit();
}
