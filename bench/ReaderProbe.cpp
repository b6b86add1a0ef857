// The bill reader opened on a picture, as --barcode-image opens it: wall
// time from the reader's opening to its answer (the bill read, "no barcode
// found" or "picture not read"), the peak resident size of the process and
// of the picture's reading process added together, and the
// longest pause of the window's event loop, seen by a 5 ms timer that runs
// the whole time; and the processor time the reading process used (all its
// threads), which a loaded machine stretches less than the wall time. Each
// picture is read in a fresh process (offscreen), so the peak is that
// picture's.
//
//   tavesh_reader_probe --make DIR [--fake-grey SIDE] [--fake-colour SIDE]
//                       [--fake-baseline-grey SIDE] [--fake-baseline-colour SIDE]
//                       [--decode-bytes N] [--png-work N]
//       writes the hostile and largest-admitted pictures into DIR (listed
//       in `git show 1ffd2bf:bench/README.md`, "The bill reader on hostile
//       pictures"; the fakes claim SIDE x SIDE; by default the largest the
//       reader admits; the largest PNGs and BMPs are found from the
//       reader's budgets, which --decode-bytes and --png-work give when
//       they differ)
//   tavesh_reader_probe --make-real DIR
//       writes only the realistic photos, screenshots and scans (below)
//   tavesh_reader_probe [--runs N] [--child PROGRAM] FILE...
//       reads each file N times (default 3), one line per file; --child runs
//       the readings with another build's probe (to compare builds)
//   tavesh_reader_probe --process [--no-thp] [--reader PROGRAM] [--runs N] FILE...
//       runs the picture-reading program alone on each file, N times
//       (default 3), as the app starts it (the picture on a descriptor,
//       glibc's huge pages asked for) or, with --no-thp, with transparent
//       huge pages off for it: its processor time, the limit the walk gives
//       the file, their ratio, and what it answered
//   tavesh_reader_probe --corpus-make DIR [--small] [--cores N]
//       writes the corpus of realistic bill pictures (BillCorpus.h) into DIR,
//       with its manifest, on N threads; --small: a few small ones
//   tavesh_reader_probe --corpus-run DIR [--reader PROGRAM] [--cores N] [--visible K]
//                       [--expect-read]
//       each picture of DIR read as the bill form has the app read it (the
//       walk, then the program with --setting 12,0,0; what the form takes
//       from its answer) and by zbarimg on the full-size file where it is
//       installed: a table a picture (the app's answer, checked against the
//       codes the manifest says the picture holds, its processor time and
//       limit; zbarimg's answer) and the tally by class; N worker processes
//       share the pictures; --visible K pins each worker (and so its
//       readings, whose pool has a thread a processor) to K processors of
//       its own; --expect-read fails unless the app reads every picture
//       holding a bill code and finds nothing in the others. The form
//       filled with a code that is not the picture's bill code, or a text
//       that is no code of the picture, fails the run.
//   tavesh_reader_probe --cancel FILE MS
//       decodes FILE as the reading process does, in this process
//       on a thread of its own, sets its cancel flag MS after the start, and
//       prints how long the read went on after that
//   tavesh_reader_probe --quit-after MS [--hold] [--runs N] FILE...
//       the app's quit MS after the reader opened on each file, N times
//       (default 3): the wall time from the quit to the process's end, and
//       whether the picture was still being read or scanned when it quit;
//       --hold holds every reading process (the tests' hook), never let go
//   tavesh_reader_probe --close-after MS --then PICTURE [--runs N] FILE...
//       «بستن» clicked MS after the reader opened on each file, N times
//       (default 3), then, once the closed reader is gone, the reader opened
//       again on PICTURE (a small picture with the bill's code, as a new
//       pick from the form): the wall time from the click,
//       and from the second opening, to the code reaching the delegate (the
//       form), and whether the first picture's code ever reached it
//   tavesh_reader_probe --read FILE [--quit-after MS] [--hold]
//                       [--close-after MS --then PICTURE]
//       one reading, in this process (what the runs above start); with
//       --quit-after the app quits that long after the reader opened, whether
//       or not the reading is over, saying so on standard output first
//
// Pin it to one core for figures: taskset -c 3 tavesh_reader_probe ...
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/core/PictureFile.h"
#include "platform/core/PngLayout.h"
#include "platform/core/ReaderAnswer.h"
#include "platform/core/ReaderLimits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/ZBarReaderViewController.h"
#include "BillCorpus.h"
#include "support/BillPictures.h"
#include "support/UncountedPictures.h"

