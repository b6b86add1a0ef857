// The picture-reading process as the app starts it: handed an open regular
// file (the app opens only regular files, without blocking), it answers with
// the picture's preview; under its filter it can open nothing, reach no
// network and start no program; it inherits no descriptor but the picture's.
// A process that crashes, answers garbage, writes more than any answer, or
// waits past its deadline answers nothing, and is gone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderEnvironment.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/ReaderSeal.h"
#include "platform/reader/ZBarScan.h"
#include "support/BillPictures.h"
#include "support/EventWait.h"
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
    EXPECT_TRUE(waitUntil([&] { return done; }, 180000));
    return answer;
}

// Waits until every reading process has been reaped.
bool allReaped() {
    return waitUntil([] { return PictureReaderProcess::unreapedCount() == 0; }, 60000);
}

bool gone(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

// The processor time, all threads, of every child this process has reaped.
double reapedChildrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The picture at `path` read as the app reads it, and the processor time
// its reading process used, as the kernel counts it for this process once
// the process is reaped.
struct TimedReading {
    std::optional<ReaderAnswer> answer;
    double cpuSeconds = 0;
};
TimedReading readTimed(const QString& path) {
    TimedReading out;
    const int fd = PictureFile::openRegular(path);
    EXPECT_GE(fd, 0);
    if (fd < 0) return out;
    const double before = reapedChildrenCpuSeconds();
    out.answer = readThrough(fd);
    ::close(fd);
    EXPECT_TRUE(allReaped());
    out.cpuSeconds = reapedChildrenCpuSeconds() - before;
    return out;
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

namespace {

// What the calls a capability would pass answer from inside the sealed
// process, whoever runs it: memory locked in and advice the reading never
// gives refused; the advice it gives passes.
QStringList capabilityCallRows() {
    const QString refused = QStringLiteral(" Operation not permitted");
    return {QStringLiteral("locked mapping") + refused, QStringLiteral("advice mergeable") + refused,
            QStringLiteral("advice cold") + refused, QStringLiteral("advice dontneed done")};
}

// What each way out answers from inside the sealed process, as a decoder
// taken over by its picture would try it: every one refused but reading its
// own limits, clock and processors. Every "parent" row aims at the process
// that started it, this test's, whose id it learnt before its filter.
QStringList expectedEscapes() {
    const QString refused = QStringLiteral(" Operation not permitted");
    QStringList rows;
    for (const char* what : {"open", "socket", "exec", "stat", "fstatat", "statx", "access"})
        rows << QString::fromLatin1(what) + refused;
    rows << QStringLiteral("parent %1").arg(::getpid());
    for (const char* what :
         {"kill parent", "tgkill parent", "parent's limit read", "parent's limit set", "parent's clock read",
          "parent's clock resolution", "wake-up on parent's clock", "parent's processors"})
        rows << QString::fromLatin1(what) + refused;
    rows << QStringLiteral("own clock read done") << QStringLiteral("own processors done");
    rows << QStringLiteral("own soft limit lowered") + refused
         << QStringLiteral("own soft limit raised") + refused;
    rows << QStringLiteral("own limit read done");
    rows << QStringLiteral("SIGPROF ignored") + refused << QStringLiteral("SIGXCPU ignored") + refused;
    // A priority-inheriting futex's owner, by task id: the same refusal for
    // the app and for an id no task has.
    rows << QStringLiteral("PI futex owned by parent") + refused
         << QStringLiteral("PI futex owned by no task") + refused;
    rows << QStringLiteral("name set") + refused;
    rows << QStringLiteral("executable mapping") + refused << QStringLiteral("made executable") + refused;
    rows << QStringLiteral("personality set") + refused;
    rows << capabilityCallRows();
    return rows;
}

// The rows that count what the sealed process could make for itself, kept
// as a decoder hoarding them would keep them, each tried more times than
// its bound: no thread (all it has were started before the filter), at
// most its few queued signals (fewer where the user has signals pending
// already: the count is the user's) and the pipes its spare descriptors
// allow.
void expectCountedWithinBounds(const QStringList& rows) {
    ASSERT_EQ(rows.size(), 3) << rows.join(QLatin1Char('|')).toStdString();
    const auto count = [&](int at, const QString& what) {
        EXPECT_TRUE(rows[at].startsWith(what + QLatin1Char(' '))) << rows[at].toStdString();
        bool number = false;
        const int n = rows[at].section(QLatin1Char(' '), -1).toInt(&number);
        EXPECT_TRUE(number) << rows[at].toStdString();
        return n;
    };
    EXPECT_EQ(count(0, QStringLiteral("threads made")), 0);
    const int queued = count(1, QStringLiteral("signals queued"));
    EXPECT_LE(queued, ReaderSeal::kQueuedSignals);
    const int pipes = count(2, QStringLiteral("pipes made"));
    EXPECT_LE(pipes, ReaderSeal::kSpareDescriptors / 2);
}

// The escape probe's answer: its rows as expected, then its counts.
void expectEscapes(const QStringList& texts) {
    const QStringList expected = expectedEscapes();
    EXPECT_EQ(texts.mid(0, expected.size()).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    expectCountedWithinBounds(texts.mid(expected.size()));
}

// The names the process's environment may hold: what Qt's image reading
// needs, passed on or set to the reader's own values.
QSet<QString> allowedEnvironment() {
    QSet<QString> names;
    for (const char* name : ReaderEnvironment::passedOn()) names.insert(QString::fromLatin1(name));
    for (const auto& [name, value] : ReaderEnvironment::own()) names.insert(QString::fromLatin1(name));
    return names;
}

// The reading program run directly, not through the app: handed the
// picture as descriptor 3, the environment `environment`, standard output
// read whole, standard error dropped. The run is waited for as long as its
// own limits allow and more.
struct DirectRun {
    bool ended = false;
    int status = 0;
    double cpuSeconds = 0;
    QByteArray output;
};

DirectRun runDirect(const QString& program, const QStringList& arguments, int picture,
                    const QList<QByteArray>& environment) {
    DirectRun run;
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return run;
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, null, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, null, 2);
    posix_spawn_file_actions_adddup2(&actions, picture, 3);
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> argBytes{path};
    for (const QString& a : arguments) argBytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : argBytes) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envBytes(environment.begin(), environment.end());
    std::vector<char*> envp;
    for (QByteArray& e : envBytes) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(null);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    char buffer[65536];
    for (;;) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 1000) < 0 && errno != EINTR) break;
        if (p.revents) {
            const ssize_t n = ::read(out[0], buffer, sizeof buffer);
            if (n > 0) {
                run.output.append(buffer, n);
                continue;
            }
            if (n == 0) break;
        }
        if (clock.elapsed() > 180000) {
            ::kill(pid, SIGKILL);
            break;
        }
    }
    ::close(out[0]);
    rusage usage{};
    run.ended = ::wait4(pid, &run.status, 0, &usage) == pid;
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

QList<QByteArray> environmentWith(const QByteArray& extra) {
    QList<QByteArray> out;
    for (char** entry = environ; entry && *entry; ++entry) out.append(QByteArray(*entry));
    out.append(extra);
    return out;
}

