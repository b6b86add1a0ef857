// Sound and camera come from the media module, opened at the first use from
// beside the executable. The reply sound plays through it; without it, one
// warning names the file and everything else goes on silently.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/core/SoundPlayer.h"
#include "platform/media/MediaModule.h"
#include "support/TempDataDir.h"

namespace {

QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && QByteArray(context.category ? context.category : "") == "tavesh.platform.media")
        gWarnings.append(text);
    if (gPrevious) gPrevious(type, context, text);
}

// The sound is played unmuted for the test's length only.
struct Unmuted {
    Unmuted() { SoundPlayer::setMuted(false); }
    ~Unmuted() { SoundPlayer::setMuted(true); }
};

}  // namespace

TEST(MediaModule, TheReplySoundPlaysThroughTheModuleBesideTheExecutable) {
    MediaModule::setModulePathForTesting(QString());
    ASSERT_TRUE(QFileInfo::exists(MediaModule::modulePath())) << MediaModule::modulePath().toStdString();
    Unmuted unmuted;
    // The module loads at the first sound (the test runs on the main thread,
    // so the sound is handed over at once).
    SoundPlayer::play(QStringLiteral("message"), QStringLiteral("wav"));
    ASSERT_TRUE(MediaModule::isLoaded());
    MediaModule* media = MediaModule::instance();
    ASSERT_NE(media, nullptr);
    const int before = media->soundsStarted();
    EXPECT_GE(before, 1);
    SoundPlayer::play(QStringLiteral("message"), QStringLiteral("wav"));
    EXPECT_EQ(media->soundsStarted(), before + 1);
}

// A run on a machine without an audio output (CI has none) says so in one
// line on standard error and makes no sound, however many sounds it plays:
// the audio library would otherwise complain at every one of them.
TEST(MediaModule, WithoutAnAudioOutputARunSaysSoOnceAndMakesNoSound) {
    QProcess run;
    run.start(QStringLiteral(SOUND_CHILD), {QStringLiteral("8")});
    ASSERT_TRUE(run.waitForStarted(30000));
    // Its sounds load and end before it does; a busy machine may take a while.
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    const QString err = QString::fromUtf8(run.readAllStandardError());
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << err.toStdString();
    ASSERT_EQ(run.exitCode(), 0) << err.toStdString();
    if (out.contains(QStringLiteral("output 1"))) GTEST_SKIP() << "this machine has an audio output";
    EXPECT_EQ(out.trimmed().toStdString(), "asked 8 made 0 output 0");
    const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << err.toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("no audio output"))) << err.toStdString();
}

TEST(MediaModule, AMissingModuleIsOneWarningAndSilence) {
    TempDataDir dir;
    const QString missing = dir.file(QStringLiteral("libtavesh_media.so"));
    MediaModule::setModulePathForTesting(missing);
    gWarnings.clear();
    gPrevious = qInstallMessageHandler(recordWarnings);
    {
        Unmuted unmuted;
        SoundPlayer::resetRecord();
        SoundPlayer::play(QStringLiteral("message"), QStringLiteral("wav"));
        SoundPlayer::play(QStringLiteral("message"), QStringLiteral("wav"));
        EXPECT_EQ(MediaModule::instance(), nullptr);
        EXPECT_FALSE(MediaModule::isLoaded());
        // Still asked for: the record counts what the app wanted to play.
        EXPECT_EQ(SoundPlayer::playCount(), 2);
    }
    qInstallMessageHandler(gPrevious);
    ASSERT_EQ(gWarnings.size(), 1) << gWarnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(gWarnings.first().contains(missing)) << gWarnings.first().toStdString();

    // A file that is there but no module: the same.
    gWarnings.clear();
    const QString notAModule = dir.file(QStringLiteral("not-a-module.so"));
    {
        QFile f(notAModule);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library");
    }
    MediaModule::setModulePathForTesting(notAModule);
    gPrevious = qInstallMessageHandler(recordWarnings);
    EXPECT_EQ(MediaModule::instance(), nullptr);
    EXPECT_EQ(MediaModule::instance(), nullptr);
    qInstallMessageHandler(gPrevious);
    ASSERT_EQ(gWarnings.size(), 1);
    EXPECT_TRUE(gWarnings.first().contains(notAModule));

    MediaModule::setModulePathForTesting(QString());
}
