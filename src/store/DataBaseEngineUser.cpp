// The user record's key rows of _0.
#include <QMap>

#include "store/DataBaseEngine.h"
#include "store/Manipulation.h"
#include "store/SqlConnection.h"
#include "store/StoreRows.h"
#include "store/StoreSchema.h"
#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"

using namespace StoreSchema;

namespace {

// Keys of the user record's rows; storeUserRows writes six of them, while the verification code
// and lock rows are written by their own methods.
constexpr int kKeyPassword = 223;
constexpr int kKeyRawKey = 224;
constexpr int kKeyTransferType = 226;
constexpr int kKeyMobileNo = 227;
constexpr int kKeyVerificationCode = 228;
constexpr int kKeyVerifyStatus = 229;
constexpr int kKeyLock = 233;
// getUserInfoSec reads only rows whose key is greater than this, which every key above satisfies.
constexpr int kUserRecordKeysAbove = 221;

// The rows the record is written as, in the order they are written.
bool storeUserRows(SqlConnection& conn) {
    const std::optional<QString> mobileNo = UserInfoDTO::getmobileNo();
    // Without a mobile number nothing is written, since loading needs that row first.
    if (!mobileNo) return false;
    // An unset value is stored as an empty string rather than skipped; the first failed insert
    // stops the loop and the caller's transaction is never committed.
    const QPair<int, QString> rows[] = {
        {kKeyTransferType, UserInfoDTO::getServerTransferType()},
        {kKeyPassword, UserInfoDTO::getUserPass().value_or(QString())},
        {kKeyMobileNo, *mobileNo},
        {kKeyRawKey, UserInfoDTO::getDesKey().value_or(QString())},
        {kKeyVerifyStatus, UserInfoDTO::getVerifyStatus().value_or(QString())},
        {kKeyLock, UserInfoDTO::getUserLock().value_or(QString())},
    };
    for (const auto& row : rows)
        if (!StoreRows::insertKeyRow(conn, row.first, row.second)) return false;
    return true;
}

// The verification code (228) and the lock flag (233) outlive the record.
bool deleteUserRows(SqlConnection& conn) {
    // Each key's rows go in turn; a failure stops the loop and the caller never commits.
    for (int key : {kKeyTransferType, kKeyPassword, kKeyMobileNo, kKeyRawKey, kKeyVerifyStatus})
        if (!StoreRows::deleteKeyRows(conn, key)) return false;
    return true;
}

bool updateEncryptedRow(int key, const QString& value) {
    // The value is encrypted under the current mobile number's field key; with no usable mobile
    // number, a value of 1000 or more characters or a character above U+00FF, nothing is updated.
    const std::optional<QString> stored = Manipulation::manipulationIn(value);
    if (!stored) return false;
    // Its own connection and no transaction: every row with this key gets the new stored form.
    SqlConnection conn;
    SqlStatement st(
        conn, sqlText("UPDATE %1 SET %2 = ?1 WHERE %3 = ?2", {kTableAccountsNumber, kColValue, kColKey}));
    st.bind(1, *stored).bind(2, key);
    return st.run();
}

}  // namespace