// The program run alone on the picture with the test switch `--fault
// fault`, in this test's environment and `extra`.
DirectRun runFault(const char* fault, int picture,
                   const QString& program = PictureReaderProcess::programPath(),
                   const QByteArray& extra = {}) {
    return runDirect(
        program,
        {QStringLiteral("--fd"), QStringLiteral("3"), QStringLiteral("--fault"), QString::fromLatin1(fault)},
        picture, environmentWith(extra));
}

// The limits /proc shows for `pid`, each line by its name.
QMap<QString, QStringList> procLimits(qint64 pid) {
    QMap<QString, QStringList> out;
    QFile file(QStringLiteral("/proc/%1/limits").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromLatin1(line);
        if (text.size() < 26 || text.startsWith(QStringLiteral("Limit"))) continue;
        out.insert(text.left(26).trimmed(), text.mid(26).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    return out;
}

}  // namespace

// Under its filter the process opens no file, no socket and no program,
// learns nothing of a file by its name, signals no other process, reads or
// changes no other process's limits, reads no other process's processor
// clock or processors, sets none of its own limits either way, and cannot
// change what the signals of its processor limit do; it makes no thread
// and only a few queued signals and pipes; it starts with the standard
// descriptors and the picture's alone, however many the app holds open
// without close-on-exec. Run on its own, as any program can run it, it
// seals itself the same. The app it aims at lives on with its limits.
TEST_F(PictureReaderProcessTest, TheProcessReachesNothingButThePicture) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const int leaky = ::open("/dev/null", O_RDONLY);  // no close-on-exec
    ASSERT_GE(leaky, 0);
    // Room to raise a soft limit within its hard one, and to lower it,
    // handed to the process as every limit is.
    rlimit queues{};
    ASSERT_EQ(::getrlimit(RLIMIT_MSGQUEUE, &queues), 0);
    ASSERT_GT(queues.rlim_max, rlim_t(1));
    const rlimit roomBothWays{queues.rlim_max / 2, queues.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_MSGQUEUE, &roomBothWays), 0);
    rlimit coreBefore{};
    ASSERT_EQ(::getrlimit(RLIMIT_CORE, &coreBefore), 0);
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("fds")});
    const std::optional<ReaderAnswer> fds = readThrough(fd);
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("escape")});
    const std::optional<ReaderAnswer> escapes = readThrough(fd);
    ::close(leaky);
    ASSERT_TRUE(fds.has_value());
    EXPECT_EQ(fds->texts, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QString::number(fd)}));
    EXPECT_TRUE(escapes.has_value());
    if (escapes) expectEscapes(escapes->texts);

    // Alone, and as it is built without the sanitizers (whose threads
    // would not start under the filter, for want of their own processors).
    const DirectRun alone = runFault("escape", fd, QStringLiteral(READER_PLAIN_PROGRAM));
    ::close(fd);
    ASSERT_TRUE(::setrlimit(RLIMIT_MSGQUEUE, &queues) == 0);
    ASSERT_TRUE(alone.ended);
    ASSERT_TRUE(WIFEXITED(alone.status)) << alone.status;
    const std::optional<ReaderAnswer> aloneAnswer = ReaderAnswer::parse(alone.output);
    ASSERT_TRUE(aloneAnswer.has_value());
    expectEscapes(aloneAnswer->texts);
    rlimit coreAfter{};
    ASSERT_EQ(::getrlimit(RLIMIT_CORE, &coreAfter), 0);
    EXPECT_EQ(coreAfter.rlim_cur, coreBefore.rlim_cur);
    EXPECT_EQ(coreAfter.rlim_max, coreBefore.rlim_max);
    EXPECT_TRUE(allReaped());
}

// Once sealed the process holds few threads (the main one and its pool's,
// all started before the filter), may have few signals queued to it, and
// may open few descriptors beyond those it holds: /proc shows each while a
// held process waits under its filter.
TEST_F(PictureReaderProcessTest, TheSealedProcessHoldsFewThreadsSignalsAndDescriptors) {
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--hold")});
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    PictureReaderProcess reading(fd, {}, [](std::optional<ReaderAnswer>) {});
    ::close(fd);
    const qint64 pid = reading.pid();
    ASSERT_GT(pid, 0);
    // Its filter is set last: what /proc shows then is what it holds sealed.
    QMap<QString, QString> status;
    waitUntil(
        [&] {
            status.clear();
            QFile file(QStringLiteral("/proc/%1/status").arg(pid));
            if (file.open(QIODevice::ReadOnly))
                for (const QString& line : QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')))
                    status.insert(line.section(QLatin1Char(':'), 0, 0),
                                  line.section(QLatin1Char(':'), 1).trimmed());
            return status.value(QStringLiteral("Seccomp")) == QStringLiteral("2");
        },
        60000);
    ASSERT_EQ(status.value(QStringLiteral("Seccomp")), QStringLiteral("2"));
    const QMap<QString, QStringList> limits = procLimits(pid);
    const int threads = status.value(QStringLiteral("Threads")).toInt();
    EXPECT_GE(threads, 2);  // its pool's, for scaling, started before the filter
    EXPECT_LE(threads, ReaderSeal::kMaxThreads);
    EXPECT_EQ(limits.value(QStringLiteral("Max pending signals")).mid(0, 2),
              QStringList({QString::number(ReaderSeal::kQueuedSignals),
                           QString::number(ReaderSeal::kQueuedSignals)}));
    const QStringList files = limits.value(QStringLiteral("Max open files"));
    ASSERT_GE(files.size(), 2);
    EXPECT_EQ(files[0], files[1]);
    const int open = int(QDir(QStringLiteral("/proc/%1/fd").arg(pid))
                             .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                             .size());
    EXPECT_GE(open, 4);
    EXPECT_LE(files[0].toInt(), open + ReaderSeal::kSpareDescriptors);
}

// A call by another ABI's numbers (x32's, which the kernel takes on this
// one's entry) ends the whole process at once, not only its calling
// thread: the pool's threads would otherwise wait on.
TEST_F(PictureReaderProcessTest, ACallByAnotherAbiEndsTheProcess) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const DirectRun run = runFault("x32", fd);
    ::close(fd);
    ASSERT_TRUE(run.ended);
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
    EXPECT_EQ(WTERMSIG(run.status), SIGSYS);
    EXPECT_TRUE(run.output.isEmpty());
}

