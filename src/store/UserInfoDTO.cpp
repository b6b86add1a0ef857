/*
 * Holds one process-wide user record in a static struct guarded by a mutex. Each getter returns a
 * copy of one field under the lock, and each setter replaces one field. Two separate calls are not
 * read or written together atomically, so a record assembled field by field may mix values from
 * different writes. clear() resets the whole record at once.
 */
#include "store/UserInfoDTO.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Each field is std::nullopt until set, and a setter may reset it to nullopt again.
struct UserRecord {
    std::optional<QString> password;
    std::optional<QString> lock;
    std::optional<QString> desKey;
    std::optional<QString> mobileNo;
    std::optional<QString> transferType;
    std::optional<QString> verificationCode;
    std::optional<QString> rawKey;
    std::optional<QString> verifyStatus;
};

QMutex gMutex;
UserRecord gRecord;

// The pointer to a member lets this one function serve every field under the same lock.
std::optional<QString> get(std::optional<QString> UserRecord::*field) {
    QMutexLocker lock(&gMutex);
    return gRecord.*field;
}

void set(std::optional<QString> UserRecord::*field, const std::optional<QString>& value) {
    QMutexLocker lock(&gMutex);
    gRecord.*field = value;
}

}  // namespace

std::optional<QString> UserInfoDTO::getUserPass() {
    return get(&UserRecord::password);
}
void UserInfoDTO::setUserPass(const std::optional<QString>& value) {
    set(&UserRecord::password, value);
}

std::optional<QString> UserInfoDTO::getUserLock() {
    return get(&UserRecord::lock);
}
void UserInfoDTO::setUserLock(const std::optional<QString>& value) {
    set(&UserRecord::lock, value);
}

std::optional<QString> UserInfoDTO::getDesKey() {
    return get(&UserRecord::desKey);
}
// The key is stored lowercased, so "AB12" reads back as "ab12". nullopt is kept as nullopt.
void UserInfoDTO::setDesKey(const std::optional<QString>& value) {
    set(&UserRecord::desKey, value ? std::optional<QString>(value->toLower()) : std::nullopt);
}

std::optional<QString> UserInfoDTO::getmobileNo() {
    return get(&UserRecord::mobileNo);
}
void UserInfoDTO::setmobileNo(const std::optional<QString>& value) {
    set(&UserRecord::mobileNo, value);
}

QString UserInfoDTO::getServerTransferType() {
    return QStringLiteral("GPRS");
}
void UserInfoDTO::setServerTransferType(const std::optional<QString>& value) {
    set(&UserRecord::transferType, value);
}

std::optional<QString> UserInfoDTO::getVerificationCode() {
    return get(&UserRecord::verificationCode);
}
void UserInfoDTO::setVerificationCode(const std::optional<QString>& value) {
    set(&UserRecord::verificationCode, value);
}

std::optional<QString> UserInfoDTO::getRawKey() {
    return get(&UserRecord::rawKey);
}
void UserInfoDTO::setRawKey(const std::optional<QString>& value) {
    set(&UserRecord::rawKey, value);
}

std::optional<QString> UserInfoDTO::getVerifyStatus() {
    return get(&UserRecord::verifyStatus);
}
void UserInfoDTO::setVerifyStatus(const std::optional<QString>& value) {
    set(&UserRecord::verifyStatus, value);
}

// Resets every field to nullopt under a single lock, so no reader sees a half-cleared record.
void UserInfoDTO::clear() {
    QMutexLocker lock(&gMutex);
    gRecord = UserRecord{};
}
