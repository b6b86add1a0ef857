// The reading process's processor time, as the walk of the picture it reads
// sets it: what a picture whose decode is small gets, what a larger photo
// gets on top, and what a picture whose work the walk cannot count gets.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>

#include "platform/core/PictureFile.h"
#include "platform/core/ReaderLimits.h"
#include "support/BillPictures.h"
#include "support/TempDataDir.h"
#include "support/UncountedPictures.h"

using namespace bill_pictures;

namespace {

// `jpeg` with `data` added to its first scan's data (bytes that are no
// marker): the coded bytes a decoder works through, as a noisy photo's are.
QByteArray withScanData(const QByteArray& jpeg, const QByteArray& data) {
    const qsizetype scan = jpeg.indexOf("\xff\xda");
    if (scan < 0) return QByteArray();
    const qsizetype length = (qsizetype(quint8(jpeg.at(scan + 2))) << 8) | quint8(jpeg.at(scan + 3));
    const qsizetype at = scan + 2 + length;
    return jpeg.left(at) + data + jpeg.mid(at);
}

// Walks as PictureFile::walk finds them, made here.
PictureWalk pngWalk(int width, int height, int depth, int colourType, qint64 streamBytes = 0) {
    PictureWalk walk;
    walk.valid = true;
    walk.format = "png";
    walk.png.valid = true;
    walk.png.width = width;
    walk.png.height = height;
    walk.png.bitDepth = depth;
    walk.png.colourType = colourType;
    walk.png.streamBytes = streamBytes;
    return walk;
}

PictureWalk bmpWalk(int width, int height, int bits, int compression = 0, qint64 dataBytes = 0) {
    PictureWalk walk;
    walk.valid = true;
    walk.format = "bmp";
    walk.bmp.valid = true;
    walk.bmp.width = width;
    walk.bmp.height = height;
    walk.bmp.bitCount = bits;
    walk.bmp.compression = compression;
    walk.bmp.dataBytes = dataBytes;
    return walk;
}

}  // namespace

// ReaderLimits as a build without the sanitizers has it, whatever this
// build is (tests/CMakeLists.txt compiles it so).
namespace PlainReaderLimits {
int cpuMs(const PictureWalk& walk);
int maxCpuMs();
}  // namespace PlainReaderLimits

// A picture whose decode is small gets the base limit, and so does one whose
// work the walk does not count (a PNG inflating on past its rows: only its
// stream's bytes, a few hundred KB, are priced) or a file
// the walk refuses (arithmetic decoding past the coded bytes a file has,
// over every block claimed, is too large); a
// photo gets more, a progressive one more than the same photo sequential; no
// picture more than the bound.
TEST(ReaderLimits, TheProcessorLimitFollowsWhatTheWalkCounted) {
    TempDataDir dir;
    const auto limitOf = [&dir](const QString& name, const QByteArray& bytes) {
        const QString path = dir.file(name);
        EXPECT_TRUE(writeFile(path, bytes));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ReaderLimits::cpuMs(PictureFile::walk(file, ReaderLimits::pictureBounds()));
    };
    const auto photoLimit = [&dir](const QString& name, bool progressive) {
        const QString path = dir.file(name);
        PhotoPage page(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(1200, 800), 1200, 6);
        EXPECT_TRUE(writeJpeg(page, path, progressive));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return ReaderLimits::cpuMs(PictureFile::walk(file, ReaderLimits::pictureBounds()));
    };
    const int base = ReaderLimits::cpuMs();
    ASSERT_GT(ReaderLimits::maxCpuMs(), base);

    // What each gets over the base, at most: a 64 x 64 picture's decode is
    // a fraction of a millisecond, its lines (all seven shapes, its
    // smoothed copy, and all again light for dark; every line scanned both
    // ways) 78 ms with room.
    struct Small {
        const char* name;
        QByteArray bytes;
        int mostOverBase;
    };
    const Small small[] = {
        {"not a picture", "plain text", 0},
        {"arithmetic, claiming 32768 x 32768", uncounted_pictures::arithmeticJpeg32768(), 10},
        {"arithmetic progressive, claiming 9152 x 9152",
         uncounted_pictures::claimingArithmeticJpeg(QSize(9152, 9152), true), 10},
        {"a small PNG", blankPng(QSize(64, 64), 8, 2), 80},
        {"a PNG inflating 256 MiB past its rows",
         uncounted_pictures::inflatingPng(QSize(64, 64), 256LL << 20), 170},
    };
    for (const Small& s : small) {
        SCOPED_TRACE(s.name);
        ASSERT_FALSE(s.bytes.isEmpty());
        const int limit = limitOf(QStringLiteral("small"), s.bytes);
        EXPECT_GE(limit, base);
        EXPECT_LE(limit, base + s.mostOverBase);
    }

    const int baseline = photoLimit(QStringLiteral("photo.jpg"), false);
    const int progressive = photoLimit(QStringLiteral("progressive.jpg"), true);
    EXPECT_GT(baseline, base);
    EXPECT_GT(progressive, baseline);

    // The most coefficients a progressive picture may hold and 60 MiB of
    // coded data: more than any photo's work, ended at the bound.
    const QByteArray claims = claimingProgressiveJpeg(QSize(7472, 7472), true);
    EXPECT_EQ(limitOf(QStringLiteral("claims.jpg"), withScanData(claims, QByteArray(60 << 20, '\x55'))),
              ReaderLimits::maxCpuMs());
}