// The process ends at once unless its parent is the one handed to it (the
// app's own id, which the app hands over on its command line): a parent
// gone, whoever the process was handed to since, or any other process
// named, and it reads nothing.
TEST_F(PictureReaderProcessTest, TheProcessEndsUnlessItsParentIsTheOneHandedToIt) {
    {
        PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--hold")});
        const int held = openPicture(blankPng(QSize(8, 8), 8, 0));
        PictureReaderProcess reading(held, {}, [](std::optional<ReaderAnswer>) {});
        ::close(held);
        ASSERT_GT(reading.pid(), 0);
        // Its command line once it runs the program (before, the app's own).
        QList<QByteArray> arguments;
        waitUntil(
            [&] {
                QFile file(QStringLiteral("/proc/%1/cmdline").arg(reading.pid()));
                if (!file.open(QIODevice::ReadOnly)) return false;
                arguments = file.readAll().split('\0');
                return arguments.value(0).endsWith("tavesh-picture-reader");
            },
            60000);
        const qsizetype at = arguments.indexOf(QByteArray("--parent"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(arguments.value(at + 1), QByteArray::number(::getpid()));
        PictureReaderProcess::setExtraArgumentsForTesting({});
    }
    const pid_t gonePid = ::fork();
    if (gonePid == 0) ::_exit(0);
    ASSERT_GT(gonePid, 0);
    ASSERT_EQ(::waitpid(gonePid, nullptr, 0), gonePid);
    struct Case {
        const char* name;
        pid_t parent;
        bool reads;
    };
    const Case cases[] = {
        {"its parent", ::getpid(), true},
        {"a parent gone", gonePid, false},
        {"the first process", 1, false},
    };
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DirectRun run = runDirect(PictureReaderProcess::programPath(),
                                        {QStringLiteral("--fd"), QStringLiteral("3"),
                                         QStringLiteral("--parent"), QString::number(c.parent)},
                                        fd, environmentWith({}));
        ASSERT_TRUE(run.ended);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
        EXPECT_EQ(WEXITSTATUS(run.status) == 0, c.reads);
        const std::optional<ReaderAnswer> answer = ReaderAnswer::parse(run.output);
        EXPECT_EQ(answer.has_value() && answer->read, c.reads);
    }
    ::close(fd);
}

// An app that is the first process of its pid namespace (a container
// started with the app as its command) reads pictures: its reading process
// takes it for the live parent it is. A run of its own is started as the
// first process of a namespace of its own, where the system allows one.
TEST_F(PictureReaderProcessTest, AnAppThatIsTheFirstProcessReadsPictures) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    const QByteArray program = QByteArrayLiteral(READER_FIRST_PROCESS_CHILD);
    char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
    QList<QByteArray> environment = environmentWith({});
    std::vector<char*> envp;
    for (QByteArray& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    // A child in a new pid namespace (as root, or in a user namespace of
    // its own where the system lets any user make one): only system calls
    // until its exec.
    pid_t pid = -1;
    for (const unsigned long flags : {CLONE_NEWPID, CLONE_NEWPID | CLONE_NEWUSER}) {
        pid = pid_t(::syscall(SYS_clone, flags | SIGCHLD, nullptr, nullptr, nullptr, nullptr));
        if (pid == 0) {
            if (::dup2(fd, 3) != 3 || ::dup2(out[1], 1) != 1) ::_exit(126);
            ::execve(argv[0], argv, envp.data());
            ::_exit(126);
        }
        if (pid > 0) break;
    }
    ::close(out[1]);
    ::close(fd);
    if (pid < 0) {
        ::close(out[0]);
        GTEST_SKIP() << "no pid namespace can be made here: " << std::strerror(errno);
    }
    QByteArray said;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) != 0) {
        if (n > 0)
            said.append(buffer, n);
        else if (errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_EQ(said.trimmed(), QByteArray("process 1 read the picture"));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A process that ignores the signals of its processor limit, blocks every
// signal and spins is ended all the same (SIGKILL, which nothing can stop)
// at its limit: the processor time it used is the limit, and not a tenth of
// a second more.
TEST_F(PictureReaderProcessTest, TheProcessorLimitCannotBeIgnored) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const DirectRun run = runFault("spin", fd);
    ::close(fd);
    ASSERT_TRUE(run.ended);
    ASSERT_TRUE(WIFSIGNALED(run.status)) << run.status;
    EXPECT_EQ(WTERMSIG(run.status), SIGKILL);
    EXPECT_TRUE(run.output.isEmpty());
    // Processor time, which a loaded machine does not stretch.
    EXPECT_LE(run.cpuSeconds, ReaderLimits::cpuMs() / 1000.0 + 0.1);
    EXPECT_GE(run.cpuSeconds, ReaderLimits::cpuMs() / 1000.0 - 0.1);
}

// The process's environment is its own, however it is started: nothing of
// the app's but what Qt's image reading needs, neither in what the app
// hands it nor after the program's own wipe.
TEST_F(PictureReaderProcessTest, TheProcessHasOnlyItsOwnEnvironment) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    qputenv("TAVESH_TEST_SECRET", "hunter2");
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("env")});
    const std::optional<ReaderAnswer> throughApp = readThrough(fd);
    // What the app hands over, as the program finds it before its own wipe.
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("handed")});
    const std::optional<ReaderAnswer> handed = readThrough(fd);
    qunsetenv("TAVESH_TEST_SECRET");
    const DirectRun alone =
        runFault("env", fd, PictureReaderProcess::programPath(), "TAVESH_TEST_SECRET=hunter2");
    ::close(fd);
    ASSERT_TRUE(throughApp.has_value());
    ASSERT_TRUE(handed.has_value());
    ASSERT_TRUE(alone.ended);
    const std::optional<ReaderAnswer> aloneAnswer = ReaderAnswer::parse(alone.output);
    ASSERT_TRUE(aloneAnswer.has_value());
    const QSet<QString> allowed = allowedEnvironment();
    for (const QStringList& names : {throughApp->texts, handed->texts, aloneAnswer->texts}) {
        EXPECT_TRUE(names.contains(QStringLiteral("LC_ALL"))) << names.join(QLatin1Char(' ')).toStdString();
        for (const QString& name : names) EXPECT_TRUE(allowed.contains(name)) << name.toStdString();
    }
    EXPECT_TRUE(allReaped());
}