namespace {

using namespace bill_pictures;

long long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// The largest resident size of any reading process this one has reaped: the
// picture's process, started and ended within the reading.
long long childPeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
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

// What the reader was doing with its picture at a moment.
const char* readerState(const ZBarReaderViewController* reader) {
    if (!reader) return "gone";
    if (reader->readingPicture()) return "reading";
    if (reader->scanning()) return "scanning";
    return "idle";
}

// A click as the platform sends it: a press and a release at the view's middle.
void click(Window& window, View* view) {
    const QPointF at(view->mapTo(&window, QPoint(view->width() / 2, view->height() / 2)));
    const QPointF global = window.mapToGlobal(at.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &release);
}

// One reading: prints "outcome ms peakKiB longestPauseMs"; or, when it quits
// first, "quitting ms state" (state: what the reader was doing, reading,
// scanning or idle). With `closeAfterMs`, «بستن» is clicked that long after
// the reader opened, and once the reader is gone it opens again on
// `thenPath`: prints "closed state clickToCodeMs openToCodeMs peakKiB
// longestPauseMs firstCodeHeard" once the second reader answers.
int readOnce(const QString& path, int quitAfterMs, bool hold, int closeAfterMs = 0,
             const QString& thenPath = QString()) {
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
    // «بستن» and the second opening.
    qint64 clickedAt = -1, reopenedAt = -1;
    const char* stateAtClick = "";
    Delegate second;
    QPointer<ZBarReaderViewController> again;
    const auto closedTick = [&] {
        if (clickedAt < 0) {
            // The first picture's code was read before «بستن», and the
            // reader closed with it: nothing to measure.
            if (delegate.read.isEmpty()) return;
            outcome = QStringLiteral("answered-first");
            std::printf("answered-first idle 0 0 0 0 0\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        if (reopenedAt < 0) {
            // Once the closed reader is gone (its closing shown), the form's
            // barcode button opens a new one.
            if (live) return;
            ZBarReaderViewController::setDefaultImagePath(thenPath);
            auto* next = new ZBarReaderViewController();
            next->setReaderDelegate(&second);
            next->scanner().setSymbology(12, 0, 0);
            again = next;
            reopenedAt = clock.elapsed();
            root->presentViewController(next, false);
            return;
        }
        const QString status = again && again->statusLabel() ? again->statusLabel()->text() : QString();
        if (second.read.isEmpty() && status != QStringLiteral("تصویر خوانده نشد") &&
            status != QStringLiteral("بارکدی در تصویر پیدا نشد"))
            return;
        outcome = second.read.isEmpty() ? QStringLiteral("no-code") : QStringLiteral("closed");
        const qint64 now = clock.elapsed();
        std::printf("%s %s %lld %lld %lld %lld %d\n", qPrintable(outcome), stateAtClick,
                    static_cast<long long>(now - clickedAt), static_cast<long long>(now - reopenedAt), peakKiB(),
                    static_cast<long long>(longestPause), delegate.read.isEmpty() ? 0 : 1);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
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
        if (closeAfterMs > 0) {
            closedTick();
            return;
        }
        if (!delegate.read.isEmpty()) {
            outcome = QStringLiteral("read");
        } else if (live && live->statusLabel()) {
            const QString status = live->statusLabel()->text();
            if (status == QStringLiteral("تصویر خوانده نشد"))
                outcome = QStringLiteral("refused");
            else if (status == QStringLiteral("بارکدی در تصویر پیدا نشد"))
                outcome = QStringLiteral("no-code");
            else if (status.contains(QStringLiteral("خوانده نمی‌شود")))
                outcome = QStringLiteral("other-kind");
        }
        if (!outcome.isEmpty()) {
            const qint64 ms = clock.elapsed();
            // The app's peak and its reading process's, added: an upper bound
            // of the two together.
            std::printf("%s %lld %lld %lld\n", qPrintable(outcome), static_cast<long long>(ms),
                        peakKiB() + childPeakKiB(), static_cast<long long>(longestPause));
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
            std::printf("quitting %lld %s\n", static_cast<long long>(clock.elapsed()), readerState(live));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    if (closeAfterMs > 0) {
        QTimer::singleShot(closeAfterMs, [&] {
            if (!outcome.isEmpty() || !live || !delegate.read.isEmpty()) return;
            stateAtClick = readerState(live);
            clickedAt = clock.elapsed();
            click(window, live->closeButton());
        });
    }
    return QCoreApplication::exec();
}

// The largest square side whose picture of `format` fits `decodeBytes`
// and, for a PNG of `depth` and `colourType` (0 for a BMP), `pngWork`.
int largestSide(QImage::Format format, int depth, int colourType, bool interlaced, qint64 decodeBytes,
                qint64 pngWork) {
    const auto fits = [&](int side) {
        if (PictureFile::decodeBytes(QSize(side, side), format, 2048) > decodeBytes) return false;
        if (depth == 0) return true;
        PngLayout layout;
        layout.width = layout.height = side;
        layout.bitDepth = depth;
        layout.colourType = colourType;
        layout.interlaced = interlaced;
        return layout.inflatedBytes() + qint64(side) * side <= pngWork;
    };
    int low = 1, high = 65536;
    while (low + 1 < high) {
        const int mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

// Realistic pictures of the bill, the largest of each kind the reader
// admits: phone photos (paper, print, sensor noise, quality 90) of 50
// megapixels baseline and progressive, the largest progressive photo the
// coefficient budget admits, a 200-megapixel baseline one under the file-size
// cap; the page as the largest colour PNG the budgets admit (a screenshot:
// no noise) and the largest grey PNG and BMPs (scans: a scanner's noise).
bool makeReal(const QString& dir, qint64 decodeBytes, qint64 pngWork) {
    QDir().mkpath(dir);
    const auto named = [&dir](const QString& name) { return QDir(dir).filePath(name); };
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    bool ok = true;
    PhotoPage photo(code, QSize(8660, 5774), 3464);
    ok &= writeJpeg(photo, named(QStringLiteral("real50mp-baseline.jpg")));
    ok &= writeJpeg(photo, named(QStringLiteral("real50mp-progressive.jpg")), true);
    // 160 MiB of coefficients: 572 x 381 units of 16 x 16 pixels.
    PhotoPage largest(code, QSize(9152, 6096), 3660);
    ok &= writeJpeg(largest, named(QStringLiteral("real56mp-progressive.jpg")), true);
    PhotoPage huge(code, QSize(16320, 12240), 6528);
    ok &= writeJpeg(huge, named(QStringLiteral("real200mp-baseline.jpg")));
    const int colour = largestSide(QImage::Format_RGB32, 8, 2, false, decodeBytes, pngWork);
    PhotoPage screenshot(code, QSize(colour, colour), colour * 2 / 5, 0);
    ok &= writePng(screenshot, named(QStringLiteral("real-rgb8-%1.png").arg(colour)));
    const int grey = largestSide(QImage::Format_Grayscale8, 8, 0, false, decodeBytes, pngWork);
    PhotoPage scan(code, QSize(grey, grey), grey * 2 / 5, PhotoPage::kPhoneNoise / 4);
    ok &= writePng(scan, named(QStringLiteral("real-grey8-%1.png").arg(grey)), true);
    const int grey8 = largestSide(QImage::Format_Indexed8, 0, 0, false, decodeBytes, 0);
    PhotoPage scan8(code, QSize(grey8, grey8), grey8 * 2 / 5, PhotoPage::kPhoneNoise / 4);
    ok &= writeFile(named(QStringLiteral("real-bmp8-%1.bmp").arg(grey8)),
                    bmpFile(QSize(grey8, grey8), 8, 0, bmpRows(pageImage(scan8), 8, false)));
    PhotoPage scan24(code, QSize(4729, 4729), 4729 * 2 / 5, PhotoPage::kPhoneNoise / 4);
    ok &= writeFile(named(QStringLiteral("real-bmp24-4729.bmp")),
                    bmpFile(QSize(4729, 4729), 24, 0, bmpRows(pageImage(scan24), 24, false)));
    return ok;
}

bool make(const QString& dir, int fakeGrey, int fakeColour, int baselineGrey, int baselineColour,
          qint64 decodeBytes, qint64 pngWork) {
    QDir().mkpath(dir);
    const auto file = [&dir](const char* name) { return QDir(dir).filePath(QString::fromLatin1(name)); };
    const auto named = [&dir](const QString& name) { return QDir(dir).filePath(name); };
    bool ok = true;
    // Thousands of empty scans over a modest picture, and a few thousand
    // over a giant claimed one.
    ok &= writeFile(file("scans20000-2048-grey.jpg"),
                    withRepeatedScans(plainProgressiveJpeg(QSize(2048, 2048), false), 20000 - 6));
    ok &= writeFile(file("scans2000-12944-grey.jpg"),
                    withRepeatedScans(claimingProgressiveJpeg(QSize(12944, 12944)), 2000 - 6));
    // The same numbers of scans hidden behind 0xFF 0x02 inside a scan's data,
    // a restart interval set.
    ok &= writeFile(file("hidden20000-2048-grey.jpg"),
                    withHiddenScans(plainJpeg(QSize(2048, 2048), false, true, false, 1), 20000 - 7));
    ok &= writeFile(file("hidden2000-9152-grey.jpg"),
                    withHiddenScans(claimingJpeg(QSize(9152, 9152), false, true, 1), 2000 - 7));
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
    // A small picture after comment segments: 120 MiB (past the file-size
    // cap) and 60 MiB.
    const QByteArray small = plainJpeg(QSize(64, 64), false, false);
    ok &= writeFile(file("comments120mib-64.jpg"), withSegments(small, commentSegments(120LL << 20)));
    ok &= writeFile(file("comments60mib-64.jpg"), withSegments(small, commentSegments(60LL << 20)));
    // PNGs of 64 x 64 with 20 and 100 compressed text chunks of 7.9 MB each.
    for (const int count : {20, 100}) {
        QByteArray text;
        const QByteArray chunk = zTxtChunk(7900000);
        for (int i = 0; i < count; ++i) text.append(chunk);
        ok &= writeFile(named(QStringLiteral("ztxt%1-64.png").arg(count)),
                        withPngChunks(blankPng(QSize(64, 64), 8, 2), text, QByteArray()));
    }
    // The largest PNGs of each kind the budgets admit, interlaced, every row
    // filtered with Paeth (the slowest to decode), and the 16-bit grey one
    // of 5792 x 5792 that Qt's allocation limit alone admitted.
    struct Kind {
        const char* name;
        int depth, colourType;
        QImage::Format format;
    };
    const Kind kinds[] = {
        {"grey16", 16, 0, QImage::Format_Grayscale16}, {"grey8", 8, 0, QImage::Format_Grayscale8},
        {"grey1", 1, 0, QImage::Format_Mono},          {"palette8", 8, 3, QImage::Format_Indexed8},
        {"rgb8", 8, 2, QImage::Format_RGB32},          {"rgba8", 8, 6, QImage::Format_ARGB32},
        {"rgb16", 16, 2, QImage::Format_RGBX64},       {"rgba16", 16, 6, QImage::Format_RGBA64},
    };
    for (const Kind& k : kinds) {
        const int side = largestSide(k.format, k.depth, k.colourType, true, decodeBytes, pngWork);
        ok &= writeFile(named(QStringLiteral("png-%1-%2-interlaced.png").arg(QLatin1String(k.name)).arg(side)),
                        blankPng(QSize(side, side), k.depth, k.colourType, 4, true));
    }
    ok &= writeFile(file("png-grey16-5792.png"), blankPng(QSize(5792, 5792), 16, 0));
    // The largest BMPs: run-length coded 8-bit and truncated 16-bit claims
    // (decoded whole, whatever the file holds), and whole files of 8 and 24
    // bits (24 bits: as large as the file-size cap lets it be).
    const int rle = largestSide(QImage::Format_Indexed8, 0, 0, false, decodeBytes, 0);
    ok &= writeFile(named(QStringLiteral("bmp-rle8-%1.bmp").arg(rle)),
                    bmpFile(QSize(rle, rle), 8, 1, QByteArray("\0\1", 2)));
    const int bits16 = largestSide(QImage::Format_RGB32, 0, 0, false, decodeBytes, 0);
    ok &= writeFile(named(QStringLiteral("bmp-16-claims-%1.bmp").arg(bits16)), bmpFile(QSize(bits16, bits16), 16, 3, {}));
    ok &= writeFile(named(QStringLiteral("bmp-8-%1.bmp").arg(rle)),
                    bmpFile(QSize(rle, rle), 8, 0, QByteArray(qsizetype((rle + 3) / 4 * 4) * rle, '\x40')));
    ok &= writeFile(file("bmp-24-4729.bmp"), bmpFile(QSize(4729, 4729), 24, 0, QByteArray(14188LL * 4729, '\x40')));
    // Real photos of the bill: 50 megapixels, baseline and progressive (with
    // restart markers too), and an 8000 x 6000 progressive one whose last
    // scan repeats 20,000 times.
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    BillPage photo(code, QSize(8660, 5774), 3464, 24);
    ok &= writeJpeg(photo, file("photo50mp-baseline.jpg"));
    ok &= writeJpeg(photo, file("photo50mp-progressive.jpg"), true);
    ok &= writeJpeg(photo, file("photo50mp-progressive-restarts.jpg"), true, 16);
    BillPage page(code, QSize(8000, 6000), 3200);
    const QString progressive = file("photo48mp-progressive.tmp");
    ok &= writeJpeg(page, progressive, true);
    QFile in(progressive);
    ok &= in.open(QIODevice::ReadOnly);
    ok &= writeFile(file("photo48mp-scans20000.jpg"), withRepeatedScans(in.readAll(), 20000 - 10));
    in.close();
    QFile::remove(progressive);
    // A phone's portrait photo (3000 x 4000 as seen), stored sideways with
    // orientation 6, and the same pixels stored upright.
    BillPage portrait(code, QSize(3000, 4000), 1800, 16);
    const QImage upright = pageImage(portrait);
    ok &= writeFile(file("portrait12mp-sideways-orientation6.jpg"), sidewaysJpeg(upright));
    ok &= writeFile(file("portrait12mp-upright.jpg"), jpegOf(upright));
    // A small picture of the bill's code alone, the new pick after a «بستن».
    ok &= writeFile(file("bill-code.png"), pngOf(code));
    // Black and white noise at the scan's largest side: the longest zbar
    // scan found (every pixel an edge, no symbol), the part of a reading
    // that cannot be stopped.
    QImage noise(2048, 2048, QImage::Format_Grayscale8);
    QRandomGenerator random(2048);
    for (int y = 0; y < noise.height(); ++y) {
        uchar* row = noise.scanLine(y);
        for (int x = 0; x < noise.width(); ++x) row[x] = (random.generate() & 1) ? 255 : 0;
    }
    ok &= writeFile(file("scan-noise-2048.png"), pngOf(noise));
    // What the walks do not count: a PNG inflating 60 GiB of zeros after its
    // rows, and arithmetic-coded JPEGs claiming the largest sizes admitted.
    ok &= writeFile(file("inflating-64-60gib.png"), uncounted_pictures::inflatingPng(QSize(64, 64), 60LL << 30));
    ok &= writeFile(file("arithmetic-32768-grey.jpg"), uncounted_pictures::arithmeticJpeg32768());
    ok &= writeFile(file("arithmetic-progressive-9152-grey.jpg"),
                    uncounted_pictures::claimingArithmeticJpeg(QSize(9152, 9152), true));
    return ok && makeReal(dir, decodeBytes, pngWork);
}

// One read cancelled `afterMs` into it: prints "cancelled-after-ms ended-after-ms
// image" (image: whether a picture came back, as it does when the read ended
// before the flag was set).
int cancelOnce(const QString& path, int afterMs) {
    std::atomic<bool> cancel = false;
    std::atomic<bool> done = false;
    bool picture = false;
    QElapsedTimer clock;
    clock.start();
    std::thread reading([&] {
        picture = !ZBarReaderViewController::readPicture(path, &cancel).isNull();
        done = true;
    });
    while (!done && clock.elapsed() < afterMs) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const qint64 cancelledAt = clock.elapsed();
    cancel = true;
    reading.join();
    std::printf("%lld %lld %s\n", static_cast<long long>(cancelledAt), static_cast<long long>(clock.elapsed() - cancelledAt),
                picture ? "picture" : "none");
    return 0;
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
    std::printf("%-30s %10s %8s %-22s %21s\n", "file", "bytes", "quit at", "reading/scanning (runs)",
                "quit to end ms (min-max)");
    for (const QString& f : files) {
        std::vector<double> ms;
        int reading = 0, scanning = 0;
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
            if (!sinceQuit.isValid()) {  // the reading ended before the quit
                p.waitForFinished(900000);
                continue;
            }
            if (!p.waitForFinished(900000)) break;
            ms.push_back(double(sinceQuit.elapsed()));
            said += p.readAllStandardOutput();
            if (said.trimmed().endsWith(" reading")) ++reading;
            if (said.trimmed().endsWith(" scanning")) ++scanning;
        }
        if (ms.empty()) {
            std::printf("%-30s %s\n", qPrintable(QFileInfo(f).fileName()), "no quit during the reading");
            continue;
        }
        std::printf("%-30s %10lld %6d ms %2d/%d of %-13zu %10.0f-%-10.0f\n", qPrintable(QFileInfo(f).fileName()),
                    static_cast<long long>(QFileInfo(f).size()), quitAfterMs, reading, scanning, ms.size(),
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
        std::fflush(stdout);
    }
    return 0;
}

// «بستن» during each file's reading, then a new pick of `then`: how long
// until its code reaches the form, and whether the first file's code did.
int closeRuns(const QString& child, const QStringList& files, int runs, int closeAfterMs, const QString& then) {
    std::printf("%-30s %8s %-22s %17s %17s %13s %13s %s\n", "file", "close at", "reading/scanning (runs)",
                "click->code ms", "reopen->code ms", "peak RSS MiB", "longest pause", "first code heard");
    for (const QString& f : files) {
        std::vector<double> fromClick, fromOpen, rss, pause;
        int reading = 0, scanning = 0, heard = 0, early = 0;
        QString failed;
        for (int r = 0; r < runs; ++r) {
            QProcess p;
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(child, {QStringLiteral("--read"), f, QStringLiteral("--close-after"), QString::number(closeAfterMs),
                            QStringLiteral("--then"), then});
            if (!p.waitForFinished(900000) || p.exitCode() != 0) {
                failed = QStringLiteral("failed");
                break;
            }
            const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
            if (parts.value(0) == "answered-first") {
                ++early;
                continue;
            }
            if (parts.size() != 7 || parts[0] != "closed") {
                failed = QString::fromLatin1(parts.value(0, "failed"));
                break;
            }
            reading += parts[1] == "reading";
            scanning += parts[1] == "scanning";
            fromClick.push_back(parts[2].toDouble());
            fromOpen.push_back(parts[3].toDouble());
            rss.push_back(parts[4].toDouble() / 1024.0);
            pause.push_back(parts[5].toDouble());
            heard += parts[6] == "1";
        }
        if (!failed.isEmpty() || fromClick.empty()) {
            std::printf("%-30s %s\n", qPrintable(QFileInfo(f).fileName()),
                        failed.isEmpty() ? "answered before every close" : qPrintable(failed));
            continue;
        }
        if (early > 0) std::printf("(%s: %d runs answered before the close)\n", qPrintable(QFileInfo(f).fileName()), early);
        std::printf("%-30s %5d ms %2d/%d of %-13zu %7.0f-%-9.0f %7.0f-%-9.0f %13.0f %13.0f %d\n",
                    qPrintable(QFileInfo(f).fileName()), closeAfterMs, reading, scanning, fromClick.size(),
                    *std::min_element(fromClick.begin(), fromClick.end()),
                    *std::max_element(fromClick.begin(), fromClick.end()),
                    *std::min_element(fromOpen.begin(), fromOpen.end()),
                    *std::max_element(fromOpen.begin(), fromOpen.end()), *std::max_element(rss.begin(), rss.end()),
                    *std::max_element(pause.begin(), pause.end()), heard);
        std::fflush(stdout);
    }
    return 0;
}

// What the reading program answered: "read" (a code found), "no-code",
// "not-read", "garbage" (not an answer), or the signal that ended it.
QString processOutcome(const QProcess& p, const QByteArray& output) {
    if (p.exitStatus() == QProcess::CrashExit) return QStringLiteral("killed");
    const std::optional<ReaderAnswer> answer = ReaderAnswer::parse(output);
    if (!answer) return QStringLiteral("garbage");
    if (!answer->read) return QStringLiteral("not-read");
    return answer->texts.isEmpty() ? QStringLiteral("no-code") : QStringLiteral("read");
}

// One run of the picture-reading program on `path`, as the app starts it:
// the picture on descriptor 3, glibc's huge pages asked for (or, with
// `noThp`, transparent huge pages off for it), `extra` after the app's own
// arguments. Its processor time (all its threads; from the kernel's count of
// the reaped child) and what it wrote.
struct ReaderRun {
    bool started = false;
    double cpuMs = 0;
    QString outcome;
    std::optional<ReaderAnswer> answer;
};

ReaderRun runReader(const QString& reader, const QString& path, bool noThp, const QStringList& extra = {}) {
    ReaderRun run;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return run;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GLIBC_TUNABLES"), noThp ? QStringLiteral("glibc.malloc.hugetlb=0")
                                                       : QStringLiteral("glibc.malloc.hugetlb=1"));
    p.setProcessEnvironment(env);
    // Transparent huge pages off for the child alone when asked (inherited
    // by the program it runs).
    p.setChildProcessModifier([fd, noThp] {
        if (noThp) ::prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
        ::dup2(fd, 3);
    });
    const double before = childrenCpuMs();
    p.start(reader, QStringList{QStringLiteral("--fd"), QStringLiteral("3"), QStringLiteral("--preview"),
                                QStringLiteral("600x512")} +
                        extra);
    ::close(fd);
    if (!p.waitForStarted(60000)) return run;
    run.started = true;
    QByteArray output;
    while (p.state() == QProcess::Running) {
        p.waitForReadyRead(100);
        output += p.readAllStandardOutput();
    }
    p.waitForFinished(-1);
    output += p.readAllStandardOutput();
    run.cpuMs = childrenCpuMs() - before;
    run.outcome = processOutcome(p, output);
    if (p.exitStatus() == QProcess::NormalExit) run.answer = ReaderAnswer::parse(output);
    return run;
}

// The picture-reading program alone on each file, `runs` times: its
// processor time against the limit the walk gives the file.
int processRuns(const QString& reader, const QStringList& files, int runs, bool noThp) {
    std::printf("%-36s %10s %-9s %17s %9s %7s\n", "file", "bytes", "outcome", "cpu ms (min-max)", "limit ms",
                "ratio");
    for (const QString& f : files) {
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly)) {
            std::printf("%-36s cannot open\n", qPrintable(QFileInfo(f).fileName()));
            continue;
        }
        const PictureWalk walk = PictureFile::walk(file, ReaderLimits::pictureBounds());
        const int limit = ReaderLimits::cpuMs(walk);
        std::vector<double> cpu;
        QStringList outcomes;
        for (int r = 0; r < runs; ++r) {
            const ReaderRun run = runReader(reader, f, noThp);
            if (!run.started) break;
            cpu.push_back(run.cpuMs);
            if (!outcomes.contains(run.outcome)) outcomes.append(run.outcome);
        }
        if (cpu.empty()) {
            std::printf("%-36s failed to start\n", qPrintable(QFileInfo(f).fileName()));
            continue;
        }
        const double most = *std::max_element(cpu.begin(), cpu.end());
        std::printf("%-36s %10lld %-9s %8.0f-%-8.0f %9d %7.2f\n", qPrintable(QFileInfo(f).fileName()),
                    static_cast<long long>(file.size()), qPrintable(outcomes.join(QLatin1Char('/'))),
                    *std::min_element(cpu.begin(), cpu.end()), most, limit, most > 0 ? limit / most : 0.0);
        std::fflush(stdout);
    }
    return 0;
}

// The corpus mode: every picture of a corpus folder (its manifest, from
// bill_corpus) read by the picture-reading program as the bill form has the
// app run it, and by zbarimg on the full-size file where it is installed.
struct CorpusRow {
    QString name, kind, size;
    qint64 bytes = 0;
    // What the bill form gets: read (a valid bill code of the picture),
    // wrong (26 digits that are not one: the form filled with another
    // bill), piece (nothing for the form; a piece of the bill's code
    // answered), other (nothing for the form; another code answered), none
    // (no code found), not-read (the program's refusal), refused (the
    // walk's: no process), killed, garbage, failed (not started)
    QString app, appCode;
    double cpuMs = 0;
    int limitMs = 0;
    // read (the bill's code among what it found), other (only other codes
    // or pieces), none, error (it could not open the file), absent
    QString zbar, zbarCode;
    double zbarMs = 0;
    // Texts answered that are neither a code of the picture nor a piece
    // of one: misread, by the app and by zbarimg.
    bool appMisread = false, zbarMisread = false;

    QByteArray tsv() const {
        return QStringList{name,
                           kind,
                           size,
                           QString::number(bytes),
                           app,
                           appCode,
                           QString::number(cpuMs, 'f', 0),
                           QString::number(limitMs),
                           zbar,
                           zbarCode,
                           QString::number(zbarMs, 'f', 0),
                           QString::number(int(appMisread)),
                           QString::number(int(zbarMisread))}
            .join(QLatin1Char('\t'))
            .toUtf8();
    }
    static std::optional<CorpusRow> fromTsv(const QByteArray& line) {
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (f.size() != 13) return std::nullopt;
        return CorpusRow{f[0], f[1], f[2], f[3].toLongLong(), f[4], f[5], f[6].toDouble(), f[7].toInt(),
                         f[8], f[9], f[10].toDouble(), f[11] == QStringLiteral("1"), f[12] == QStringLiteral("1")};
    }
};

// A picture of the manifest: its class, the valid bill codes it holds and
// its other codes (another kind, or 26 digits whose check digits fail).
struct CorpusEntry {
    QString name, kind;
    QList<QByteArray> codes, others;

    // A text that is one of the picture's codes or a piece of one.
    bool holds(const QString& text) const {
        const QByteArray t = text.toUtf8();
        for (const QList<QByteArray>* list : {&codes, &others})
            for (const QByteArray& c : *list)
                if (c.contains(t)) return true;
        return false;
    }
    bool pieceOfBill(const QString& text) const {
        const QByteArray t = text.toUtf8();
        return std::any_of(codes.begin(), codes.end(), [&t](const QByteArray& c) { return c.contains(t); });
    }
};

QList<CorpusEntry> readManifest(const QString& dir) {
    QList<CorpusEntry> out;
    QFile manifest(QDir(dir).filePath(QString::fromLatin1(bill_corpus::kManifest)));
    if (!manifest.open(QIODevice::ReadOnly)) return out;
    const auto list = [](const QByteArray& field) {
        QList<QByteArray> codes = field.split(',');
        codes.removeAll(QByteArray());
        return codes;
    };
    for (const QByteArray& line : manifest.readAll().split('\n')) {
        // name, class, bill codes[, other codes]
        const QList<QByteArray> f = line.split('\t');
        if (f.size() == 3 || f.size() == 4)
            out.append({QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), list(f[2]), list(f.value(3))});
    }
    return out;
}

// What the bill form takes from the reader's texts: the last that begins
// with 26 digits, its first 26.
QString formCode(const QStringList& texts) {
    QString taken;
    for (const QString& t : texts)
        if (t.size() >= 26 && std::all_of(t.begin(), t.begin() + 26, [](QChar c) { return c >= u'0' && c <= u'9'; }))
            taken = t.left(26);
    return taken;
}

// zbarimg on the full-size file: whether the bill's code is among what it
// found, and its processor time.
void zbarimgRead(const QString& zbarimg, const QString& path, const CorpusEntry& e, CorpusRow& row) {
    if (zbarimg.isEmpty()) {
        row.zbar = QStringLiteral("absent");
        return;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const double before = childrenCpuMs();
    p.start(zbarimg, {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
    if (!p.waitForStarted(60000)) {
        row.zbar = QStringLiteral("error");
        return;
    }
    p.waitForFinished(-1);
    row.zbarMs = childrenCpuMs() - before;
    QStringList texts;
    for (const QByteArray& t : p.readAllStandardOutput().trimmed().split('\n'))
        if (!t.isEmpty()) texts.append(QString::fromUtf8(t));
    QStringList misread;
    for (const QString& t : texts)
        if (!e.holds(t)) misread.append(t);
    row.zbarMisread = !misread.isEmpty();
    // zbarimg: 0 when it found a symbol, 4 when it found none.
    if (p.exitStatus() != QProcess::NormalExit || (p.exitCode() != 0 && p.exitCode() != 4)) {
        row.zbar = QStringLiteral("error");
    } else if (p.exitCode() == 4 || texts.isEmpty()) {
        row.zbar = QStringLiteral("none");
    } else if (std::any_of(texts.begin(), texts.end(), [&e](const QString& t) { return e.codes.contains(t.toUtf8()); })) {
        row.zbar = QStringLiteral("read");
        row.zbarCode = misread.join(QLatin1Char(' ')).left(40);
    } else {
        row.zbar = QStringLiteral("other");
        row.zbarCode = texts.value(0).left(40);
    }
}

// The app's reading of one picture, as the bill form has it read: the walk
// first (what it refuses never reaches a process), then the program with
// UPC-A off; what the form takes from its answer.
void appRead(const QString& reader, const QString& path, const CorpusEntry& e, CorpusRow& row) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        row.app = QStringLiteral("failed");
        return;
    }
    const PictureWalk walk = PictureFile::walk(file, ReaderLimits::pictureBounds());
    row.limitMs = ReaderLimits::cpuMs(walk);
    file.close();
    if (!walk.valid) {
        row.app = QStringLiteral("refused");
        return;
    }
    const ReaderRun run = runReader(reader, path, false, {QStringLiteral("--setting"), QStringLiteral("12,0,0")});
    row.cpuMs = run.cpuMs;
    if (!run.started) {
        row.app = QStringLiteral("failed");
        return;
    }
    if (run.outcome != QStringLiteral("read")) {
        row.app = run.outcome == QStringLiteral("no-code") ? QStringLiteral("none") : run.outcome;
        return;
    }
    const QStringList& texts = run.answer->texts;
    QStringList misread;
    for (const QString& t : texts)
        if (!e.holds(t)) misread.append(t);
    row.appMisread = !misread.isEmpty();
    const QString taken = formCode(texts);
    if (!taken.isEmpty()) {
        row.app = e.codes.contains(taken.toUtf8()) ? QStringLiteral("read") : QStringLiteral("wrong");
        // What was wrong: the code the form took, or beside the bill's code
        // the text that is none of the picture's.
        row.appCode = row.app != QStringLiteral("read") ? taken : misread.join(QLatin1Char(' ')).left(40);
    } else {
        const bool piece = std::any_of(texts.begin(), texts.end(), [&e](const QString& t) { return e.pieceOfBill(t); });
        row.app = piece ? QStringLiteral("piece") : QStringLiteral("other");
        row.appCode = texts.join(QLatin1Char(' ')).left(40);
    }
}

// Every `count`th picture of the manifest from `slice` on, in order.
QList<CorpusRow> corpusRows(const QString& dir, const QString& reader, const QString& zbarimg, int slice,
                            int count) {
    QList<CorpusRow> out;
    const QList<CorpusEntry> entries = readManifest(dir);
    for (int i = slice; i < entries.size(); i += count) {
        const CorpusEntry& e = entries[i];
        const QString path = QDir(dir).filePath(e.name);
        CorpusRow row;
        row.name = e.name;
        row.kind = e.kind;
        row.bytes = QFileInfo(path).size();
        const QSize size = QImageReader(path).size();
        row.size = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        appRead(reader, path, e, row);
        zbarimgRead(zbarimg, path, e, row);
        // Progress, while the table waits for the last picture.
        std::fprintf(stderr, "%s: app %s %.0f ms, zbarimg %s\n", qPrintable(e.name), qPrintable(row.app), row.cpuMs,
                     qPrintable(row.zbar));
        out.append(row);
    }
    return out;
}

// The processors this process may run on.
QList<int> ownProcessors() {
    QList<int> out;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set)) out.append(c);
    return out;
}

// `visible` of `processors`, the `worker`th set of them in turn.
cpu_set_t processorsOf(const QList<int>& processors, int worker, int visible) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < visible; ++i) CPU_SET(processors[(worker * visible + i) % processors.size()], &set);
    return set;
}

