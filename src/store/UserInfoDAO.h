#pragma once
#include <QString>

// What the screens call to load and store the user record (UserInfoDTO).
class UserInfoDAO {
public:
    static bool getUserInfoSec();
    static bool setUserInfoSec();
    static bool delUserInfo();
    // Registration: the old record removed and the new one stored in one
    // transaction, so a failed store keeps the old record.
    static bool replaceUserInfoSec();
    static bool saveVerificationCode();
    static int changeUserPass(const QString& newPassword);  // 1 when updated, else 0
    static QString getDesKey();                             // "" when absent
    static bool setUserLock(const QString& lock);
    static bool changeDesKey(const QString& newRawKey);
    static void changeTransferType(const QString& key, const QString& value);
};