// Whatever goes wrong in the process, the app hears no answer, and the
// process is gone: killed at its deadline or when it writes more than an
// answer can be, or ended on its own. A program that cannot be run at all
// (not there, not executable: its exec failed) is told apart: the
// installation is incomplete, not the picture bad. A program that ran and
// ended with 127 (as a loader missing a library does, and as a decoder
// taken over can) is no such thing.
TEST_F(PictureReaderProcessTest, AFailingProcessAnswersNothingAndIsGone) {
    const QString flood = dir_.file(QStringLiteral("flood.sh"));
    ASSERT_TRUE(writeFile(flood, "#!/bin/sh\nexec /usr/bin/head -c 100000000 /dev/zero\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(flood).constData(), 0700), 0);
    const QString exits127 = dir_.file(QStringLiteral("exits-127.sh"));
    ASSERT_TRUE(writeFile(exits127, "#!/bin/sh\nexit 127\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(exits127).constData(), 0700), 0);
    const QString notExecutable = dir_.file(QStringLiteral("not-executable"));
    ASSERT_TRUE(writeFile(notExecutable, "#!/bin/sh\nexit 0\n"));
    struct Case {
        const char* name;
        QStringList arguments;
        QString program;
        int deadlineMs;
        bool notStarted;
    };
    const Case cases[] = {
        {"it crashes", {QStringLiteral("--fault"), QStringLiteral("crash")}, QString(), 0, false},
        {"it answers garbage", {QStringLiteral("--fault"), QStringLiteral("garbage")}, QString(), 0, false},
        // Held, it never answers: killed at its deadline, here a short one
        // (whatever the deadline, nothing comes).
        {"it waits", {QStringLiteral("--hold")}, QString(), 500, false},
        {"it writes more than an answer can be", {}, flood, 0, false},
        {"it is not there", {}, dir_.file(QStringLiteral("missing")), 0, true},
        {"it cannot be executed", {}, notExecutable, 0, true},
        {"it ran and ended with 127", {}, exits127, 0, false},
    };
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureReaderProcess::setExtraArgumentsForTesting(c.arguments);
        PictureReaderProcess::setProgramPathForTesting(c.program);
        PictureReaderProcess::setDeadlineForTesting(c.deadlineMs);
        bool done = false;
        std::optional<ReaderAnswer> answer;
        PictureReaderProcess reading(fd, {}, [&](std::optional<ReaderAnswer> a) {
            answer = std::move(a);
            done = true;
        });
        const qint64 pid = reading.pid();
        ASSERT_TRUE(waitUntil([&] { return done; }, 180000));
        EXPECT_FALSE(answer.has_value());
        EXPECT_EQ(reading.notStarted(), c.notStarted);
        EXPECT_TRUE(allReaped());
        if (pid > 0) {
            EXPECT_TRUE(gone(pid));
        }
    }
    ::close(fd);
}

// What the process writes on its standard error reaches the app's log, not
// the app's own standard error: at most a few KiB of it a reading, each
// control character written out as \xNN (a terminal's escapes do nothing),
// each invisible formatting character (direction marks, embeddings,
// overrides, isolates, zero-width ones, the byte-order mark) or line
// separator as \uNNNN or \UNNNNNNNN (a line cannot be made to read
// otherwise than it is), and more than was read said so.
TEST_F(PictureReaderProcessTest, ItsStandardErrorIsBoundedAndEscapedInTheLog) {
    const QString noisy = dir_.file(QStringLiteral("noisy.sh"));
    ASSERT_TRUE(writeFile(noisy,
                          "#!/bin/sh\n"
                          "printf 'first \\033[31mred\\033]0;title\\007 line\\n' >&2\n"
                          "printf 'second \\342\\200\\256evil\\342\\200\\254 \\342\\200\\213\\330\\234"
                          "\\342\\201\\246\\357\\273\\277\\342\\200\\250\\363\\240\\200\\201 end\\n' >&2\n"
                          "/usr/bin/head -c 200000 /dev/zero | /usr/bin/tr '\\0' x >&2\n"
                          "exit 1\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(noisy).constData(), 0700), 0);
    PictureReaderProcess::setProgramPathForTesting(noisy);
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
            if (QByteArray(context.category) == "tavesh.platform.reader") logged.append(message);
        });
    // The app's own standard error, for the time of the reading.
    const QString errFile = dir_.file(QStringLiteral("app-stderr"));
    const int saved = ::dup(2);
    const int redirected = ::open(QFile::encodeName(errFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(redirected, 0);
    ::dup2(redirected, 2);
    ::close(redirected);
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const std::optional<ReaderAnswer> answer = readThrough(fd);
    ::close(fd);
    ::dup2(saved, 2);
    ::close(saved);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(answer.has_value());
    QFile err(errFile);
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    EXPECT_EQ(err.readAll(), QByteArray());
    const QString all = logged.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("first \\x1b[31mred\\x1b]0;title\\x07 line")))
        << all.left(300).toStdString();
    EXPECT_TRUE(all.contains(
        QStringLiteral("second \\u202eevil\\u202c \\u200b\\u061c\\u2066\\ufeff\\u2028\\U000e0001 end")))
        << all.left(300).toStdString();
    for (const char32_t hidden :
         {0x1bU, 0x07U, 0x202eU, 0x202cU, 0x200bU, 0x061cU, 0x2066U, 0xfeffU, 0x2028U, 0xe0001U})
        EXPECT_FALSE(all.toUcs4().contains(hidden)) << std::hex << uint(hidden);
    EXPECT_EQ(logged.last(), QStringLiteral("the picture reader said: (more followed, not read)"));
    EXPECT_LT(all.size(), 6000);
    EXPECT_TRUE(allReaped());
}

// A flood on the process's standard error costs the app nothing: once it
// has kept its few KiB the app closes its end, so the process's next write
// fails (the flood here answers how much it wrote before one did: what the
// app read and what the pipe held), and the app's own processor time for
// the reading is that of the same reading without the flood, give or take a
// loaded machine's noise.
TEST_F(PictureReaderProcessTest, AFloodOnItsStandardErrorCostsTheAppNothing) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const auto appSeconds = [] {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    // The app's processor time from the start to the answer, waited for
    // without spinning.
    const auto read = [&](const QStringList& arguments, double* seconds) {
        PictureReaderProcess::setExtraArgumentsForTesting(arguments);
        const double before = appSeconds();
        QEventLoop loop;
        bool done = false;
        std::optional<ReaderAnswer> answer;
        PictureReaderProcess::Options options;
        options.previewBox = QSize(100, 80);
        PictureReaderProcess reading(fd, options, [&](std::optional<ReaderAnswer> a) {
            answer = std::move(a);
            done = true;
            loop.quit();
        });
        QTimer::singleShot(180000, &loop, &QEventLoop::quit);
        loop.exec();
        *seconds = appSeconds() - before;
        EXPECT_TRUE(done);
        return answer;
    };
    double plainSeconds = 0;
    double floodSeconds = 0;
    const std::optional<ReaderAnswer> plain = read({}, &plainSeconds);
    // The 4 KiB the log keeps, not shown.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const std::optional<ReaderAnswer> flooded =
        read({QStringLiteral("--fault"), QStringLiteral("flood")}, &floodSeconds);
    qInstallMessageHandler(previous);
    ::close(fd);
    RecordProperty("app_seconds_plain", QString::number(plainSeconds, 'f', 3).toStdString());
    RecordProperty("app_seconds_flood", QString::number(floodSeconds, 'f', 3).toStdString());
    EXPECT_LT(floodSeconds, plainSeconds + 0.5) << plainSeconds;
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->read);
    ASSERT_TRUE(flooded.has_value());
    ASSERT_EQ(flooded->texts.size(), 1);
    const QString said = flooded->texts[0];
    EXPECT_TRUE(said.endsWith(QStringLiteral(" bytes, then Broken pipe"))) << said.toStdString();
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const int pipeBytes = ::fcntl(ends[0], F_GETPIPE_SZ);
    ::close(ends[0]);
    ::close(ends[1]);
    ASSERT_GT(pipeBytes, 0);
    // Written in blocks of 4 KiB: what the app read, at most 4 KiB and a
    // byte, and what the pipe held when it was closed.
    EXPECT_LE(said.section(QLatin1Char(' '), 0, 0).toLongLong(), 2 * 4096 + pipeBytes) << said.toStdString();
    EXPECT_TRUE(allReaped());
}

// The address-space limit, where a build can hold one (the sanitizers'
// shadow memory is reserved address space, so the program built without
// them is run): /proc shows the limits while it runs, and a decode past the
// walks' bounds that would map more than the limit fails at once, as a
// picture not read, instead of filling memory.
TEST_F(PictureReaderProcessTest, TheAddressSpaceLimitHolds) {
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--hold")});
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    {
        PictureReaderProcess reading(fd, {}, [](std::optional<ReaderAnswer>) {});
        ASSERT_GT(reading.pid(), 0);
        // Set as the program starts, before it loads Qt.
        QMap<QString, QStringList> limits;
        waitUntil(
            [&] {
                limits = procLimits(reading.pid());
                return !limits.isEmpty() && limits.value(QStringLiteral("Max address space")).value(0) !=
                                                QStringLiteral("unlimited");
            },
            60000);
        const QStringList space = limits.value(QStringLiteral("Max address space"));
        ASSERT_GE(space.size(), 2);
        EXPECT_EQ(space[0], space[1]);
        const qint64 bytes = space[0].toLongLong();
        EXPECT_GE(bytes, 256LL << 20);
        EXPECT_LE(bytes, 1LL << 30);
        const QStringList cpu = limits.value(QStringLiteral("Max cpu time"));
        ASSERT_GE(cpu.size(), 2);
        EXPECT_EQ(cpu[0], cpu[1]);
        EXPECT_GT(cpu[0].toInt(), 0);
        EXPECT_EQ(limits.value(QStringLiteral("Max core file size")).mid(0, 2),
                  QStringList({QStringLiteral("0"), QStringLiteral("0")}));
    }
    ::close(fd);
    // 30000 x 30000 run-length coded: 900 MB of 8-bit pixels, from a file of
    // a few bytes; read past the walks' bounds.
    PictureReaderProcess::setExtraArgumentsForTesting(
        {QStringLiteral("--fault"), QStringLiteral("unbounded")});
    const int large = openPicture(bmpFile(QSize(30000, 30000), 8, 1, QByteArray("\0\1", 2)));
    const std::optional<ReaderAnswer> answer = readThrough(large);
    ::close(large);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->read);
    EXPECT_TRUE(allReaped());
}

// Pictures at the edges of the sizes read, through the reading program as
// the app starts it, built without the sanitizers so that its address-space
// limit holds, and pinned to one processor so that what it may map does not
// depend on the machine's (each thread of its pool reserves address space
// for a malloc arena of its own). A document scanner's A4 page at 600 dpi
// with the bill's code is read, in black and white (one bit a pixel, PNG
// and BMP) and in 8-bit grey (BMP). The largest picture of one bit a pixel the walk admits is decoded
// within the limit: the walk counts the grey it is made into, and that is
// all the reading holds of it; one pixel more each way is too large. A
// progressive JPEG claiming the most its coefficient budget allows is read,
// in colour at full resolution (4:4:4) and at half (4:2:0); one block more
// each way is too large.
TEST_F(PictureReaderProcessTest, PicturesAtTheEdgesOfTheSizesAreReadWithinTheLimits) {
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    BillPage page(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(4961, 7016), 1180);
    const QImage scan = oneBitPage(page);
    // A file of a few bytes claiming the picture: Qt decodes its missing rows as
    // zeros, a page all but black, where a finder that walks dark pixels works longest.
    const auto claimedBits = [](int side) {
        return bmpFile(QSize(side, side), 1, 0, QByteArray(4096, '\xff'));
    };
    const QStringList code{QString::fromLatin1(kBillCode)};
    // The same page in 8-bit grey, as a scanner's grey mode saves it: the
    // second look's lines beside the picture narrowed for the scan must
    // leave it admitted.
    const QString greyPath = dir_.file(QStringLiteral("a4-grey.bmp"));
    ASSERT_TRUE(writeBmp(page, greyPath, 8));
    QFile greyFile(greyPath);
    ASSERT_TRUE(greyFile.open(QIODevice::ReadOnly));
    const QByteArray greyBmp = greyFile.readAll();
    greyFile.close();
    QFile::remove(greyPath);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool read;  // else refused by the walk, as too large
        QStringList texts;
    };
    const Case cases[] = {
        {"A4 at 600 dpi, 1-bit grey PNG", oneBitGreyPng(scan), true, code},
        {"A4 at 600 dpi, 1-bit BMP", oneBitBmp(scan), true, code},
        {"A4 at 600 dpi, 8-bit grey BMP", greyBmp, true, code},
        {"1-bit BMP, 12203 x 12203", claimedBits(12203), true, {}},
        {"1-bit BMP, 12204 x 12204", claimedBits(12204), false, {}},
        {"progressive 4:4:4, 5280 x 5280", claimingProgressiveJpeg(QSize(5280, 5280), true, true), true, {}},
        {"progressive 4:4:4, 5288 x 5288", claimingProgressiveJpeg(QSize(5288, 5288), true, true), false, {}},
        {"progressive 4:2:0, 7472 x 7472", claimingProgressiveJpeg(QSize(7472, 7472), true), true, {}},
        {"progressive 4:2:0, 7488 x 7488", claimingProgressiveJpeg(QSize(7488, 7488), true), false, {}},
    };
    // The program started from this thread inherits its processors; they
    // are given back however the test ends.
    struct Pinned {
        cpu_set_t all{};
        ~Pinned() { ::sched_setaffinity(0, sizeof all, &all); }
    } pinned;
    ASSERT_EQ(::sched_getaffinity(0, sizeof pinned.all, &pinned.all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &pinned.all)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int fd = openPicture(c.bytes);
        QFile file;
        ASSERT_TRUE(file.open(::dup(fd), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        const PictureWalk walked = PictureFile::walk(file, ReaderLimits::pictureBounds());
        EXPECT_EQ(walked.valid, c.read);
        EXPECT_EQ(walked.tooLarge, !c.read);
        ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
        const std::optional<ReaderAnswer> answer = readThrough(fd);
        ::close(fd);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->read, c.read);
        EXPECT_EQ(answer->texts, c.texts);
    }
    EXPECT_TRUE(allReaped());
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

namespace {

// The largest picture of `shape` (its width to its height) whose decode,
// as Qt decodes it to `format`, the reader's budget admits; for a PNG of
// `depth` and `colourType` (0: a BMP) its work bound too, and for a BMP of
// `bmpBits` the file's bound.
QSize largestAdmitted(QSize shape, QImage::Format format, int depth, int colourType, int bmpBits = 0) {
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    const auto sized = [&](int width) {
        return QSize(width, int(qint64(width) * shape.height() / shape.width()));
    };
    const auto fits = [&](int width) {
        const QSize size = sized(width);
        if (PictureFile::decodeBytes(size, format, bounds.maxSide, bounds.secondLookPixels) >
            bounds.maxDecodeBytes)
            return false;
        if (bmpBits > 0)
            return (qint64(size.width()) * bmpBits / 8 + 3) / 4 * 4 * size.height() + 2048 <=
                   bounds.maxBmpFileBytes;
        PngLayout layout;
        layout.width = size.width();
        layout.height = size.height();
        layout.bitDepth = depth;
        layout.colourType = colourType;
        return layout.inflatedBytes() + qint64(size.width()) * size.height() <= bounds.maxPngWork;
    };
    int low = 1, high = 65536;
    while (low + 1 < high) {
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return sized(low);
}

// The largest picture of each kind the walks admit, as the tests' generator
// (picture_writer) makes a phone's photo, a screenshot and a scan.
struct LargestPicture {
    const char* name;
    const char* kind;  // picture_writer's
    QSize size;
};
std::vector<LargestPicture> largestPictures() {
    const QSize a4(4960, 7016);  // an A4 page at 600 dpi
    return {
        // 160 MiB of coefficients: 572 x 381 units of 16 x 16 pixels.
        {"progressive photo, the most coefficients", "progressive", QSize(9152, 6096)},
        {"200 MP baseline photo, under the file's bound", "baseline", QSize(16320, 12240)},
        {"colour PNG (a screenshot)", "png", largestAdmitted(QSize(1, 1), QImage::Format_RGB32, 8, 2)},
        {"grey PNG (a scan of a page)", "grey-png", largestAdmitted(a4, QImage::Format_Grayscale8, 8, 0)},
        {"8-bit BMP (a scan of a page)", "bmp8", largestAdmitted(a4, QImage::Format_Indexed8, 0, 0, 8)},
        {"24-bit BMP (a scan of a page)", "bmp24", largestAdmitted(a4, QImage::Format_RGB32, 0, 0, 24)},
    };
}

// Runs the generator once for each list of arguments, side by side, each a
// process of its own; fails where one does not end well.
testing::AssertionResult writePictures(const QList<QStringList>& arguments) {
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QStringList& a : arguments) {
        auto writer = std::make_unique<QProcess>();
        writer->start(QStringLiteral(PICTURE_WRITER), a);
        writers.push_back(std::move(writer));
    }
    for (const auto& writer : writers) {
        if (!writer->waitForFinished(-1)) return testing::AssertionFailure() << "the generator did not run";
        if (writer->exitStatus() != QProcess::NormalExit || writer->exitCode() != 0)
            return testing::AssertionFailure() << writer->readAllStandardError().toStdString();
    }
    return testing::AssertionSuccess();
}

}  // namespace

// Every picture the walks admit is read whatever the machine's processors:
// the largest of each kind, as the tests' generator makes a phone's photo,
// a screenshot and a scan, each read with the pool at its most (every
// thread the program ever starts) and at one thread, by the program as
// built without the sanitizers (which can hold its address-space limit),
// as the app runs it. Each is read, its code found, within its limits.
TEST_F(PictureReaderProcessTest, TheLargestPicturesAreReadWithThePoolAtItsMost) {
    const std::vector<LargestPicture> pictures = largestPictures();
    QList<QStringList> writes;
    for (const LargestPicture& p : pictures)
        writes.append({QString::fromLatin1(p.kind), QString::number(p.size.width()),
                       QString::number(p.size.height()), dir_.file(QString::fromLatin1(p.kind))});
    ASSERT_TRUE(writePictures(writes));
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    for (const LargestPicture& p : pictures) {
        const QString path = dir_.file(QString::fromLatin1(p.kind));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const PictureWalk walked = PictureFile::walk(file, ReaderLimits::pictureBounds());
            ASSERT_TRUE(walked.valid)
                << p.name << " " << p.size.width() << " x " << p.size.height() << " is not admitted";
        }
        const int fd = PictureFile::openRegular(path);
        ASSERT_GE(fd, 0);
        for (const int pool : {ReaderSeal::kPoolThreads, 1}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 x %3, pool of %4")
                             .arg(QString::fromLatin1(p.name))
                             .arg(p.size.width())
                             .arg(p.size.height())
                             .arg(pool)
                             .toStdString());
            PictureReaderProcess::setExtraArgumentsForTesting(
                {QStringLiteral("--pool"), QString::number(pool)});
            const std::optional<ReaderAnswer> answer = readThrough(fd);
            ASSERT_TRUE(answer.has_value());
            EXPECT_TRUE(answer->read);
            EXPECT_EQ(answer->texts.join(QLatin1Char(' ')).toStdString(), kBillCode.toStdString());
        }
        ::close(fd);
        QFile::remove(path);
    }
    EXPECT_TRUE(allReaped());
}

