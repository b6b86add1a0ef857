#pragma once
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/ReaderAnswer.h"

class QSocketNotifier;
class QTimer;

// One picture read by the picture-reading process (tavesh-picture-reader,
// looked for in the running executable's folder, as the media module is).
// Made on the main thread and driven by its event loop: no thread of the
// app's waits on the process.
//
// The app hands the process an open regular file; the process's answer is
// read as outside input, its size bounded as it arrives (past
// ReaderAnswer::kMaxBytes the process is killed at once), and taken as soon
// as it has arrived whole and well formed: the process is killed then,
// whatever it would do next. A process that ends before a whole answer
// (crashed, failed, or ended early), writes bytes that are not one
// well-formed answer, or is still running at its deadline
// (ReaderLimits::deadlineMs(), when it is killed) answers nothing.
//
// Destroying the object kills the process at once (SIGKILL): «بستن», a newer
// pick and a released screen do, and the app's quit kills every one still
// running. The answer never comes after that. The killed process is reaped
// by the event loop as it ends; nothing waits for its work.
class PictureReaderProcess : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::optional<ReaderAnswer>)>;
    struct Options {
        // The box the preview is fitted to.
        QSize previewBox;
        // zbar settings, each "symbology,config,value".
        QStringList settings;
    };

    // Starts the process on `fd` (open for reading, a regular file; the
    // caller keeps and closes its own descriptor, which may be closed as
    // soon as this returns). `done` is called once, later, on the main
    // thread, unless this object is destroyed first.
    PictureReaderProcess(int fd, const Options& options, Done done);
    ~PictureReaderProcess() override;

    // The process's id while it runs (0 when it could not start).
    qint64 pid() const { return pid_; }
    // Set before `done` is called when the program could not be run at all
    // (missing, or not executable: its exec failed): the app's installation
    // is incomplete, which is not the picture's fault. A program that ran
    // and ended with a failure, whatever its status, is not this.
    bool notStarted() const { return notStarted_; }

    // The program looked for: tavesh-picture-reader in the running
    // executable's folder.
    static QString programPath();
    // How many reading processes have been started and not yet reaped
    // (killed ones included until the event loop has reaped them).
    static int unreapedCount();

    // For tests: start the program at `path` instead ("" restores the default).
    static void setProgramPathForTesting(const QString& path);
    // For tests: extra arguments for every process started from now on
    // ("--hold": the process waits until killed; "--fault crash" or
    // "--fault garbage").
    static void setExtraArgumentsForTesting(const QStringList& arguments);
    // For tests: the deadline in milliseconds (0 restores the default).
    static void setDeadlineForTesting(int ms);

private:
    void fail();
    void finish(std::optional<ReaderAnswer> answer);
    void takeOutput();
    void takeErrors();
    void closeErrors();
    // Kills the process and leaves it to be reaped as it ends.
    void release();

    QPointer<QProcess> process_;
    QTimer* deadline_ = nullptr;
    QByteArray output_;
    // The app's end of the process's standard error, read as it arrives up
    // to a bound and then closed; what was kept is logged, escaped, when
    // the reading ends, and whether more came.
    int errorPipe_ = -1;
    QSocketNotifier* errorNotifier_ = nullptr;
    QByteArray errors_;
    bool errorsCut_ = false;
    bool notStarted_ = false;
    Done done_;
    qint64 pid_ = 0;
    bool over_ = false;
};
