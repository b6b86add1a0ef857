#include "platform/core/PictureReaderProcess.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/core/ReaderEnvironment.h"
#include "platform/core/ReaderLimits.h"

namespace {

Q_LOGGING_CATEGORY(lcReader, "tavesh.platform.reader", QtWarningMsg)

constexpr auto kProgramFile = "tavesh-picture-reader";
// What the process writes on its standard error is kept up to this much per
// reading, for the app's log; the rest is read and dropped.
constexpr qsizetype kMaxErrorBytes = 4096;
// The exit status of a program that could not be run at all: the loader's
// when a library is missing, and the app's own between fork and exec.
constexpr int kNotRun = 127;

// Main thread only.
QString gProgramOverride;
QStringList gExtraArguments;
int gDeadlineOverride = 0;
bool gQuitHooked = false;
// Every process started and not yet reaped.
std::vector<QPointer<QProcess>> gUnreaped;

void forget(QProcess* process) {
    gUnreaped.erase(std::remove_if(gUnreaped.begin(), gUnreaped.end(),
                                   [process](const QPointer<QProcess>& p) { return !p || p == process; }),
                    gUnreaped.end());
}

// What the process wrote on its standard error, for the log: each line
// apart, every control character written as \xNN, and what was dropped
// past the bound said so.
QStringList errorLines(const QByteArray& kept, qint64 dropped) {
    QStringList lines;
    for (const QByteArray& raw : kept.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        QString shown;
        for (const QChar c : line) {
            if (c.category() == QChar::Other_Control)
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
        if (!shown.isEmpty()) lines.append(shown);
    }
    if (dropped > 0) lines.append(QStringLiteral("(%1 more bytes not kept)").arg(dropped));
    return lines;
}

// The app's quit kills every reading process still running and reaps it (a
// killed process ends at once, whatever it was doing): the quit never
// waits for a picture's reading.
void killAll() {
    const std::vector<QPointer<QProcess>> all = gUnreaped;
    for (const QPointer<QProcess>& p : all) {
        if (!p) continue;
        p->disconnect();
        p->kill();
    }
    for (const QPointer<QProcess>& p : all) {
        if (!p) continue;
        p->waitForFinished(5000);
        forget(p);
        delete p.data();
    }
}

void hookQuit() {
    QCoreApplication* app = QCoreApplication::instance();
    if (gQuitHooked || !app) return;
    gQuitHooked = true;
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { killAll(); });
}

// In the new process between fork and exec (only calls safe there): it is
// to die with the app (the signal stays set across exec), and ends here if
// the app is gone already; the picture's descriptor is kept across exec,
// every other descriptor above the standard three is closed by it, whether
// or not its opener asked for that.
void prepareChild(int fd, pid_t app) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != app) ::_exit(kNotRun);
    ::fcntl(fd, F_SETFD, 0);
    bool marked = (fd == 3 || ::close_range(3, unsigned(fd) - 1, CLOSE_RANGE_CLOEXEC) == 0) &&
                  ::close_range(unsigned(fd) + 1, ~0U, CLOSE_RANGE_CLOEXEC) == 0;
    if (marked) return;
    // A kernel without CLOSE_RANGE_CLOEXEC (before Linux 5.11): one by one.
    rlimit files{};
    const int most =
        ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? int(files.rlim_cur) : 65536;
    for (int other = 3; other < most; ++other)
        if (other != fd) ::fcntl(other, F_SETFD, FD_CLOEXEC);
}

}  // namespace

QString PictureReaderProcess::programPath() {
    if (!gProgramOverride.isEmpty()) return gProgramOverride;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kProgramFile));
}

int PictureReaderProcess::unreapedCount() {
    forget(nullptr);
    return int(gUnreaped.size());
}

void PictureReaderProcess::setProgramPathForTesting(const QString& path) {
    gProgramOverride = path;
}

void PictureReaderProcess::setExtraArgumentsForTesting(const QStringList& arguments) {
    gExtraArguments = arguments;
}

void PictureReaderProcess::setDeadlineForTesting(int ms) {
    gDeadlineOverride = ms;
}