// The largest picture of each kind the walks admit, its code spanning a
// tenth of the width (under a pixel a module once scaled to the scan side,
// so that the first look, checked here, reads none of them): read by the
// second look, through the program built without the sanitizers, as the
// app runs it, within its real limits (its processor time, its address
// space) and its code found.
TEST_F(PictureReaderProcessTest, TheLargestPicturesOnlyTheSecondLookReadsAreRead) {
    const std::vector<LargestPicture> pictures = largestPictures();
    QList<QStringList> writes;
    for (const LargestPicture& p : pictures)
        writes.append({QString::fromLatin1(p.kind), QString::number(p.size.width()),
                       QString::number(p.size.height()), dir_.file(QString::fromLatin1(p.kind)),
                       QString::number(p.size.width() / 10)});
    ASSERT_TRUE(writePictures(writes));
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    for (const LargestPicture& p : pictures) {
        SCOPED_TRACE(QStringLiteral("%1, %2 x %3")
                         .arg(QString::fromLatin1(p.name))
                         .arg(p.size.width())
                         .arg(p.size.height())
                         .toStdString());
        const QString path = dir_.file(QString::fromLatin1(p.kind));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const PictureWalk walked = PictureFile::walk(file, bounds);
            ASSERT_TRUE(walked.valid) << "not admitted";
            const QImage scanned = PictureFile::read(file, walked, bounds);
            ASSERT_FALSE(scanned.isNull());
            EXPECT_TRUE(zbarScan(scanned, {}).isEmpty()) << "the first look reads it";
        }
        const int fd = PictureFile::openRegular(path);
        ASSERT_GE(fd, 0);
        const std::optional<ReaderAnswer> answer = readThrough(fd);
        ::close(fd);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(' ')).toStdString(), kBillCode.toStdString());
        QFile::remove(path);
    }
    EXPECT_TRUE(allReaped());
}

