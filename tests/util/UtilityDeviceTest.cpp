/*
 * Checks Utility's device-facing calls through AlertPresenter and SoundPlayer, which record what
 * they were asked to show or play, and through TempDataDir, which gives a test its own data
 * directory with default settings. Tests that read a record clear it first so calls from earlier
 * tests do not count.
 */
#include <gtest/gtest.h>

#include "platform/core/AlertPresenter.h"
#include "platform/core/Bundle.h"
#include "platform/core/SoundPlayer.h"
#include "support/TempDataDir.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

// Reading back by literal keys shows that kSoundKey is sound and kMessageKey is MESSAGE;
// cleanUserDefault then removes both.
TEST(UtilityDevice, UserDefaultsAndTheirWipe) {
    TempDataDir data;
    EXPECT_EQ(Utility::getUserDefaultValueByKey(u"sound"_s), std::nullopt);

    Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kSoundKey), u"off"_s);
    Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey), u"YES"_s);
    EXPECT_EQ(Utility::getUserDefaultValueByKey(u"sound"_s), std::optional<QString>(u"off"_s));
    EXPECT_EQ(Utility::getUserDefaultValueByKey(u"MESSAGE"_s), std::optional<QString>(u"YES"_s));

    Utility::cleanUserDefault();
    EXPECT_EQ(Utility::getUserDefaultValueByKey(u"sound"_s), std::nullopt);
    EXPECT_EQ(Utility::getUserDefaultValueByKey(u"MESSAGE"_s), std::nullopt);
}

// showAllert passes its texts through as a plain alert. alert, error and success make smooth
// alerts with one fixed title, and only error has no button text. The record keeps calling order,
// which the index loop depends on.
TEST(UtilityDevice, Alerts) {
    AlertPresenter::clearRecord();
    Utility::showAllert(u"Warning"_s, u"Not a key"_s, u"OK"_s);
    Utility::alert(u"info"_s);
    Utility::error(u"failed"_s);
    Utility::success(u"done"_s);

    struct Want {
        AlertRequest::Kind kind;
        QString title;
        QString message;
        QString button;
    };
    const QString smoothTitle = u"پیام سیستم"_s;
    const QString back = u"برگشت"_s;
    const Want wants[] = {
        {AlertRequest::Kind::Plain, u"Warning"_s, u"Not a key"_s, u"OK"_s},
        {AlertRequest::Kind::Smooth, smoothTitle, u"info"_s, back},
        {AlertRequest::Kind::Smooth, smoothTitle, u"failed"_s, u""_s},
        {AlertRequest::Kind::Smooth, smoothTitle, u"done"_s, back},
    };
    const auto got = AlertPresenter::recorded();
    ASSERT_EQ(got.size(), std::size(wants));
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, wants[i].kind) << i;
        EXPECT_EQ(got[i].title, wants[i].title) << i;
        EXPECT_EQ(got[i].message, wants[i].message) << i;
        EXPECT_EQ(got[i].cancelTitle, wants[i].button) << i;
    }
    AlertPresenter::clearRecord();
}

// Checks only that one play of message.wav was requested and that the bundle can find that file.
TEST(UtilityDevice, PlaySound) {
    SoundPlayer::resetRecord();
    Utility::playSound();
    EXPECT_EQ(SoundPlayer::playCount(), 1);
    EXPECT_EQ(SoundPlayer::lastPlayed(), u"message.wav"_s);
    EXPECT_FALSE(Bundle::pathForResource(u"message"_s, u"wav"_s).isEmpty());
}

// The screen size comes back as text with six decimals, the five radio and model fields as the
// text 0, and the version empty.
TEST(UtilityDevice, CustomerInfos) {
    TempDataDir data;  // default settings: a 320 x 568 screen
    const CustomerInfosDTO info = Utility::fillCustomerInfos();
    EXPECT_EQ(info.width, u"320.000000"_s);
    EXPECT_EQ(info.height, u"568.000000"_s);
    for (const QString* zero : {&info.imei, &info.imsi, &info.lac, &info.cellId, &info.model}) {
        EXPECT_EQ(*zero, u"0"_s);
    }
    EXPECT_EQ(info.softwareType, 7);
    EXPECT_EQ(info.brandCode, 9);
    EXPECT_TRUE(info.version.isEmpty());
}

// getVersion must equal the bundle's short version string; SIM and serial numbers come back empty
// here.
TEST(UtilityDevice, VersionAndDeviceTexts) {
    EXPECT_FALSE(Utility::getVersion().isEmpty());
    EXPECT_EQ(Utility::getVersion(), Bundle::shortVersionString());
    EXPECT_EQ(Utility::getSimNumber(), u""_s);
    EXPECT_EQ(Utility::getSerialNumber(), u""_s);
    Utility::getFontName();  // no GUI application here: writes nothing, must not fail
}
