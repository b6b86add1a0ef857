// The reading program's seal holds on every thread of it: a personality
// that makes readable memory executable, on any thread once its filter
// stands, and it reads nothing. The program runs alone, on a real picture,
// with a library of the tests' own preloaded that takes one way there.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <optional>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderAnswer.h"
#include "platform/core/ReaderLimits.h"
#include "support/BillPictures.h"
#include "support/TempDataDir.h"

using namespace bill_pictures;

namespace {

// What the program answered on its standard output, and said on its
// standard error, run on `picture` in `environment`; waited for past its
// own deadline, which ends it first.
struct SealedRun {
    bool finished = false;
    std::optional<ReaderAnswer> answer;
    QString errors;
};

SealedRun runOn(const QString& program, int picture, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--fd"), QString::number(picture)});
    process.setProcessEnvironment(environment);
    // The picture is opened close-on-exec, as the app opens it.
    process.setChildProcessModifier([picture] { ::fcntl(picture, F_SETFD, 0); });
    process.start();
    SealedRun run;
    run.finished = process.waitForFinished(ReaderLimits::deadlineMs() + 60000) &&
                   process.exitStatus() == QProcess::NormalExit;
    run.answer = ReaderAnswer::parse(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace

// A thread of a preloaded library's own under the personality, from the
// start or started just before the filter once the threads have been
// listed, and the program's pool threads started under it while the main
// thread, its own cleared after each start, shows none at either of its
// checks: the process says it could not be sealed and reads nothing, in the
// sanitizer build and without it. The same library loaded, the personality left
// alone: read.
TEST(ReaderSealTest, NoThreadReadsUnderAPersonalityThatRunsReadMemory) {
    TempDataDir dir;
    const QString path = dir.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(writeFile(path, pngOf(drawBarcode(BARCODE_C25INTER, kBillCode))));
    const int picture = PictureFile::openRegular(path);
    ASSERT_GE(picture, 0);
    const struct {
        const char* name;
        const char* route;  // the library's
        bool read;
    } cases[] = {
        {"the library loaded, nothing set", "none", true},
        {"a thread of its own under it", "thread", false},
        {"the pool's threads started under it, the main thread's cleared", "pool", false},
        {"a thread of its own under it, started once the threads are listed", "late", false},
    };
    for (const QString& program : {PictureReaderProcess::programPath(), QStringLiteral(READER_PLAIN_PROGRAM)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << program.toStdString() << ": " << c.name);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(READ_IMPLIES_EXEC_LIBRARY));
            environment.insert(QStringLiteral("TAVESH_TEST_READ_IMPLIES_EXEC"), QString::fromLatin1(c.route));
            // The sanitizers' runtime, loaded after the library, would
            // otherwise refuse to start.
            const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               sanitizer.isEmpty() ? QStringLiteral("verify_asan_link_order=0")
                                                   : sanitizer + QStringLiteral(":verify_asan_link_order=0"));
            const SealedRun run = runOn(program, picture, environment);
            ASSERT_TRUE(run.finished) << run.errors.toStdString();
            ASSERT_TRUE(run.answer.has_value()) << run.errors.toStdString();
            EXPECT_EQ(run.answer->read, c.read);
            EXPECT_EQ(run.answer->texts.join(QLatin1Char(',')).toStdString(),
                      c.read ? kBillCode.toStdString() : std::string());
            EXPECT_EQ(run.errors.contains(QStringLiteral("the process could not be sealed; not reading")), !c.read)
                << run.errors.toStdString();
        }
    }
    ::close(picture);
}