// Run as root, the sealed process holds no capability, in any thread
// (every set empty, the bounding and ambient ones too: what its threads
// show as it seals itself), and the calls a capability would pass are
// refused: memory locked in, advice the reading never gives.
TEST_F(PictureReaderProcessTest, RunAsRootTheProcessHoldsNoCapability) {
    if (::geteuid() != 0) GTEST_SKIP() << "run as root only";
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    PictureReaderProcess::setExtraArgumentsForTesting(
        {QStringLiteral("--fault"), QStringLiteral("capabilities")});
    const std::optional<ReaderAnswer> answer = readThrough(fd);
    ::close(fd);
    ASSERT_TRUE(answer.has_value());
    const QStringList rows = answer->texts;
    ASSERT_GE(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("threads "))) << rows[0].toStdString();
    EXPECT_GE(rows[0].section(QLatin1Char(' '), 1).toInt(), 2);  // its pool's threads among them
    QStringList expected;
    for (const char* set : {"CapInh", "CapPrm", "CapEff", "CapBnd", "CapAmb"})
        expected << QString::fromLatin1(set) + QStringLiteral(" none");
    expected << capabilityCallRows();
    EXPECT_EQ(rows.mid(1).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(allReaped());
}

// A whole answer is taken as soon as it has arrived: a process that
// answers and then hangs (waiting, using no processor time, so that its
// processor limit never ends it) is ended by the app and its answer shown.
// With the app's deadline put an hour off nothing else could end this
// reading: the answer comes within the deadline the app really has, where
// a reading that waited for the process's end would never answer.
TEST_F(PictureReaderProcessTest, AWholeAnswerIsTakenAsSoonAsItArrives) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("hang")});
    PictureReaderProcess::setDeadlineForTesting(3600 * 1000);
    bool done = false;
    std::optional<ReaderAnswer> answer;
    qint64 pid = 0;
    {
        PictureReaderProcess reading(fd, {}, [&](std::optional<ReaderAnswer> a) {
            answer = std::move(a);
            done = true;
        });
        pid = reading.pid();
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitUntil([&] { return done; }, ReaderLimits::deadlineMs()))
            << "no answer within the app's own deadline while the process hangs after answering";
    }
    ::close(fd);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->read);
    EXPECT_EQ(answer->texts, QStringList({QStringLiteral("answered, then hung")}));
    EXPECT_TRUE(allReaped());
    EXPECT_TRUE(gone(pid));
}