PictureReaderProcess::PictureReaderProcess(int fd, const Options& options, Done done)
    : done_(std::move(done)) {
    hookQuit();
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, &PictureReaderProcess::fail);
    if (fd < 3) {
        fail();
        return;
    }
    auto* process = new QProcess(QCoreApplication::instance());
    process_ = process;
    gUnreaped.emplace_back(process);
    // Reaped: forgotten, whoever still listens.
    connect(process, &QProcess::finished, process, [process] {
        forget(process);
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        forget(process);
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        notStarted_ = true;
        fail();
    });
    connect(process, &QProcess::readyReadStandardOutput, this, &PictureReaderProcess::takeOutput);
    connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (over_) return;
        takeOutput();
        takeErrors();
        if (over_) return;
        process_ = nullptr;
        if (status == QProcess::NormalExit && code == kNotRun) notStarted_ = true;
        if (status != QProcess::NormalExit || code != 0) {
            finish(std::nullopt);
            return;
        }
        finish(ReaderAnswer::parse(output_));
    });
    // The process's own environment, not the app's: only what Qt's image
    // reading needs (ReaderEnvironment).
    QProcessEnvironment environment;
    const QProcessEnvironment app = QProcessEnvironment::systemEnvironment();
    for (const char* name : ReaderEnvironment::passedOn()) {
        const QString key = QString::fromLatin1(name);
        if (app.contains(key)) environment.insert(key, app.value(key));
    }
    for (const auto& [name, value] : ReaderEnvironment::own())
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    // Its standard error comes to the app through a pipe of its own, read
    // as it arrives and bounded, never straight onto the app's.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process, &QProcess::readyReadStandardError, this, &PictureReaderProcess::takeErrors);
    const pid_t appPid = ::getpid();
    process->setChildProcessModifier([fd, appPid] { prepareChild(fd, appPid); });
    QStringList args{QStringLiteral("--fd"), QString::number(fd)};
    if (options.previewBox.isValid())
        args << QStringLiteral("--preview")
             << QStringLiteral("%1x%2").arg(options.previewBox.width()).arg(options.previewBox.height());
    for (const QString& setting : options.settings) args << QStringLiteral("--setting") << setting;
    args << gExtraArguments;
    deadline_->start(gDeadlineOverride > 0 ? gDeadlineOverride : ReaderLimits::deadlineMs());
    const QString program = programPath();
    process->start(program, args, QIODevice::ReadOnly);
    if (process_) pid_ = process->processId();
    if (process_ && pid_ == 0 && !over_) {
        notStarted_ = true;
        fail();
    }
}

PictureReaderProcess::~PictureReaderProcess() {
    release();
}

void PictureReaderProcess::takeOutput() {
    if (over_ || !process_) return;
    // The answer's size is bounded before it is kept: past the largest
    // answer there can be, the process is killed and nothing it wrote is read.
    const qint64 waiting = process_->bytesAvailable();
    if (output_.size() + waiting > ReaderAnswer::kMaxBytes) {
        fail();
        return;
    }
    output_.append(process_->readAllStandardOutput());
}

void PictureReaderProcess::takeErrors() {
    if (!process_) return;
    // Read whenever it arrives, so the process never waits on a full pipe
    // and the app never holds more than the bound.
    const QByteArray bytes = process_->readAllStandardError();
    const qsizetype room = qMax<qsizetype>(0, kMaxErrorBytes - errors_.size());
    errors_.append(bytes.left(room));
    errorsDropped_ += bytes.size() - qMin(room, bytes.size());
}

void PictureReaderProcess::release() {
    if (!process_) return;
    QProcess* process = process_.data();
    process_ = nullptr;
    process->disconnect(this);
    disconnect(process, nullptr, this, nullptr);
    if (process->state() != QProcess::NotRunning) process->kill();
}

void PictureReaderProcess::fail() {
    if (over_) return;
    release();
    finish(std::nullopt);
}

void PictureReaderProcess::finish(std::optional<ReaderAnswer> answer) {
    over_ = true;
    if (notStarted_)
        qCWarning(lcReader).noquote()
            << "the picture reader could not be run:" << programPath() << "- the installation is incomplete";
    for (const QString& line : errorLines(errors_, errorsDropped_))
        qCWarning(lcReader).noquote() << "the picture reader said:" << line;
    errors_.clear();
    errorsDropped_ = 0;
    deadline_->stop();
    output_.clear();
    // Later, from the event loop: the caller may be inside the start still,
    // and may destroy this object in `done`.
    QMetaObject::invokeMethod(
        this,
        [this, answer = std::move(answer)] {
            Done done = std::move(done_);
            if (done) done(answer);
        },
        Qt::QueuedConnection);
}
