// The bill reader opened on a picture, as --barcode-image opens it: wall
// time from the reader's opening to its answer (the bill read, "no barcode
// found" or "picture not read"), the process's peak resident size, and the
// longest pause of the window's event loop, seen by a 5 ms timer that runs
// the whole time; and the processor time the reading process used (all its
// threads), which a loaded machine stretches less than the wall time. Each
// picture is read in a fresh process (offscreen), so the peak is that
// picture's.
//
//   tavesh_reader_probe --make DIR [--fake-grey SIDE] [--fake-colour SIDE]
//                       [--fake-baseline-grey SIDE] [--fake-baseline-colour SIDE]
//       writes the pictures of bench/README.md's table into DIR (the fakes
//       claim SIDE x SIDE; by default the largest the reader admits)
//   tavesh_reader_probe [--runs N] [--child PROGRAM] FILE...
//       reads each file N times (default 3), one line per file; --child runs
//       the readings with another build's probe (to compare builds)
//   tavesh_reader_probe --quit-after MS [--hold] [--runs N] FILE...
//       the app's quit MS after the reader opened on each file, N times
//       (default 3): the wall time from the quit to the process's end, and
//       whether the picture was still being read or scanned when it quit;
//       --hold holds every read on its worker (the tests' hook), never let go
//   tavesh_reader_probe --read FILE [--quit-after MS] [--hold]
//       one reading, in this process (what the runs above start); with
//       --quit-after the app quits that long after the reader opened, whether
//       or not the reading is over, saying so on standard output first
//
// Pin it to one core for figures: taskset -c 3 tavesh_reader_probe ...
#include <sys/resource.h>
#include <zlib.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/ZBarReaderViewController.h"
#include "support/BillPictures.h"