// Messages past what the app reads of the process's standard error never
// cost the answer: 6 KiB of them, more than the app keeps, and once the
// app has closed its end one more, which fails (the process is not ended
// by it), and then the answer, which the app takes.
TEST_F(PictureReaderProcessTest, MessagesPastTheBoundNeverCostTheAnswer) {
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("chatter")});
    const std::optional<ReaderAnswer> answer = readThrough(fd);
    qInstallMessageHandler(previous);
    ::close(fd);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->texts, QStringList({QStringLiteral("one more message Broken pipe")}));
    EXPECT_TRUE(allReaped());
}

// Where a limit cannot be set the program reads nothing, not a byte of the
// picture, and says so: started with no room for a queued signal, its
// processor-time timer (whose expiry is a signal the kernel queues) cannot
// be made, root or not. The picture's reads are watched (inotify): the
// same start with its limits set reads it.
TEST_F(PictureReaderProcessTest, WhereALimitCannotBeSetNothingIsRead) {
    const QString path = dir_.file(QStringLiteral("picture"));
    const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_ACCESS), 0);
    const auto readsSeen = [watch] {
        char events[4096];
        int seen = 0;
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;) seen += int(n);
        return seen > 0;
    };
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { logged.append(message); });
    struct Case {
        const char* name;
        rlim_t queuedSignals;
        bool reads;
    };
    rlimit queued{};
    ASSERT_EQ(::getrlimit(RLIMIT_SIGPENDING, &queued), 0);
    const Case cases[] = {
        {"no room for a queued signal", 0, false},
        {"its limits set", queued.rlim_cur, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logged.clear();
        (void)readsSeen();
        bool done = false;
        std::optional<ReaderAnswer> answer;
        {
            // Only for the start: the process inherits it.
            const rlimit start{c.queuedSignals, queued.rlim_max};
            ASSERT_EQ(::setrlimit(RLIMIT_SIGPENDING, &start), 0);
            PictureReaderProcess reading(fd, {}, [&](std::optional<ReaderAnswer> a) {
                answer = std::move(a);
                done = true;
            });
            ASSERT_EQ(::setrlimit(RLIMIT_SIGPENDING, &queued), 0);
            ASSERT_TRUE(waitUntil([&] { return done; }, 180000));
        }
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->read, c.reads);
        EXPECT_EQ(readsSeen(), c.reads);
        EXPECT_EQ(logged.join(QLatin1Char('\n')).contains(QStringLiteral("could not be sealed; not reading")),
                  !c.reads)
            << logged.join(QLatin1Char('\n')).toStdString();
    }
    qInstallMessageHandler(previous);
    ::close(watch);
    ::close(fd);
    EXPECT_TRUE(allReaped());
}

// A personality that makes readable memory executable, set as the program
// starts (by a library its loader preloads, before the program's own code
// runs; an exec clears the flag, so a launcher's setting never reaches
// it), would make every mapping the filter lets through executable: the
// process cannot be sealed then, and answers that nothing was read. The
// same picture, the same program, without it: read.
TEST_F(PictureReaderProcessTest, UnderAPersonalityThatRunsReadMemoryNothingIsRead) {
    const int fd = openPicture(pngOf(drawBarcode(BARCODE_C25INTER, kBillCode)));
    const struct {
        const char* name;
        QByteArray environment;
        bool read;
    } cases[] = {
        {"as started", QByteArray(), true},
        {"readable memory executable", QByteArray("LD_PRELOAD=") + READ_IMPLIES_EXEC_LIBRARY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DirectRun run =
            runDirect(QStringLiteral(READER_PLAIN_PROGRAM), {QStringLiteral("--fd"), QStringLiteral("3")}, fd,
                      environmentWith(c.environment));
        ASSERT_TRUE(run.ended);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
        const std::optional<ReaderAnswer> answer = ReaderAnswer::parse(run.output);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->read, c.read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(),
                  c.read ? kBillCode.toStdString() : std::string());
    }
    ::close(fd);
}

// Pictures that cost more than their bytes or pixels tell, each as the
// tests' generator makes it, read through the app's path by the program
// built without the sanitizers, its pool at its most: one pixel wide and
// millions of rows tall (a read, a conversion, a row of sums each), one row
// of 48 million pixels (every line the second look holds by width that
// long), a flat gigapixel JPEG, JPEGs coded arithmetically. Each is read or
// told too large by the walk at once (before any reading process starts,
// where the app walks it), never a signal or a kill; an admitted one gets
// a limit over the base; and the reading itself (the program's own
// processor time, all its threads, as the kernel counts it for this
// process once reaped) ends within 3 s, or within 6 s for the three that
// cost most. The largest arithmetic-coded claim admitted (its decode
// priced at the bound of 1.5 s) took up to 2.6 s with the machine loaded
// and 3.9 s with the pool's 8 threads on two busy cores; 6 s stays under
// the limit it runs under, which would end a decode past its price. The
// two tallest, every line of them scanned each way and light for dark
// too, take 1.0-2.3 s alone and up to 3.1 s with ten at once on eight
// cores (their limits are 23-24 s), where the other rows take at most
// 1.4 s loaded. A read of the file for each row takes the taller 20 s.
TEST_F(PictureReaderProcessTest, EveryPickedFileCostsWhatItIs) {
    enum Verdict { Read, TooLarge };
    struct Shape {
        const char* name;
        const char* kind;  // picture_writer's
        QSize size;
        Verdict verdict;
        double mostSeconds = 3.0;
    };
    const Shape shapes[] = {
        {"24-bit BMP, 1 x 4,000,000", "bmp24-bands", QSize(1, 4000000), Read},
        {"1-bit BMP, 1 x 24,000,000", "bmp1-bands", QSize(1, 24000000), TooLarge},
        {"8-bit run-length BMP of 256 colours, 1 x 4,000,000", "bmp-rle8-tall", QSize(1, 4000000), Read},
        {"8-bit run-length BMP of 256 colours, 1 x 38,000,000", "bmp-rle8-tall", QSize(1, 38000000),
         TooLarge},
        // Taller, priced near 3 s: read within their limits only where a
        // row costs what it is priced at (a read of the file for each, or
        // a colour conversion, would be killed at the limit).
        {"24-bit BMP, 1 x 15,000,000", "bmp24-bands", QSize(1, 15000000), Read, 6.0},
        {"8-bit run-length BMP of 256 colours, 1 x 12,000,000", "bmp-rle8-tall", QSize(1, 12000000), Read,
         6.0},
        {"16-bit BMP, 48,000,000 x 1", "bmp16-bands", QSize(48000000, 1), TooLarge},
        {"flat grey JPEG, 65500 x 16000, a 64-pixel square", "jpeg-flat", QSize(65500, 16000), Read},
        {"arithmetic-coded zeros claiming 32000 x 32000", "arithmetic-zeros", QSize(32000, 32000), TooLarge},
        {"arithmetic-coded noise claiming 6144 x 6144", "arithmetic-claim", QSize(6144, 6144), Read, 6.0},
        {"arithmetic-coded noise claiming 8192 x 8192", "arithmetic-claim", QSize(8192, 8192), TooLarge},
        {"arithmetic-coded progressive grey photo, 9152 x 9152", "arithmetic-progressive-grey",
         QSize(9152, 9152), TooLarge},
        {"arithmetic-coded progressive photo, 9152 x 6096", "arithmetic-progressive", QSize(9152, 6096),
         TooLarge},
    };
    QList<QStringList> writes;
    for (qsizetype i = 0; i < std::ssize(shapes); ++i)
        writes.append({QString::fromLatin1(shapes[i].kind), QString::number(shapes[i].size.width()),
                       QString::number(shapes[i].size.height()),
                       dir_.file(QStringLiteral("shape%1").arg(i))});
    ASSERT_TRUE(writePictures(writes));
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    PictureReaderProcess::setExtraArgumentsForTesting(
        {QStringLiteral("--pool"), QString::number(ReaderSeal::kPoolThreads)});
    for (qsizetype i = 0; i < std::ssize(shapes); ++i) {
        const Shape& s = shapes[i];
        SCOPED_TRACE(s.name);
        const QString path = dir_.file(QStringLiteral("shape%1").arg(i));
        PictureWalk walked;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            walked = PictureFile::walk(file, ReaderLimits::pictureBounds());
        }
        EXPECT_EQ(walked.valid, s.verdict == Read);
        EXPECT_EQ(walked.tooLarge, s.verdict == TooLarge);
        if (walked.valid) {
            EXPECT_GT(ReaderLimits::cpuMs(walked), ReaderLimits::cpuMs());
        }
        // The reading program walks it again itself: what the app's walk
        // refused is not read there either, and what it admitted is read.
        const TimedReading reading = readTimed(path);
        EXPECT_LE(reading.cpuSeconds, s.mostSeconds);
        EXPECT_TRUE(reading.answer.has_value()) << "killed, crashed or no answer";
        if (reading.answer) {
            EXPECT_EQ(reading.answer->read, s.verdict == Read);
        }
        QFile::remove(path);
    }
}

