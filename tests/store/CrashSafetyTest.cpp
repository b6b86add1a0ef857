// A process killed at any moment leaves a sound file that holds everything it
// reported stored: a child stores numbered replies and user records and
// reports each commit; it is killed with SIGKILL at random moments, and after
// each kill the file is checked.
#include <signal.h>

#include <QProcess>
#include <QThread>
#include <random>

#include "StoreTestSupport.h"
#include "platform/core/Paths.h"

namespace {

struct Reported {
    long long archive = 0;  // the last archive insert reported stored
    long long user = 0;     // the last user record reported stored
};

void readReports(QProcess& child, Reported& reported) {
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 2) continue;
        const long long n = parts[1].toLongLong();
        if (parts[0] == "A") reported.archive = std::max(reported.archive, n);
        if (parts[0] == "U") reported.user = std::max(reported.user, n);
    }
}

}  // namespace

TEST_F(StoreTest, KilledAtRandomMomentsTheFileStaysSoundAndKeepsWhatWasReported) {
    createWithMobile();
    // A user record before the first child (number 0).
    UserInfoDTO::setUserPass(QStringLiteral("0"));
    UserInfoDTO::setDesKey(QStringLiteral("abcdefgh12345678"));
    ASSERT_TRUE(DataBaseEngine::replaceUserInfoSec());
    DataBaseEngine::closeDatabase();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pauseUs(0, 30000);

    Reported reported;
    long long next = 1;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // The child and this process take turns on the folder, as two runs
        // of the app do: this one lets it go (and its lock) while the child runs.
        Paths::setDataDirectory(QString());
        QProcess child;
        child.start(QStringLiteral(STORE_CRASH_CHILD), {dir_.path(), QString::number(next)});
        ASSERT_TRUE(child.waitForStarted());
        // Let it reach its loop (its first report), then kill it at a random moment.
        while (child.bytesAvailable() == 0 && child.state() == QProcess::Running)
            child.waitForReadyRead(5000);
        ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
        QThread::usleep(static_cast<unsigned long>(pauseUs(rng)));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        readReports(child, reported);
        Paths::setDataDirectory(dir_.path());

        auto db = raw();
        EXPECT_EQ(db->value("PRAGMA integrity_check"), "ok");

        // The user record: the last one reported, or a later one not yet reported.
        UserInfoDTO::clear();
        UserInfoDTO::setmobileNo(QStringLiteral("9123456789"));
        ASSERT_TRUE(DataBaseEngine::getUserInfoSec());
        const long long user = UserInfoDTO::getUserPass().value_or(QString()).toLongLong();
        EXPECT_GE(user, reported.user);

        // The archive: the newest 40 of everything stored, none reported missing.
        QList<long long> numbers;
        for (const QStringList& row : DataBaseEngine::getArchiverCMDs())
            numbers.prepend(DataBaseEngine::archiveRead(row.value(2).toInt()).nextSegment.toLongLong());
        ASSERT_FALSE(numbers.isEmpty());
        const long long newest = numbers.last();
        EXPECT_GE(newest, reported.archive);
        EXPECT_GE(newest, user);
        QList<long long> expected;
        for (long long n = std::max(1LL, newest - DataBaseEngine::kArchiveCapacity + 1); n <= newest; ++n)
            expected.append(n);
        EXPECT_EQ(numbers, expected);
        next = newest + 1;
        DataBaseEngine::closeDatabase();
    }
}