namespace {

using namespace bill_pictures;

long long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class Delegate : public ZBarReaderDelegate {
public:
    void imagePickerControllerDidFinishPickingMediaWithInfo(ZBarReaderViewController* reader,
                                                            const QStringList& results) override {
        read = results.value(0);
        reader->dismissViewController(false);
    }
    QString read;
};

// One reading: prints "outcome ms peakKiB longestPauseMs"; or, when it quits
// first, "quitting ms busy" (busy: 1 when the picture was still being read or
// scanned).
int readOnce(const QString& path, int quitAfterMs, bool hold) {
    Window window(QSize(320, 568));
    // The form the reader opens over, with its Persian texts already drawn
    // (the fonts loaded), as in the app.
    auto* root = new ViewController();
    auto* title = new Label(QRectF(16, 100, 288, 48));
    title->setFont(Font::boldSystemFontOfSize(15));
    title->setText(QStringLiteral("تصویر بارکد قبض را انتخاب کنید"));
    root->view()->addSubview(title);
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    QElapsedTimer warm;
    warm.start();
    while (warm.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    ZBarReaderViewController::setCameraPresentForTesting(false);
    ZBarReaderViewController::holdPictureReadsForTesting(hold);
    ZBarReaderViewController::setDefaultImagePath(path);
    Delegate delegate;
    auto* reader = new ZBarReaderViewController();
    reader->setReaderDelegate(&delegate);
    reader->scanner().setSymbology(12, 0, 0);
    QPointer<ZBarReaderViewController> live(reader);

    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    qint64 longestPause = 0, pauseEnd = 0;
    QString outcome;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 gap = sinceTick.restart();
        if (gap > longestPause) {
            longestPause = gap;
            pauseEnd = clock.elapsed();
        }
        if (!outcome.isEmpty()) return;
        if (!delegate.read.isEmpty()) {
            outcome = QStringLiteral("read");
        } else if (live && live->statusLabel()) {
            const QString status = live->statusLabel()->text();
            if (status == QStringLiteral("تصویر خوانده نشد"))
                outcome = QStringLiteral("refused");
            else if (status == QStringLiteral("بارکدی در تصویر پیدا نشد"))
                outcome = QStringLiteral("no-code");
        }
        if (!outcome.isEmpty()) {
            const qint64 ms = clock.elapsed();
            std::printf("%s %lld %lld %lld\n", qPrintable(outcome), static_cast<long long>(ms), peakKiB(),
                        static_cast<long long>(longestPause));
            // Where the longest pause ended, from the reader's opening.
            std::fprintf(stderr, "longest pause ended at %lld ms\n", static_cast<long long>(pauseEnd));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    tick.start();
    sinceTick.start();
    clock.start();
    root->presentViewController(reader, false);
    QTimer::singleShot(600000, [] { QCoreApplication::exit(2); });
    if (quitAfterMs > 0) {
        QTimer::singleShot(quitAfterMs, [&] {
            if (!outcome.isEmpty()) return;
            outcome = QStringLiteral("quitting");
            const bool busy = live && (live->readingPicture() || live->scanning());
            std::printf("quitting %lld %d\n", static_cast<long long>(clock.elapsed()), busy ? 1 : 0);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QCoreApplication::exec();
}

// A small PNG with `chunks` compressed text chunks after its header, each
// inflating to `textBytes` bytes: libpng inflates and keeps every one.
QByteArray pngWithTextChunks(int chunks, int textBytes) {
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    const QByteArray text(textBytes, 'a');
    QByteArray packed(qsizetype(compressBound(uLong(text.size()))), '\0');
    uLongf packedSize = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(text.constData()), uLong(text.size()), 9);
    packed.truncate(qsizetype(packedSize));
    // Keyword, its end, compression method 0, then the compressed text.
    const QByteArray data = QByteArray("Comment", 8) + QByteArray(1, '\0') + packed;
    QByteArray chunk(8, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    std::memcpy(chunk.data() + 4, "zTXt", 4);
    chunk += data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.constData() + 4), uInt(chunk.size() - 4));
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(quint32(crc), tail.data());
    chunk += tail;
    const qsizetype afterHeader = 8 + 25;  // the signature and the IHDR chunk
    QByteArray result = png.left(afterHeader);
    for (int i = 0; i < chunks; ++i) result += chunk;
    result += png.mid(afterHeader);
    return result;
}

bool make(const QString& dir, int fakeGrey, int fakeColour, int baselineGrey, int baselineColour) {
    QDir().mkpath(dir);
    const auto file = [&dir](const char* name) { return QDir(dir).filePath(QString::fromLatin1(name)); };
    bool ok = true;
    // Thousands of empty scans over a modest picture, and a few thousand
    // over a giant claimed one.
    ok &= writeFile(file("scans20000-2048-grey.jpg"),
                    withRepeatedScans(plainProgressiveJpeg(QSize(2048, 2048), false), 20000 - 6));
    ok &= writeFile(file("scans2000-12944-grey.jpg"),
                    withRepeatedScans(claimingProgressiveJpeg(QSize(12944, 12944)), 2000 - 6));
    // The largest fakes the reader admits, in the scans an encoder writes.
    ok &= writeFile(file(qPrintable(QStringLiteral("fake-%1-grey.jpg").arg(fakeGrey))),
                    claimingProgressiveJpeg(QSize(fakeGrey, fakeGrey)));
    ok &= writeFile(file(qPrintable(QStringLiteral("fake-%1-colour.jpg").arg(fakeColour))),
                    claimingProgressiveJpeg(QSize(fakeColour, fakeColour), true));
    // Sequential (baseline) fakes: decoded a few rows at a time, scaled by
    // an eighth while decoded, over every claimed block.
    for (const int side : {baselineGrey, 65000})
        ok &= writeFile(file(qPrintable(QStringLiteral("fake-baseline-%1-grey.jpg").arg(side))),
                        claimingJpeg(QSize(side, side), false, false));
    for (const int side : {baselineColour, 46000})
        ok &= writeFile(file(qPrintable(QStringLiteral("fake-baseline-%1-colour.jpg").arg(side))),
                        claimingJpeg(QSize(side, side), true, false));
    // Real photos of the bill: 50 megapixels, baseline and progressive, and
    // an 8000 x 6000 progressive one whose last scan repeats 20,000 times.
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    BillPage photo(code, QSize(8660, 5774), 3464, 24);
    ok &= writeJpeg(photo, file("photo50mp-baseline.jpg"));
    ok &= writeJpeg(photo, file("photo50mp-progressive.jpg"), true);
    BillPage page(code, QSize(8000, 6000), 3200);
    const QString progressive = file("photo48mp-progressive.tmp");
    ok &= writeJpeg(page, progressive, true);
    QFile in(progressive);
    ok &= in.open(QIODevice::ReadOnly);
    ok &= writeFile(file("photo48mp-scans20000.jpg"), withRepeatedScans(in.readAll(), 20000 - 10));
    in.close();
    QFile::remove(progressive);
    // Formats other than JPEG: a small PNG whose text chunks inflate to
    // 158 MB, and the largest 16-bit grey PNG Qt's allocation limit lets
    // through.
    ok &= writeFile(file("ztxt20-64.png"), pngWithTextChunks(20, 7900000));
    QImage grey16(5792, 5792, QImage::Format_Grayscale16);
    grey16.fill(Qt::white);
    ok &= grey16.save(file("grey16-5792.png"));
    return ok;
}

double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The app's quit during each file's reading: from the moment the reading
// process says it quits to the moment it has ended.
int quitRuns(const QString& child, const QStringList& files, int runs, int quitAfterMs, bool hold) {
    std::printf("%-30s %10s %8s %-13s %21s\n", "file", "bytes", "quit at", "busy (runs)",
                "quit to end ms (min-max)");
    for (const QString& f : files) {
        std::vector<double> ms;
        int busy = 0;
        for (int r = 0; r < runs; ++r) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            QStringList args{QStringLiteral("--read"), f, QStringLiteral("--quit-after"),
                             QString::number(quitAfterMs)};
            if (hold) args << QStringLiteral("--hold");
            p.start(child, args);
            if (!p.waitForStarted(60000)) break;
            QByteArray said;
            QElapsedTimer sinceQuit;
            while (!sinceQuit.isValid() && p.state() == QProcess::Running) {
                p.waitForReadyRead(100);
                said += p.readAllStandardOutput();
                if (said.startsWith("quitting")) sinceQuit.start();
            }
            if (!sinceQuit.isValid()) break;  // the reading ended before the quit
            if (!p.waitForFinished(900000)) break;
            ms.push_back(double(sinceQuit.elapsed()));
            said += p.readAllStandardOutput();
            if (said.trimmed().endsWith(" 1")) ++busy;
        }
        if (ms.empty()) {
            std::printf("%-30s %s\n", qPrintable(QFileInfo(f).fileName()), "no quit during the reading");
            continue;
        }
        std::printf("%-30s %10lld %6d ms %2d of %-7zu %10.0f-%-10.0f\n", qPrintable(QFileInfo(f).fileName()),
                    static_cast<long long>(QFileInfo(f).size()), quitAfterMs, busy, ms.size(),
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QStringLiteral("--read") && args.size() >= 2) {
        const qsizetype quit = args.indexOf(QStringLiteral("--quit-after"));
        return readOnce(args[1], quit > 0 ? args.value(quit + 1).toInt() : 0,
                        args.contains(QStringLiteral("--hold")));
    }
    if (args.value(0) == QStringLiteral("--make") && args.size() >= 2) {
        // The largest the reader admits: 160 MiB of coefficients in several
        // scans; 32 Mi block passes in one.
        int grey = 9152, colour = 7472, baselineGrey = 32768, baselineColour = 26752;
        for (int i = 2; i + 1 < args.size(); i += 2) {
            if (args[i] == QStringLiteral("--fake-grey")) grey = args[i + 1].toInt();
            if (args[i] == QStringLiteral("--fake-colour")) colour = args[i + 1].toInt();
            if (args[i] == QStringLiteral("--fake-baseline-grey")) baselineGrey = args[i + 1].toInt();
            if (args[i] == QStringLiteral("--fake-baseline-colour")) baselineColour = args[i + 1].toInt();
        }
        return make(args[1], grey, colour, baselineGrey, baselineColour) ? 0 : 1;
    }
    int runs = 3;
    int quitAfterMs = 0;
    bool hold = false;
    QString child = QCoreApplication::applicationFilePath();
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--runs") && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (args[i] == QStringLiteral("--child") && i + 1 < args.size())
            child = args[++i];
        else if (args[i] == QStringLiteral("--quit-after") && i + 1 < args.size())
            quitAfterMs = args[++i].toInt();
        else if (args[i] == QStringLiteral("--hold"))
            hold = true;
        else
            files.append(args[i]);
    }
    if (quitAfterMs > 0 && !files.isEmpty()) return quitRuns(child, files, runs, quitAfterMs, hold);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: tavesh_reader_probe --make DIR | [--runs N] FILE...\n");
        return 1;
    }
    std::printf("%-30s %10s %-8s %17s %17s %13s %17s\n", "file", "bytes", "outcome", "wall ms (min-max)",
                "cpu ms (min-max)", "peak RSS MiB", "longest pause ms");
    for (const QString& f : files) {
        std::vector<double> ms, cpu, rss, pause;
        QString outcome;
        for (int r = 0; r < runs; ++r) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const double cpuBefore = childrenCpuMs();
            p.start(child, {QStringLiteral("--read"), f});
            if (!p.waitForFinished(900000) || p.exitCode() != 0) {
                outcome = QStringLiteral("failed");
                break;
            }
            const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
            if (parts.size() != 4) {
                outcome = QStringLiteral("failed");
                break;
            }
            outcome = QString::fromLatin1(parts[0]);
            ms.push_back(parts[1].toDouble());
            cpu.push_back(childrenCpuMs() - cpuBefore);
            rss.push_back(parts[2].toDouble() / 1024.0);
            pause.push_back(parts[3].toDouble());
        }
        if (ms.empty()) {
            std::printf("%-30s %s\n", qPrintable(QFileInfo(f).fileName()), qPrintable(outcome));
            continue;
        }
        std::printf("%-30s %10lld %-8s %8.0f-%-8.0f %8.0f-%-8.0f %13.0f %17.0f\n",
                    qPrintable(QFileInfo(f).fileName()), static_cast<long long>(QFileInfo(f).size()),
                    qPrintable(outcome), *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), *std::min_element(cpu.begin(), cpu.end()),
                    *std::max_element(cpu.begin(), cpu.end()), *std::max_element(rss.begin(), rss.end()),
                    *std::max_element(pause.begin(), pause.end()));
        std::fflush(stdout);
    }
    return 0;
}
