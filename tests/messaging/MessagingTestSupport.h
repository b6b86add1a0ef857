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
#include "support/TempDataDir.h"
#include "util/CryptoGraphy.h"

class MessagingTest : public ::testing::Test {
protected:
    static constexpr const char* kMobile = "9121234567";
    static constexpr const char* kPassword = "1234";
    static constexpr const char* kExchangeKey = "abcd1234efgh5678";

    void SetUp() override {
        UserInfoDTO::clear();
        AccountListDTO::clear();
        Globals::reset();
        AlertPresenter::clearRecord();
        SoundPlayer::resetRecord();
        DatabaseSqlHelper::createDatabase();
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
    }
    void TearDown() override {
        UserInfoDTO::clear();
        AccountListDTO::clear();
        Globals::reset();
    }

    // The registered user of the demo bank, before activation: the record
    // stored, the working key derived from the exchange key.
    void registerUser() {
        UserInfoDTO::setUserPass(QString::fromLatin1(kPassword));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        UserInfoDTO::setDesKey(QString::fromLatin1(kExchangeKey));
        UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
        UserInfoDTO::setUserLock(QStringLiteral("false"));
        ASSERT_TRUE(DataBaseEngine::setUserInfoSec());
        UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(QString::fromLatin1(kExchangeKey)));
    }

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
        demobank::DemoBankOptions options;
        options.caOutPath = dir_.file(QStringLiteral("bank-ca.pem"));
        bank_ = std::make_unique<demobank::DemoBank>(options);
        QString why;
        ASSERT_TRUE(bank_->start(&why)) << why.toStdString();
        ASSERT_NE(bank_->port(), 0);
        Settings::setGatewayBaseUrl(bank_->baseUrl());
        Settings::setCaFile(bank_->caPath());
    }
    void TearDown() override {
        bank_.reset();
        MessagingTest::TearDown();
    }

    void setFault(const QString& fault) {
        auto setting = demobank::FaultSetting::parse(fault);
        ASSERT_TRUE(setting.has_value()) << fault.toStdString();
        bank_->setFault(*setting);
    }

    std::unique_ptr<demobank::DemoBank> bank_;
};