// The room each real picture gets: what the walk of real photos and scans
// counts (their layouts as the walk read them from realistic pictures made
// with PhotoPage: 12 and 50 megapixels, baseline and progressive, an A4
// page scanned at 600 dpi) against the most processor time their reading
// took, both looks. Those times are not measured here: they were measured
// by hand with bench's reader probe (`git show 1ffd2bf:bench/README.md`,
// "Room for every real photo", says how), on a release build of the
// reading program, one core of
// a machine shared with other builds, transparent huge pages off, the most
// of three runs a picture; a reading under the sanitizers takes several
// times longer, and its limits are larger to match. So the limits are taken
// as a build without the sanitizers gives them (PlainReaderLimits: the same
// source compiled plain, in every build), and each is to be at least two
// and a half times the time measured: a limit whose rates were ten times
// too low would end these readings before their answer, and fails here in
// the sanitizer build as in a plain one.
TEST(ReaderLimits, EveryRealPictureHasRoomForBothLooks) {
    const auto jpeg = [](int width, int height, qint64 scanBytes, qint64 blocks, qint64 scanBlocks,
                         bool progressive, int orientation = 1) {
        PictureWalk walk;
        walk.valid = true;
        walk.format = "jpeg";
        walk.orientation = orientation;
        walk.jpeg.valid = true;
        walk.jpeg.width = width;
        walk.jpeg.height = height;
        walk.jpeg.scanBytes = scanBytes;
        walk.jpeg.blocks = blocks;
        walk.jpeg.scanBlocks = scanBlocks;
        walk.jpeg.wholeImageBuffer = progressive;
        return walk;
    };
    const auto arithmetic = [&jpeg](int width, int height, qint64 scanBytes, qint64 blocks, qint64 scanBlocks,
                                    bool progressive) {
        PictureWalk walk = jpeg(width, height, scanBytes, blocks, scanBlocks, progressive);
        walk.jpeg.arithmetic = true;
        return walk;
    };
    const auto png = [](int width, int height, int depth, int colourType) {
        return pngWalk(width, height, depth, colourType);
    };
    const auto bmp = [](int width, int height, int bits) { return bmpWalk(width, height, bits); };
    struct Real {
        const char* name;
        PictureWalk walk;
        int mostCpuMs;  // the most a reading took, both looks, in a release build
    };
    const Real real[] = {
        {"12 MP photo, code at 10 % (read at full size)", jpeg(4000, 3000, 3906724, 282000, 282000, false), 1320},
        {"50 MP photo, code at 16 %", jpeg(8660, 5774, 12686941, 1173972, 1173972, false), 1480},
        {"50 MP progressive photo, code at 16 %", jpeg(8660, 5774, 11705835, 1173972, 6258296, true), 5360},
        {"50 MP progressive page, no code", jpeg(8660, 5774, 15232459, 1173972, 6258296, true), 5890},
        // A photo saved arithmetic coded, of the sizes admitted (read by the
        // first look alone), sequential and progressive, code at two fifths.
        {"8 MP arithmetic photo", arithmetic(3264, 2448, 2726715, 187272, 187272, false), 1180},
        {"5 MP arithmetic photo", arithmetic(2592, 1944, 1548259, 118584, 118584, false), 920},
        {"3 MP arithmetic progressive photo", arithmetic(2048, 1536, 1139272, 73728, 393216, true), 930},
        // Read by the lines of the whole picture: a page of print without
        // a code, baseline and progressive; a page of noise, every pixel an
        // edge for zbar (the pages of noise read again light for dark).
        {"50 MP page of print, no code", jpeg(8160, 6120, 14939054, 1171980, 1171980, false), 1820},
        {"50 MP progressive page of print, no code", jpeg(8160, 6120, 13938972, 1171980, 6246480, true), 3230},
        {"12 MP page of noise", jpeg(4000, 3000, 10851990, 282000, 282000, false), 3470},
        // The same in black and white, the lines and the copy scaled
        // through a tent filter scanned whole (nothing ends them early).
        {"12 MP page of black and white noise", jpeg(4000, 3000, 13585377, 187500, 187500, false), 3830},
        // No larger than the scan side: the first look, then the lines of
        // its own picture in every shape (nothing ends them early).
        {"2048 x 2048 page of noise, grey JPEG", jpeg(2048, 2048, 4729819, 65536, 65536, false), 2560},
        {"2048 x 2048 page of noise, grey PNG", png(2048, 2048, 8, 0), 2750},
        {"A4 scan at 600 dpi, grey PNG", png(4960, 7016, 8, 0), 1500},
        {"A4 scan at 600 dpi, 24-bit BMP", bmp(4960, 7016, 24), 2640},
        // Pages in inks, each ink at full resolution (YCCK's black and
        // light at full, its colour at half), code at 10 %: both looks
        // decode all four inks; the progressive one at the coefficients'
        // bound.
        {"54 MP page in CMYK, code at 10 %", jpeg(9000, 6000, 16735845, 3375000, 3375000, false), 1290},
        {"54 MP page in YCCK, code at 10 %", jpeg(9000, 6000, 15025549, 2111250, 2111250, false), 1190},
        {"21 MP progressive page in CMYK, code at 10 %", jpeg(5600, 3744, 5708824, 1310400, 7862400, true),
         3870},
    };
    for (const Real& r : real) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(ReaderLimits::withinPrice(r.walk));
        EXPECT_GE(PlainReaderLimits::cpuMs(r.walk) * 2, r.mostCpuMs * 5);
        EXPECT_LE(PlainReaderLimits::cpuMs(r.walk), PlainReaderLimits::maxCpuMs());
    }
    // Arithmetic coding past its bound (its decode counted over 1.5 s),
    // told too large: photos of 50 megapixels, which took 4.7 and 7.2 s
    // with both looks, of 12 (sequential) and of 4 (progressive).
    const PictureWalk past[] = {
        arithmetic(8160, 6120, 13778966, 1171980, 6246480, true),
        arithmetic(8160, 6120, 14039222, 1171980, 1171980, false),
        arithmetic(4000, 3000, 3903716, 282000, 282000, false),
        arithmetic(2448, 1632, 1391978, 93636, 499392, true),
    };
    for (const PictureWalk& walk : past) EXPECT_FALSE(ReaderLimits::withinPrice(walk));
}

