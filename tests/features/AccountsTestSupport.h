#pragma once
// Shared set-up of the feature-screen tests: a fresh data folder with a
// created database, the launch state of every class-level value, a menu-like
// screen to open things from, and archived replies made to measure.
#include <gtest/gtest.h>

#include <QCalendar>
#include <QDateTime>
#include <QTimeZone>

#include "messaging/CommonResponseDTO.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/core/SoundPlayer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "shell/FeatureMenuPanelViewController.h"
#include "shell/FeatureRegistry.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "support/TestUser.h"
#include "support/VisibleButton.h"
#include "uikit/ImageUtil.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace accounts_test {

// Seven transactions: date, time, direction ("0" debit), amount with its length digit.
inline const QString kSevenTransactions = QStringLiteral(
    "0301150930"
    "1"
    "6500000"
    "0301121415"
    "0"
    "72000000"
    "0302281100"
    "1"
    "816000000"
    "0303010800"
    "0"
    "41500"
    "0303020905"
    "1"
    "525000"
    "0303031010"
    "0"
    "3750"
    "0303041120"
    "1"
    "A1234567890");

// A menu-like screen: shows a waiting notice whenever it appears, as menus do.
class Opener : public FeatureMenuPanelViewController {
public:
    int appearances = 0;
    void viewWillAppear(bool animated) override {
        FeatureMenuPanelViewController::viewWillAppear(animated);
        ++appearances;
    }
};

class FeatureScreenTest : public ::testing::Test {
protected:
    static constexpr const char* kMobile = "9121234567";

    void SetUp() override {
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        // The stored values are kept under a key made from the mobile number.
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
    }
    void TearDown() override { resetAppState(); }

    // The demo customer registered, with four accounts stored (Zub, savings,
    // interest-free and a card) as the bank knows them.
    static void registerWithAccounts() {
        registerTestUser();
        for (const auto& [type, number] : QList<QPair<int, QString>>{
                 {1, "0100200300"}, {2, "0200300400"}, {4, "0400500600"}, {5, "1234567890"}})
            ASSERT_TRUE(AccountListDAO::insertAccount(type, number));
    }

    // An archived reply as the reply intake stores it; answers its id.
    static int storeReply(int code, const QString& payload, int accountType = 1,
                          const QString& account = QStringLiteral("0100200300"),
                          const QString& date = QStringLiteral("030116"),
                          const QString& time = QStringLiteral("1015")) {
        CommonResponseDTO r;
        r.commandType = code;
        r.accountType = accountType;
        r.accountNumber = account;
        r.nextSegment = payload;
        r.receiveDate = date;
        r.receiveTime = time;
        EXPECT_TRUE(DataBaseEngine::archiveInsert(r));
        return DataBaseEngine::getArchiveMaxID();
    }

    Opener* showOpener(ScreenDriver& driver) {
        auto* opener = new Opener;
        driver.show(new NavigationController(opener));
        return opener;
    }
    static NavigationController* nav(ScreenDriver& driver) {
        return qobject_cast<NavigationController*>(driver.window()->rootViewController());
    }

    // Today on the Persian calendar in Tehran, as the receipts show a date:
    // "۱۴yy/MM/dd" in Persian digits. Worked out here with Qt's own calendar.
    static QString todayShown() {
        const QDate today = QDateTime::currentDateTime().toTimeZone(QTimeZone("Asia/Tehran")).date();
        const QCalendar jalali(QCalendar::System::Jalali);
        const QCalendar::YearMonthDay ymd = jalali.partsFromDate(today);
        const QString latin = QStringLiteral("%1/%2/%3")
                                  .arg(ymd.year)
                                  .arg(ymd.month, 2, 10, QLatin1Char('0'))
                                  .arg(ymd.day, 2, 10, QLatin1Char('0'));
        QString persian;
        for (QChar c : latin) persian += c.isDigit() ? QChar(0x06F0 + c.digitValue()) : c;
        return persian;
    }

    TempDataDir dir_;
};

}  // namespace accounts_test
