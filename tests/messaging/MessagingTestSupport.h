#pragma once
// Shared set-up of the messaging tests: a fresh data folder with a created
// database, the launch state of every class-level value, and (for the gateway
// tests) a demo bank on loopback that the client trusts through its CA file.
#include <gtest/gtest.h>

#include <QList>
#include <QStringList>
#include <memory>

#include "demo-bank/DemoBank.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"
#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/DemoBankStarter.h"
#include "support/TempDataDir.h"
#include "support/TestUser.h"
#include "util/CryptoGraphy.h"

class MessagingTest : public ::testing::Test {
protected:
    static constexpr const char* kMobile = "9121234567";
    static constexpr const char* kPassword = "1234";

    void SetUp() override {
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
    }
    void TearDown() override { resetAppState(); }

    static int archiveCount() { return DataBaseEngine::getArchiveCountID(); }
    // The newest archived reply.
    static CommonResponseDTO newestReply() {
        return DataBaseEngine::archiveRead(DataBaseEngine::getArchiveMaxID());
    }
    static std::optional<QString> unreadMarker() {
        return UserDefaults::stringForKey(QStringLiteral("MESSAGE"));
    }

    TempDataDir dir_;
};

// A demo bank per test, with the client pointed at it.
class GatewayTest : public MessagingTest {
protected:
    void SetUp() override {
        MessagingTest::SetUp();
        bank_ = startDemoBank(dir_.file(QStringLiteral("bank-ca.pem")));
        ASSERT_NE(bank_, nullptr);
    }
    void TearDown() override {
        bank_.reset();
        MessagingTest::TearDown();
    }

    void setFault(const QString& fault) { setDemoBankFault(*bank_, fault); }

    std::unique_ptr<demobank::DemoBank> bank_;
};