QByteArray loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

// A class's (or the whole corpus's) tally.
struct Tally {
    int pictures = 0, withCode = 0, zbarReads = 0, appReads = 0, both = 0, onlyZbar = 0, onlyApp = 0;
    int wrong = 0, piece = 0, other = 0, failed = 0, appMisread = 0, zbarMisread = 0, noCodeRight = 0;
    const CorpusRow* nearest = nullptr;  // the run nearest its limit

    void add(const CorpusRow& r, bool holdsCode) {
        const bool a = r.app == QStringLiteral("read"), z = r.zbar == QStringLiteral("read");
        ++pictures;
        withCode += holdsCode;
        zbarReads += z;
        appReads += a;
        both += a && z;
        onlyZbar += z && !a;
        onlyApp += a && !z;
        wrong += r.app == QStringLiteral("wrong");
        piece += r.app == QStringLiteral("piece");
        other += r.app == QStringLiteral("other");
        failed += r.app != QStringLiteral("read") && r.app != QStringLiteral("wrong") &&
                  r.app != QStringLiteral("piece") && r.app != QStringLiteral("other") && r.app != QStringLiteral("none");
        noCodeRight += !holdsCode && r.app == QStringLiteral("none");
        appMisread += r.appMisread;
        zbarMisread += r.zbarMisread;
        if (r.limitMs > 0 && r.cpuMs > 0 && (!nearest || r.cpuMs / r.limitMs > nearest->cpuMs / nearest->limitMs))
            nearest = &r;
    }
    int answeredWrong() const { return wrong + piece + other; }
};