bool DataBaseEngine::getUserInfoSec() {
    SqlConnection conn;
    if (!conn.isOpen()) return false;
    // The mobile number comes first: every other value is decrypted with a key made from it.
    const auto mobileNo = StoreRows::readKeyRow(conn, kKeyMobileNo);
    // A failed read (outer optional) or a missing row (inner) aborts before the DTO is touched.
    if (!mobileNo || !*mobileNo) return false;
    // Must be set before the query loop, because manipulationOut takes its key from UserInfoDTO's
    // mobile number.
    UserInfoDTO::setmobileNo(**mobileNo);

    QMap<int, std::optional<QString>> values;  // the row read last for a key wins
    {
        SqlStatement st(conn, sqlText("SELECT %1, %2 FROM %3 WHERE %2 > ?1 ORDER BY rowid",
                                      {kColValue, kColKey, kTableAccountsNumber}));
        st.bind(1, kUserRecordKeysAbove);
        while (st.next()) {
            const int key = int(st.columnInt(1));
            const QString value = st.columnText(0);
            // Keys that isPlainKey marks are kept as stored; others are decrypted, and a row that
            // does not decrypt is kept as no value, which the setters below then receive.
            values[key] = StoreRows::isPlainKey(key) ? std::optional<QString>(value)
                                                     : Manipulation::manipulationOut(value);
        }
        // A stepping error returns false with only the mobile number set in the DTO.
        if (st.failed()) return false;
    }
    // QMap iterates in ascending key order, so setters run in key order whatever the row order;
    // keys without a case, such as the mobile number, are ignored.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const std::optional<QString>& value = it.value();
        switch (it.key()) {
            case kKeyPassword:
                UserInfoDTO::setUserPass(value);
                break;
            case kKeyRawKey:
                UserInfoDTO::setRawKey(value);
                // Raw and derived keys move together: no value clears both.
                UserInfoDTO::setDesKey(value ? std::optional<QString>(CryptoGraphy::GetDESedeKey(*value))
                                             : std::nullopt);
                break;
            case kKeyTransferType:
                UserInfoDTO::setServerTransferType(value);
                break;
            case kKeyVerificationCode:
                UserInfoDTO::setVerificationCode(value);
                break;
            case kKeyVerifyStatus:
                UserInfoDTO::setVerifyStatus(value);
                break;
            case kKeyLock:
                UserInfoDTO::setUserLock(value);
                break;
            default:
                break;
        }
    }
    // True when at least one row above the threshold was read.
    return !values.isEmpty();
}

bool DataBaseEngine::setUserInfoSec() {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // Rows are added without removing older ones; replaceUserInfoSec deletes first, and loading
    // keeps the last row per key.
    return txn.isActive() && storeUserRows(conn) && txn.commit();
}

bool DataBaseEngine::delUserInfo() {
    SqlConnection conn;
    SqlTransaction txn(conn);
    return txn.isActive() && deleteUserRows(conn) && txn.commit();
}

bool DataBaseEngine::replaceUserInfoSec() {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // Delete and store share one transaction; commit runs only if both succeed.
    return txn.isActive() && deleteUserRows(conn) && storeUserRows(conn) && txn.commit();
}

bool DataBaseEngine::setUserVerificationCode() {
    const std::optional<QString> code = UserInfoDTO::getVerificationCode();
    if (!code) return false;
    SqlConnection conn;
    // Inserts outside a transaction without deleting earlier code rows; loading keeps the one with
    // the highest rowid.
    return StoreRows::insertKeyRow(conn, kKeyVerificationCode, *code);
}

bool DataBaseEngine::changeUserPass(const QString& newPassword) {
    if (!updateEncryptedRow(kKeyPassword, newPassword)) return false;
    // The DTO changes only after the stored row was updated, so on failure it keeps the old
    // password.
    UserInfoDTO::setUserPass(newPassword);
    return true;
}

bool DataBaseEngine::changeDesKey(const QString& newRawKey) {
    if (!updateEncryptedRow(kKeyRawKey, newRawKey)) return false;
    // The working key follows the key as typed; the raw key itself is refreshed by the next load.
    UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(newRawKey));
    return true;
}

QString DataBaseEngine::getDesKey() {
    SqlConnection conn;
    // Sets the DTO's mobile number as a side effect; any failed read or missing row gives an empty
    // string.
    const auto mobileNo = StoreRows::readKeyRow(conn, kKeyMobileNo);
    if (!mobileNo || !*mobileNo) return QString();
    UserInfoDTO::setmobileNo(**mobileNo);
    const auto rawKey = StoreRows::readKeyRow(conn, kKeyRawKey);
    if (!rawKey || !*rawKey) return QString();
    return **rawKey;
}

bool DataBaseEngine::setUserLock(const QString& lock) {
    SqlConnection conn;
    SqlTransaction txn(conn);
    // Old lock rows are removed and the new one added in one transaction, leaving a single lock
    // row once committed.
    return txn.isActive() && StoreRows::deleteKeyRows(conn, kKeyLock) &&
           StoreRows::insertKeyRow(conn, kKeyLock, lock) && txn.commit();
}
