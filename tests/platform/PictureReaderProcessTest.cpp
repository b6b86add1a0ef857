// The picture-reading process as the app starts it: handed an open regular
// file (the app opens only regular files, without blocking), it answers with
// the picture's preview; under its filter it can open nothing, reach no
// network and start no program; it inherits no descriptor but the picture's.
// A process that crashes, answers garbage, writes more than any answer, or
// waits past its deadline answers nothing, and is gone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "support/BillPictures.h"
#include "support/TempDataDir.h"

using namespace bill_pictures;

namespace {

// Waits, with the process's own deadline and more, for the answer.
std::optional<ReaderAnswer> readThrough(int fd, QSize box = QSize(100, 80), qint64* pid = nullptr) {
    bool done = false;
    std::optional<ReaderAnswer> answer;
    PictureReaderProcess::Options options;
    options.previewBox = box;
    PictureReaderProcess reading(fd, options, [&](std::optional<ReaderAnswer> a) {
        answer = std::move(a);
        done = true;
    });
    if (pid) *pid = reading.pid();
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 180000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done);
    return answer;
}

// Waits until every reading process has been reaped.
bool allReaped() {
    QElapsedTimer clock;
    clock.start();
    while (PictureReaderProcess::unreapedCount() > 0 && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return PictureReaderProcess::unreapedCount() == 0;
}

bool gone(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

class PictureReaderProcessTest : public testing::Test {
protected:
    void TearDown() override {
        PictureReaderProcess::setExtraArgumentsForTesting({});
        PictureReaderProcess::setDeadlineForTesting(0);
        PictureReaderProcess::setProgramPathForTesting(QString());
    }
    int openPicture(const QByteArray& bytes) {
        const QString path = dir_.file(QStringLiteral("picture"));
        EXPECT_TRUE(writeFile(path, bytes));
        const int fd = PictureFile::openRegular(path);
        EXPECT_GE(fd, 0);
        return fd;
    }
    TempDataDir dir_;
};

}  // namespace

TEST_F(PictureReaderProcessTest, APictureIsReadAndItsPreviewFitted) {
    const int fd = openPicture(blankPng(QSize(64, 32), 8, 2));
    qint64 pid = 0;
    const std::optional<ReaderAnswer> answer = readThrough(fd, QSize(100, 80), &pid);
    ::close(fd);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->read);
    EXPECT_TRUE(answer->texts.isEmpty());
    EXPECT_EQ(answer->preview.size(), QSize(100, 50));
    // Not a picture: read by the process, refused by its walk.
    const int other = openPicture(QByteArray("GIF89a not a picture"));
    const std::optional<ReaderAnswer> refused = readThrough(other);
    ::close(other);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->read);
    EXPECT_TRUE(allReaped());
    EXPECT_TRUE(gone(pid));
}

// Only a regular file is opened, and the open never waits: a FIFO without a
// writer, a device, a folder and a socket are refused.
TEST_F(PictureReaderProcessTest, OnlyRegularFilesAreOpened) {
    const QString fifo = dir_.file(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = dir_.file(QStringLiteral("socket"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(socketName.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const QString regular = dir_.file(QStringLiteral("regular"));
    ASSERT_TRUE(writeFile(regular, blankPng(QSize(8, 8), 8, 0)));
    struct Case {
        const char* name;
        QString path;
        bool opened;
    };
    const Case cases[] = {
        {"a regular file", regular, true},
        {"a FIFO", fifo, false},
        {"a device", QStringLiteral("/dev/null"), false},
        {"a folder", dir_.path(), false},
        {"a socket", socketPath, false},
        {"nothing", dir_.file(QStringLiteral("missing")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int fd = PictureFile::openRegular(c.path);
        EXPECT_EQ(fd >= 0, c.opened);
        if (fd < 0) continue;
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        ::close(fd);
    }
    ::close(listener);
    // Read by path, as the tests and tools do, the same.
    EXPECT_TRUE(PictureFile::read(fifo, PictureBounds()).isNull());
}

// Under its filter the process opens no file, no socket and no program; it
// starts with the standard descriptors and the picture's alone, however many
// the app holds open without close-on-exec.
TEST_F(PictureReaderProcessTest, TheProcessReachesNothingButThePicture) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const int leaky = ::open("/dev/null", O_RDONLY);  // no close-on-exec
    ASSERT_GE(leaky, 0);
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("fds")});
    const std::optional<ReaderAnswer> fds = readThrough(fd);
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("escape")});
    const std::optional<ReaderAnswer> escapes = readThrough(fd);
    ::close(leaky);
    ::close(fd);
    ASSERT_TRUE(fds.has_value());
    EXPECT_EQ(fds->texts, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QString::number(fd)}));
    ASSERT_TRUE(escapes.has_value());
    EXPECT_EQ(escapes->texts, QStringList({QStringLiteral("open Operation not permitted"),
                                           QStringLiteral("socket Operation not permitted"),
                                           QStringLiteral("exec Operation not permitted")}));
    EXPECT_TRUE(allReaped());
}

// Whatever goes wrong in the process, the app hears no answer, and the
// process is gone: killed at its deadline or when it writes more than an
// answer can be, or ended on its own.
TEST_F(PictureReaderProcessTest, AFailingProcessAnswersNothingAndIsGone) {
    const QString flood = dir_.file(QStringLiteral("flood.sh"));
    ASSERT_TRUE(writeFile(flood, "#!/bin/sh\nexec head -c 100000000 /dev/zero\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(flood).constData(), 0700), 0);
    struct Case {
        const char* name;
        QStringList arguments;
        QString program;
        int deadlineMs;
    };
    const Case cases[] = {
        {"it crashes", {QStringLiteral("--fault"), QStringLiteral("crash")}, QString(), 0},
        {"it answers garbage", {QStringLiteral("--fault"), QStringLiteral("garbage")}, QString(), 0},
        // Held, it never answers: killed at its deadline, here a short one
        // (whatever the deadline, nothing comes).
        {"it waits", {QStringLiteral("--hold")}, QString(), 500},
        {"it writes more than an answer can be", {}, flood, 0},
        {"it is not there", {}, dir_.file(QStringLiteral("missing")), 0},
    };
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureReaderProcess::setExtraArgumentsForTesting(c.arguments);
        PictureReaderProcess::setProgramPathForTesting(c.program);
        PictureReaderProcess::setDeadlineForTesting(c.deadlineMs);
        qint64 pid = 0;
        EXPECT_FALSE(readThrough(fd, QSize(100, 80), &pid).has_value());
        EXPECT_TRUE(allReaped());
        if (pid > 0) {
            EXPECT_TRUE(gone(pid));
        }
    }
    ::close(fd);
}

// Destroyed while the process works (or waits), the reading kills it at once
// and never answers.
TEST_F(PictureReaderProcessTest, ADroppedReadingKillsItsProcess) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--hold")});
    bool heard = false;
    qint64 pid = 0;
    {
        PictureReaderProcess reading(fd, {}, [&](std::optional<ReaderAnswer>) { heard = true; });
        pid = reading.pid();
        ASSERT_GT(pid, 0);
        EXPECT_FALSE(gone(pid));
    }
    ::close(fd);
    EXPECT_TRUE(allReaped());
    EXPECT_TRUE(gone(pid));
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
}
