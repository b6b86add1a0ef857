/*
 * Gives the screens static calls that forward to DataBaseEngine and return its result.
 * saveVerificationCode forwards to setUserVerificationCode, and changeUserPass turns its bool into
 * 1 or 0.
 */
#include "store/UserInfoDAO.h"

#include "store/DataBaseEngine.h"
#include "util/Utility.h"

bool UserInfoDAO::getUserInfoSec() {
    return DataBaseEngine::getUserInfoSec();
}
bool UserInfoDAO::setUserInfoSec() {
    return DataBaseEngine::setUserInfoSec();
}
bool UserInfoDAO::delUserInfo() {
    return DataBaseEngine::delUserInfo();
}
bool UserInfoDAO::replaceUserInfoSec() {
    return DataBaseEngine::replaceUserInfoSec();
}
bool UserInfoDAO::saveVerificationCode() {
    return DataBaseEngine::setUserVerificationCode();
}
int UserInfoDAO::changeUserPass(const QString& newPassword) {
    return DataBaseEngine::changeUserPass(newPassword) ? 1 : 0;
}
QString UserInfoDAO::getDesKey() {
    return DataBaseEngine::getDesKey();
}
bool UserInfoDAO::setUserLock(const QString& lock) {
    return DataBaseEngine::setUserLock(lock);
}
bool UserInfoDAO::changeDesKey(const QString& newRawKey) {
    return DataBaseEngine::changeDesKey(newRawKey);
}
// Writes to the user defaults through Utility, not to the database.
void UserInfoDAO::changeTransferType(const QString& key, const QString& value) {
    Utility::setUserDefaultValueByKey(key, value);
}
