/*
 * Tests the platform layer's static helpers: user defaults against persisted settings, settings
 * defaults and overrides, Persian calendar conversion in Tehran time, a pinned test clock, bundle
 * resource lookup, and sound and alert calls that are recorded rather than played or shown. The
 * tests that touch stored values first create a TempDataDir, so settings.ini and the defaults are
 * written there. Sound and alert records are reset before each check, so their counts start from
 * zero.
 */
#include "platform/core/AlertPresenter.h"
#include "platform/core/Bundle.h"
#include "platform/core/PersianCalendar.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"
#include "support/TempDataDir.h"

#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

// Both stores are written, then only the defaults domain is cleared: the sound key must vanish
// while the gateway URL and the settings file survive.
TEST(Platform, ClearingUserDefaultsKeepsSettings) {
    TempDataDir dir;
    Settings::setGatewayBaseUrl(QStringLiteral("https://127.0.0.1:9443/ms/"));
    UserDefaults::setString(QStringLiteral("sound"), QStringLiteral("off"));
    ASSERT_EQ(UserDefaults::stringForKey(QStringLiteral("sound")), QStringLiteral("off"));

    UserDefaults::removePersistentDomain();

    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("sound")).has_value());
    EXPECT_EQ(Settings::gatewayBaseUrl(), QStringLiteral("https://127.0.0.1:9443/ms/"));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("settings.ini"))));
}

TEST(Platform, SettingsDefaultsAndOverrides) {
    TempDataDir dir;
    EXPECT_EQ(Settings::gatewayPassword(), QStringLiteral("QuietLatch"));
    EXPECT_TRUE(Settings::gatewayBaseUrl().endsWith(QStringLiteral("/ms/")));
    // With no override set, the window size falls back to 320x568.
    EXPECT_EQ(Settings::windowSize(), QSize(320, 568));
    Settings::overrideValue(QStringLiteral("window/size"), QStringLiteral("375x667"));
    EXPECT_EQ(Settings::windowSize(), QSize(375, 667));
    Settings::overrideValue(QStringLiteral("window/size"), QStringLiteral("nonsense"));
    // An unparseable override gives the default again, not the 375x667 set just before.
    EXPECT_EQ(Settings::windowSize(), QSize(320, 568));
}

TEST(Platform, PersianCalendarInTehran) {
    struct Case {
        const char* utc;
        int y, m, d, hh, mm;
    };
    // Each case pairs a UTC instant with the expected Tehran wall-clock reading. For example,
    // 20:30Z plus the 3:30 offset is 00:00 on day 1 of 1403, so 20:29Z still falls on 1402/12/29.
    const Case cases[] = {
        {"2024-03-19T20:29:00Z", 1402, 12, 29, 23, 59},  // last day of a common year
        {"2024-03-19T20:30:00Z", 1403, 1, 1, 0, 0},      // Nowruz at midnight Tehran time
        {"2025-03-20T12:00:00Z", 1403, 12, 30, 15, 30},  // 1403 is a leap year
        {"2016-09-22T00:00:00Z", 1395, 7, 1, 3, 30},
    };
    for (const auto& c : cases) {
        const auto got = PersianCalendar::components(QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate));
        EXPECT_EQ(got.year, c.y) << c.utc;
        EXPECT_EQ(got.month, c.m) << c.utc;
        EXPECT_EQ(got.day, c.d) << c.utc;
        EXPECT_EQ(got.hour, c.hh) << c.utc;
        EXPECT_EQ(got.minute, c.mm) << c.utc;
    }
    // 1395 is a leap year and 1394 is not, so day 30 of month 12 is valid only in 1395.
    EXPECT_TRUE(PersianCalendar::isLeapYear(1395));
    EXPECT_FALSE(PersianCalendar::isLeapYear(1394));
    EXPECT_TRUE(PersianCalendar::isValidDate(1395, 12, 30));
    EXPECT_FALSE(PersianCalendar::isValidDate(1394, 12, 30));
}

TEST(Platform, PinnedClock) {
    PersianCalendar::setNowForTesting(QDateTime::fromString(QStringLiteral("2024-03-19T20:30:00Z"), Qt::ISODate));
    EXPECT_EQ(PersianCalendar::now().year, 1403);
    // Pinning an invalid QDateTime unpins the clock, after which the real date is 1403 or later.
    PersianCalendar::setNowForTesting(QDateTime());
    EXPECT_GE(PersianCalendar::now().year, 1403);
}

TEST(Platform, BundleAndSoundWithoutSpeaker) {
    EXPECT_FALSE(Bundle::pathForResource(QStringLiteral("message"), QStringLiteral("wav")).isEmpty());
    EXPECT_FALSE(Bundle::dataForResource(QStringLiteral("nothing"), QStringLiteral("here")).has_value());
    SoundPlayer::resetRecord();
    SoundPlayer::play(QStringLiteral("message"), QStringLiteral("wav"));
    EXPECT_EQ(SoundPlayer::playCount(), 1);
    EXPECT_EQ(SoundPlayer::lastPlayed(), QStringLiteral("message.wav"));
}

TEST(Platform, AlertsAreRecordedWithoutPresenter) {
    AlertPresenter::clearRecord();
    AlertPresenter::show({AlertRequest::Kind::Plain, QStringLiteral("Warning"), QStringLiteral("text"), QStringLiteral("OK")});
    ASSERT_EQ(AlertPresenter::recorded().size(), 1u);
    EXPECT_EQ(AlertPresenter::recorded()[0].title, QStringLiteral("Warning"));
}
