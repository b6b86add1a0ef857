#pragma once
// The demo bank's customer as the app keeps it once registered.
#include <gtest/gtest.h>

#include <QString>

#include "store/DataBaseEngine.h"
#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"

struct TestUser {
    QString mobile = QStringLiteral("9121234567");
    QString password = QStringLiteral("1234");
    QString exchangeKey = QStringLiteral("abcd1234efgh5678");
};

// The user record in memory as registration fills it, before anything is
// stored: the exchange key still as typed.
inline void fillTestUser(const TestUser& user = {}) {
    UserInfoDTO::setUserPass(user.password);
    UserInfoDTO::setmobileNo(user.mobile);
    UserInfoDTO::setDesKey(user.exchangeKey);
    UserInfoDTO::setServerTransferType(QStringLiteral("GPRS"));
    UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
    UserInfoDTO::setUserLock(QStringLiteral("false"));
}

// Registered and not yet activated: the record stored in the created
// database and the working key derived from the exchange key, which carries
// the requests. A record that cannot be stored is a fatal test failure.
inline void registerTestUser(const TestUser& user = {}) {
    fillTestUser(user);
    ASSERT_TRUE(DataBaseEngine::setUserInfoSec());
    UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(user.exchangeKey));
}