// The table, a row a picture, then the tally by class. Fails on rows
// missing, or where the app filled the form with a code that is not the
// picture's bill code, or misread; with `expectRead`, also unless the app
// read every picture holding a bill code and found nothing in the others
// (the small corpus's check). With `visible`, each reading (and zbarimg)
// sees that many processors: the workers are pinned to sets of their own.
int corpusRun(const QString& dir, const QString& reader, int cores, int visible, bool expectRead) {
    const QList<CorpusEntry> entries = readManifest(dir);
    if (entries.isEmpty()) {
        std::fprintf(stderr, "no %s in %s\n", bill_corpus::kManifest, qPrintable(dir));
        return 1;
    }
    if (!QFileInfo(reader).isExecutable()) {
        std::fprintf(stderr, "no reading program at %s\n", qPrintable(reader));
        return 1;
    }
    const QList<int> processors = ownProcessors();
    if (visible > processors.size()) {
        std::fprintf(stderr, "--visible %d: only %lld processors here\n", visible,
                     static_cast<long long>(processors.size()));
        return 1;
    }
    const QByteArray loadBefore = loadAverage();
    QElapsedTimer clock;
    clock.start();
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    QList<CorpusRow> rows;
    if (cores <= 1 && visible <= 0) {
        rows = corpusRows(dir, reader, zbarimg, 0, 1);
    } else {
        // A worker process a core, each measuring its own children.
        std::vector<std::unique_ptr<QProcess>> workers;
        const int count = std::max(1, cores);
        for (int c = 0; c < count; ++c) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            if (visible > 0) {
                const cpu_set_t set = processorsOf(processors, c, visible);
                p->setChildProcessModifier([set] { sched_setaffinity(0, sizeof set, &set); });
            }
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--corpus-worker"), dir, reader, QString::number(c), QString::number(count)});
            workers.push_back(std::move(p));
        }
        for (auto& p : workers) {
            p->waitForFinished(-1);
            for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
                if (const auto row = CorpusRow::fromTsv(line)) rows.append(*row);
        }
        std::sort(rows.begin(), rows.end(), [&entries](const CorpusRow& a, const CorpusRow& b) {
            const auto at = [&entries](const QString& name) {
                return std::find_if(entries.begin(), entries.end(), [&](const CorpusEntry& e) { return e.name == name; }) -
                       entries.begin();
            };
            return at(a.name) < at(b.name);
        });
    }
    const auto entryOf = [&entries](const QString& name) {
        return *std::find_if(entries.begin(), entries.end(), [&](const CorpusEntry& e) { return e.name == name; });
    };
    const bool haveZbar = !zbarimg.isEmpty();
    std::printf("reader: %s\nzbarimg: %s\n", qPrintable(reader),
                haveZbar ? qPrintable(zbarimg) : "not installed (zbar-tools): its column says absent");
    std::printf("workers: %d; processors each reading sees: %s; load average before: %s, after: %s; %.0f s\n\n",
                std::max(1, cores),
                visible > 0 ? qPrintable(QString::number(visible))
                            : qPrintable(QStringLiteral("all (%1)").arg(processors.size())),
                loadBefore.constData(), loadAverage().constData(), clock.elapsed() / 1000.0);
    std::printf("| picture | class | pixels | MB | app | cpu ms | limit ms | %% of limit | zbarimg | zbarimg cpu ms |\n");
    std::printf("|---|---|---|---:|---|---:|---:|---:|---|---:|\n");
    QStringList classes;
    QHash<QString, Tally> byClass;
    Tally all;
    int answeredNoCode = 0, missed = 0;
    const CorpusRow* slowest = nullptr;
    for (const CorpusRow& r : rows) {
        const CorpusEntry e = entryOf(r.name);
        const bool holdsCode = !e.codes.isEmpty();
        if (!classes.contains(r.kind)) classes.append(r.kind);
        byClass[r.kind].add(r, holdsCode);
        all.add(r, holdsCode);
        if (holdsCode && r.app != QStringLiteral("read")) ++missed;
        if (!holdsCode && r.app != QStringLiteral("none")) ++answeredNoCode;
        if (r.app == QStringLiteral("read") && (!slowest || r.cpuMs > slowest->cpuMs)) slowest = &r;
        QString app = r.appCode.isEmpty() ? r.app : r.app + QStringLiteral(" «") + r.appCode + QStringLiteral("»");
        if (r.appMisread) app += QStringLiteral(" (misread)");
        QString zbar = r.zbarCode.isEmpty() ? r.zbar : r.zbar + QStringLiteral(" «") + r.zbarCode + QStringLiteral("»");
        if (r.zbarMisread) zbar += QStringLiteral(" (misread)");
        if (!holdsCode) app += QStringLiteral(" [no bill code]");
        std::printf("| %s | %s | %s | %.1f | %s | %.0f | %d | %.0f | %s | %.0f |\n", qPrintable(r.name),
                    qPrintable(r.kind), qPrintable(r.size), r.bytes / 1e6, qPrintable(app), r.cpuMs, r.limitMs,
                    r.limitMs > 0 ? 100.0 * r.cpuMs / r.limitMs : 0.0, qPrintable(zbar), r.zbarMs);
    }
    std::printf("\nWRONG: the app answered a code that is not the picture's bill code: the form filled with "
                "26 digits that are not a valid bill code of the picture (wrong), a piece of the bill's code, "
                "or another code (other; the form unchanged). Failed: no answer (killed, refused, not read). "
                "Nearest its limit: the app's run with the most processor time against its limit.\n\n");
    std::printf("| class | pictures | with a bill code | zbarimg reads | the app reads | both | only zbarimg | "
                "only the app | WRONG (wrong / piece / other) | failed | misread, app / zbarimg | "
                "nearest its limit |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---|---:|---|---|\n");
    const auto line = [](const QString& name, const Tally& t) {
        const QString nearest = t.nearest ? QStringLiteral("%1 of %2 ms (%3 %), %4")
                                                .arg(t.nearest->cpuMs, 0, 'f', 0)
                                                .arg(t.nearest->limitMs)
                                                .arg(100.0 * t.nearest->cpuMs / t.nearest->limitMs, 0, 'f', 0)
                                                .arg(t.nearest->name)
                                          : QStringLiteral("—");
        std::printf("| %s | %d | %d | %d | %d | %d | %d | %d | %d (%d / %d / %d) | %d | %d / %d | %s |\n",
                    qPrintable(name), t.pictures, t.withCode, t.zbarReads, t.appReads, t.both, t.onlyZbar,
                    t.onlyApp, t.answeredWrong(), t.wrong, t.piece, t.other, t.failed, t.appMisread, t.zbarMisread,
                    qPrintable(nearest));
    };
    for (const QString& c : classes) line(c, byClass[c]);
    line(QStringLiteral("**all**"), all);
    if (slowest)
        std::printf("\nslowest read: %s, %.0f ms of its %d ms limit (%.0f %%)\n", qPrintable(slowest->name),
                    slowest->cpuMs, slowest->limitMs, 100.0 * slowest->cpuMs / slowest->limitMs);
    if (all.nearest)
        std::printf("nearest its limit: %s (%s), %.0f ms of %d ms (%.0f %%)\n", qPrintable(all.nearest->name),
                    qPrintable(all.nearest->app), all.nearest->cpuMs, all.nearest->limitMs,
                    100.0 * all.nearest->cpuMs / all.nearest->limitMs);
    std::fflush(stdout);
    if (all.wrong > 0 || all.appMisread > 0 || rows.size() != entries.size()) return 1;
    return expectRead && (missed > 0 || answeredNoCode > 0) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QStringLiteral("--read") && args.size() >= 2) {
        const qsizetype quit = args.indexOf(QStringLiteral("--quit-after"));
        const qsizetype close = args.indexOf(QStringLiteral("--close-after"));
        const qsizetype then = args.indexOf(QStringLiteral("--then"));
        return readOnce(args[1], quit > 0 ? args.value(quit + 1).toInt() : 0, args.contains(QStringLiteral("--hold")),
                        close > 0 ? args.value(close + 1).toInt() : 0, then > 0 ? args.value(then + 1) : QString());
    }
    if (args.value(0) == QStringLiteral("--cancel") && args.size() >= 3) return cancelOnce(args[1], args[2].toInt());
    if (args.value(0) == QStringLiteral("--make") && args.size() >= 2) {
        // The largest the reader admits: 160 MiB of coefficients in several
        // scans; 32 Mi block passes in one.
        int grey = 9152, colour = 7472, baselineGrey = 32768, baselineColour = 26752;
        // The reader's budgets for PNG and BMP: 160 MiB decoded, 48 Mi of work.
        qint64 decodeBytes = 160LL << 20, pngWork = 48LL << 20;
        for (int i = 2; i + 1 < args.size(); i += 2) {
            if (args[i] == QStringLiteral("--decode-bytes")) decodeBytes = args[i + 1].toLongLong();
            if (args[i] == QStringLiteral("--png-work")) pngWork = args[i + 1].toLongLong();
            if (args[i] == QStringLiteral("--fake-grey")) grey = args[i + 1].toInt();
            if (args[i] == QStringLiteral("--fake-colour")) colour = args[i + 1].toInt();
            if (args[i] == QStringLiteral("--fake-baseline-grey")) baselineGrey = args[i + 1].toInt();
            if (args[i] == QStringLiteral("--fake-baseline-colour")) baselineColour = args[i + 1].toInt();
        }
        return make(args[1], grey, colour, baselineGrey, baselineColour, decodeBytes, pngWork) ? 0 : 1;
    }
    if (args.value(0) == QStringLiteral("--make-real") && args.size() >= 2)
        return makeReal(args[1], 160LL << 20, 48LL << 20) ? 0 : 1;
    if (args.value(0) == QStringLiteral("--corpus-make") && args.size() >= 2) {
        const qsizetype cores = args.indexOf(QStringLiteral("--cores"));
        return bill_corpus::writeAll(args.contains(QStringLiteral("--small")) ? bill_corpus::smallCorpus()
                                                                               : bill_corpus::corpus(),
                                     args[1], cores > 0 ? args.value(cores + 1).toInt() : 1)
                   ? 0
                   : 1;
    }
    if (args.value(0) == QStringLiteral("--corpus-run") && args.size() >= 2) {
        QString reader =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavesh-picture-reader"));
        int cores = 1, visible = 0;
        bool expectRead = false;
        for (int i = 2; i < args.size(); ++i) {
            if (args[i] == QStringLiteral("--reader") && i + 1 < args.size())
                reader = args[++i];
            else if (args[i] == QStringLiteral("--cores") && i + 1 < args.size())
                cores = args[++i].toInt();
            else if (args[i] == QStringLiteral("--visible") && i + 1 < args.size())
                visible = args[++i].toInt();
            else if (args[i] == QStringLiteral("--expect-read"))
                expectRead = true;
        }
        return corpusRun(args[1], QFileInfo(reader).absoluteFilePath(), cores, visible, expectRead);
    }
    if (args.value(0) == QStringLiteral("--corpus-worker") && args.size() == 5) {
        const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        for (const CorpusRow& row : corpusRows(args[1], args[2], zbarimg, args[3].toInt(), args[4].toInt()))
            std::printf("%s\n", row.tsv().constData());
        return 0;
    }
    if (args.value(0) == QStringLiteral("--process")) {
        int runs = 3;
        bool noThp = false;
        QString reader =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavesh-picture-reader"));
        QStringList files;
        for (int i = 1; i < args.size(); ++i) {
            if (args[i] == QStringLiteral("--runs") && i + 1 < args.size())
                runs = args[++i].toInt();
            else if (args[i] == QStringLiteral("--reader") && i + 1 < args.size())
                reader = args[++i];
            else if (args[i] == QStringLiteral("--no-thp"))
                noThp = true;
            else
                files.append(args[i]);
        }
        return processRuns(reader, files, runs, noThp);
    }
    int runs = 3;
    int quitAfterMs = 0;
    int closeAfterMs = 0;
    QString then;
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
        else if (args[i] == QStringLiteral("--close-after") && i + 1 < args.size())
            closeAfterMs = args[++i].toInt();
        else if (args[i] == QStringLiteral("--then") && i + 1 < args.size())
            then = args[++i];
        else if (args[i] == QStringLiteral("--hold"))
            hold = true;
        else
            files.append(args[i]);
    }
    if (quitAfterMs > 0 && !files.isEmpty()) return quitRuns(child, files, runs, quitAfterMs, hold);
    if (closeAfterMs > 0 && !then.isEmpty() && !files.isEmpty())
        return closeRuns(child, files, runs, closeAfterMs, then);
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
