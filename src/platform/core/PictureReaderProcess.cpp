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
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/core/ReaderEnvironment.h"
#include "platform/core/ReaderLimits.h"

namespace {

Q_LOGGING_CATEGORY(lcReader, "tavesh.platform.reader", QtWarningMsg)

constexpr auto kProgramFile = "tavesh-picture-reader";
// What the process writes on its standard error is kept up to this much per
// reading, for the app's log; past it the app reads no more.
constexpr qsizetype kMaxErrorBytes = 4096;
// The exit status of a new process that could not be made ready between
// fork and exec (the app gone, or its standard error not set), and the
// loader's when a library is missing: the program ran, or was run, so it is
// no failure to start.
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

// A character the log writes out as its number: a control character, and
// every invisible formatting one (the direction marks, embeddings,
// overrides and isolates, the zero-width characters, the byte-order mark
// and the rest of their kind) or line break that would change how the log's
// line reads or where it ends.
bool hiddenInLog(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// What the process wrote on its standard error, for the log: each line
// apart, every such character written as \xNN, \uNNNN or \UNNNNNNNN, and
// more past the bound said so.
QStringList errorLines(const QByteArray& kept, bool cut) {
    QStringList lines;
    for (const QByteArray& raw : kept.split('\n')) {
        QString shown;
        for (const char32_t c : QString::fromUtf8(raw).toUcs4()) {
            if (!hiddenInLog(c))
                shown += QString::fromUcs4(&c, 1);
            else if (c < 0x100)
                shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
            else if (c < 0x10000)
                shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
            else
                shown += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        }
        if (!shown.isEmpty()) lines.append(shown);
    }
    if (cut) lines.append(QStringLiteral("(more followed, not read)"));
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
// the app is gone already; its standard error is the app's pipe for it; the
// picture's descriptor is kept across exec, every other descriptor above
// the standard three is closed by it, whether or not its opener asked for
// that.
void prepareChild(int fd, pid_t app, int errors) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != app ||
        ::dup2(errors, STDERR_FILENO) != STDERR_FILENO)
        ::_exit(kNotRun);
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
    // The process's standard error: a pipe of the app's own, which it can
    // close once it has read enough (QProcess would read on to the end).
    int errorEnds[2];
    if (fd < 3 || ::pipe2(errorEnds, O_CLOEXEC) != 0) {
        fail();
        return;
    }
    errorPipe_ = errorEnds[0];
    const int errorsOut = errorEnds[1];
    ::fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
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
        takeErrors();
        takeOutput();
        if (over_) return;
        process_ = nullptr;
        if (status == QProcess::NormalExit && code == kNotRun)
            qCWarning(lcReader).noquote()
                << "the picture reader ended with status" << kNotRun << "(a library it needs may be missing)";
        // A whole answer was taken as it arrived (takeOutput): one that
        // ends before it has answered nothing, whatever its status.
        finish(std::nullopt);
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
    // Its standard error comes to the app through the pipe above, read as
    // it arrives and bounded, never straight onto the app's.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardErrorFile(QProcess::nullDevice());
    const pid_t appPid = ::getpid();
    process->setChildProcessModifier([fd, appPid, errorsOut] { prepareChild(fd, appPid, errorsOut); });
    // The app's own id, handed over before exec: the process ends at once
    // when its parent is not this app (gone already), whatever id the app has.
    QStringList args{QStringLiteral("--fd"), QString::number(fd), QStringLiteral("--parent"),
                     QString::number(appPid)};
    if (options.previewBox.isValid())
        args << QStringLiteral("--preview")
             << QStringLiteral("%1x%2").arg(options.previewBox.width()).arg(options.previewBox.height());
    for (const QString& setting : options.settings) args << QStringLiteral("--setting") << setting;
    args << gExtraArguments;
    deadline_->start(gDeadlineOverride > 0 ? gDeadlineOverride : ReaderLimits::deadlineMs());
    const QString program = programPath();
    process->start(program, args, QIODevice::ReadOnly);
    ::close(errorsOut);
    if (errorPipe_ >= 0) {
        errorNotifier_ = new QSocketNotifier(errorPipe_, QSocketNotifier::Read, this);
        connect(errorNotifier_, &QSocketNotifier::activated, this, &PictureReaderProcess::takeErrors);
    }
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
    // A whole answer is taken as soon as it has arrived, whatever the
    // process does next: it is ended then, and its answer shown, rather
    // than waited for until it ends or its deadline. Bytes that begin no
    // answer, or more than one, are no answer.
    const qint64 whole = ReaderAnswer::wholeSize(output_);
    if (whole < 0 || (whole > 0 && output_.size() > whole)) {
        fail();
    } else if (whole > 0 && output_.size() == whole) {
        std::optional<ReaderAnswer> answer = ReaderAnswer::parse(output_);
        takeErrors();  // what it said before its answer, for the log
        release();
        finish(std::move(answer));
    }
}

void PictureReaderProcess::takeErrors() {
    // Read whenever it arrives, up to the bound and a byte more to learn
    // that more came; then the app closes its end, so that a flood costs it
    // nothing more: the process's next write there fails (EPIPE: the
    // program ignores SIGPIPE, so its answer still comes).
    char buffer[kMaxErrorBytes + 1];
    while (errorPipe_ >= 0) {
        const qsizetype room = kMaxErrorBytes - errors_.size();
        const ssize_t n = ::read(errorPipe_, buffer, size_t(room + 1));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return;  // nothing more for now
        errors_.append(buffer, qMin<qsizetype>(n, room));
        errorsCut_ = n > room;
        if (n == 0 || errorsCut_) closeErrors();
    }
}

void PictureReaderProcess::closeErrors() {
    if (errorNotifier_) {
        errorNotifier_->setEnabled(false);
        errorNotifier_->deleteLater();
        errorNotifier_ = nullptr;
    }
    if (errorPipe_ >= 0) ::close(errorPipe_);
    errorPipe_ = -1;
}

void PictureReaderProcess::release() {
    closeErrors();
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
    closeErrors();
    for (const QString& line : errorLines(errors_, errorsCut_))
        qCWarning(lcReader).noquote() << "the picture reader said:" << line;
    errors_.clear();
    errorsCut_ = false;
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