// Every byte a decoder works through is priced, whatever it draws: a PNG's
// compressed stream, a run-length coded BMP's data. A file holding more of
// them than any encoder writes for its picture (deflate blocks or escapes
// that draw nothing) is admitted only while its decode, so priced, ends
// within 3 s with the rest of its reading; a real scan's stream or data,
// however large, to the bound of every picture.
TEST(ReaderLimits, EveryByteOfAStreamOrRunLengthDataIsPriced) {
    const auto png = [](QSize size, qint64 streamBytes) {
        return pngWalk(size.width(), size.height(), 8, 0, streamBytes);
    };
    const auto rle = [](QSize size, int bits, qint64 dataBytes) {
        return bmpWalk(size.width(), size.height(), bits, bits == 8 ? 1 : 2, dataBytes);
    };
    const QSize tiny(16, 16), a4(4960, 7016);
    constexpr qint64 MB = 1000 * 1000;
    struct Case {
        const char* name;
        PictureWalk walk;
        bool within;
    };
    const Case cases[] = {
        {"16 x 16 PNG, 10 MB of stream", png(tiny, 10 * MB), true},
        {"16 x 16 PNG, 11 MB of stream", png(tiny, 11 * MB), false},
        {"A4 grey PNG at 600 dpi, 20 MB of stream", png(a4, 20 * MB), true},
        {"A4 grey PNG at 600 dpi, 35 MB of stream (its rows stored as they are)", png(a4, 35 * MB), true},
        {"A4 grey PNG at 600 dpi, 40 MB of stream", png(a4, 40 * MB), false},
        {"16 x 16 RLE8 BMP, 20 MB of data", rle(tiny, 8, 20 * MB), true},
        {"16 x 16 RLE8 BMP, 22 MB of data", rle(tiny, 8, 22 * MB), false},
        {"16 x 16 RLE4 BMP, 22 MB of data", rle(tiny, 4, 22 * MB), false},
        {"A4 RLE8 BMP at 600 dpi, a byte a pixel", rle(a4, 8, 35 * MB), true},
        {"A4 RLE8 BMP at 600 dpi, a run of every pixel alone", rle(a4, 8, 69 * MB), true},
        {"A4 RLE8 BMP at 600 dpi, more than a run of every pixel alone", rle(a4, 8, 70 * MB), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReaderLimits::withinPrice(c.walk), c.within);
    }
    // Priced at the worst rate seen: 127 ns a byte of stream, 65 of data.
    EXPECT_GE(ReaderLimits::decodeMs(png(tiny, 10 * MB)) - ReaderLimits::decodeMs(png(tiny, 0)), 1270);
    EXPECT_GE(ReaderLimits::decodeMs(rle(tiny, 8, 20 * MB)) - ReaderLimits::decodeMs(rle(tiny, 8, 0)), 1300);
    EXPECT_GE(ReaderLimits::decodeMs(rle(tiny, 4, 20 * MB)) - ReaderLimits::decodeMs(rle(tiny, 4, 0)), 1300);
}

// The second look's lines: a line across is the mean of at least two rows,
// and of no more than one for every 1024 pixels of the longer side beyond
// that (a code tilted by 5 degrees stays within a module); the lines down,
// held until the last row, never pass their bound, however large or
// narrow the picture.
TEST(ReaderLimits, TheSecondLooksLinesKeepTheirBound) {
    const qint64 held = ReaderLimits::pictureBounds().secondLookPixels;
    const QSize sizes[] = {QSize(2049, 1536), QSize(4000, 3000), QSize(8160, 6120), QSize(6120, 8160),
                           QSize(16320, 12240), QSize(65535, 2049), QSize(2049, 65535), QSize(4961, 7016)};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const ReaderLimits::SecondLookLines lines = ReaderLimits::secondLookLines(size, held);
        const int longer = std::max(size.width(), size.height());
        EXPECT_GE(lines.rows, 2);
        EXPECT_LE(lines.rows, std::max(2, longer / 1024));
        EXPECT_GE(lines.columns, lines.rows);
        const qint64 down = (qint64(size.width()) + lines.columns - 1) / lines.columns;
        EXPECT_LE(down * size.height(), held);
    }
}