// Pictures of a little drawing behind much work that draws nothing, as
// the tests' generator makes them: 16 x 16 PNGs whose one zlib stream
// begins with deflate blocks that hold nothing (stored, fixed, or dynamic
// with full code tables, which zlib builds for each), and 16 x 16 BMPs run-
// length coded in 8 and 4 bits whose bottom row is followed by escapes that
// draw nothing (absolute runs cut to nothing at the row's end, moves of
// nothing, runs past the row's end). Every byte is priced, so each, read
// by the program built without the sanitizers as the app runs it, is read
// within 3 s of its processor time or told too large by the walk at once:
// just under the largest stream or data the walk admits, just over it, and
// the largest file. Never a signal or a kill.
TEST_F(PictureReaderProcessTest, WorkThatDrawsNothingIsPricedByTheByte) {
    // The most bytes of empty work the walk admits in such a picture.
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    const auto mostAdmitted = [&bounds](const QByteArray& format, int bits) {
        PictureWalk walk;
        walk.valid = true;
        walk.format = format;
        walk.png.width = walk.png.height = walk.bmp.width = walk.bmp.height = 16;
        walk.png.bitDepth = 8;
        walk.bmp.bitCount = bits;
        walk.bmp.compression = bits == 8 ? 1 : 2;
        const auto admits = [&walk](qint64 bytes) {
            walk.png.streamBytes = walk.bmp.dataBytes = bytes;
            return ReaderLimits::withinPrice(walk);
        };
        qint64 low = 0, high = bounds.maxBmpFileBytes;
        while (low + 1 < high) {
            const qint64 mid = (low + high) / 2;
            (admits(mid) ? low : high) = mid;
        }
        return low;
    };
    const qint64 png = mostAdmitted("png", 8), rle8 = mostAdmitted("bmp", 8), rle4 = mostAdmitted("bmp", 4);
    // Each side of the bound, by a quarter of a MiB; and the largest file.
    const qint64 quarter = 256 * 1024;
    struct Shape {
        QString kind;  // picture_writer's
        qint64 bytes;  // of empty work
        bool read;
    };
    QList<Shape> shapes;
    for (const char* blocks : {"stored", "fixed", "dynamic"}) {
        const QString kind = QStringLiteral("png-empty-") + QLatin1String(blocks);
        shapes.append({kind, png - quarter, true});
        shapes.append({kind, png + quarter, false});
    }
    shapes.append({QStringLiteral("png-empty-dynamic"), bounds.maxFileBytes - quarter, false});
    for (const auto& [bits, most] : {std::pair{8, rle8}, std::pair{4, rle4}}) {
        for (const char* escapes : {"absolute", "move", "run"}) {
            const QString kind = QStringLiteral("bmp-rle%1-empty-%2").arg(bits).arg(QLatin1String(escapes));
            shapes.append({kind, most - quarter, true});
            shapes.append({kind, most + quarter, false});
        }
        shapes.append(
            {QStringLiteral("bmp-rle%1-empty-absolute").arg(bits), bounds.maxBmpFileBytes - quarter, false});
    }
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    PictureReaderProcess::setExtraArgumentsForTesting(
        {QStringLiteral("--pool"), QString::number(ReaderSeal::kPoolThreads)});
    const QString path = dir_.file(QStringLiteral("empty-work"));
    for (const Shape& s : shapes) {
        SCOPED_TRACE(testing::Message() << s.kind.toStdString() << ", " << s.bytes << " bytes");
        ASSERT_TRUE(writePictures(
            {{s.kind, QStringLiteral("16"), QStringLiteral("16"), path, QString::number(s.bytes / 1024)}}));
        PictureWalk walked;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            walked = PictureFile::walk(file, bounds);
        }
        EXPECT_EQ(walked.valid, s.read);
        EXPECT_EQ(walked.tooLarge, !s.read);
        const TimedReading reading = readTimed(path);
        EXPECT_LE(reading.cpuSeconds, 3.0);
        ASSERT_TRUE(reading.answer.has_value()) << "killed, crashed or no answer";
        EXPECT_EQ(reading.answer->read, s.read);
        QFile::remove(path);
    }
}

// Memory the reading cannot have is a picture not read, never a signal:
// the program built without the sanitizers (its address space limited)
// asks, once sealed, for more than its address space holds, through a Qt
// container (whose failure throws, through code built without exceptions)
// and through the C++ allocator.
TEST_F(PictureReaderProcessTest, MemoryTheReadingCannotHaveIsAPictureNotRead) {
    PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM));
    for (const char* fault : {"allocation", "new"}) {
        SCOPED_TRACE(fault);
        const int fd = openPicture(blankPng(QSize(8, 8), 8, 0));
        PictureReaderProcess::setExtraArgumentsForTesting(
            {QStringLiteral("--fault"), QString::fromLatin1(fault)});
        const std::optional<ReaderAnswer> answer = readThrough(fd);
        ::close(fd);
        ASSERT_TRUE(answer.has_value()) << "killed, crashed or no answer";
        EXPECT_FALSE(answer->read);
        EXPECT_TRUE(answer->texts.isEmpty());
    }
    EXPECT_TRUE(allReaped());
}
