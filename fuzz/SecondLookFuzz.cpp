// The reader's second look on any picture file, entered as the reading
// enters it: the walk (with bounds small enough for a quick run), the first
// look's read (holding a PNG or BMP larger than the scan side whole), then
// look(): a picture larger than the scan side, every pixel through the
// lines (a JPEG decoded again by libjpeg in grey, a row at a time, whatever
// it is: progressive, arithmetic coded, truncated, damaged, turned by any
// EXIF orientation); one no larger, the lines of the first look's own
// picture in each shape the reader makes them in (each picture of at most
// 1024 a side is read so a second time, that its scan side). What the
// reader relies on:
//  - libjpeg's errors end its decode where it jumps out, past no C++
//    object (the sanitizers see no leak and no use of a dead object);
//  - the lines down held never pass their bound;
//  - every text found is answered once, and a bill's code found ends the
//    reading (no text after it);
//  - a bill's code is read whatever else the picture holds: the target
//    draws one into the input's own picture, in a band of rows across it
//    (the code upright) and in a band of columns down it (the code lying
//    across), at a place the input's bytes choose, two pixels a module
//    (so that only a look at full size could read it, here, where the scan
//    side is 64), and the rows of each through the lines must find a bill's
//    code, whatever the input left around the band; a JPEG's picture is the
//    one the second look decodes itself; and a picture seen whole by the
//    first look, drawn so, is read through look();
//  - a JPEG without colours of its own (grey, or inks: CMYK, YCCK) is seen
//    by the second look as the first look sees it: each row it decodes is
//    the grey of that row in Qt's decode of the walked bytes at full size,
//    as stored (scanGrey, Qt drawing the inks as inverted), and a picture
//    Qt decodes whole it decodes whole.
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <jpeglib.h>

#include <QBuffer>
#include <QColor>
#include <QRect>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QHash>
#include <cstddef>
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "platform/core/BillCode.h"
#include "platform/core/FileSpanDevice.h"
#include "platform/core/PictureFile.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/SecondLook.h"
#include "platform/reader/ZBarScan.h"

namespace {

// The bill's code, Interleaved 2 of 5: its digits in pairs, the first's
// five widths as bars, the second's as the spaces between them.
constexpr char kBillCode[] = "86123456701270002500031292";
constexpr int kNarrow = 2, kWide = 5, kQuiet = 10 * kNarrow;

// One line across the code, quiet zones included: 0 ink, 255 paper.
QByteArray codeLine() {
    static const char* const digits[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                           "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
    QByteArray widths = "nnnn";  // start: bar, space, bar, space
    for (int i = 0; kBillCode[i] != '\0'; i += 2) {
        const char* bars = digits[kBillCode[i] - '0'];
        const char* spaces = digits[kBillCode[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) widths.append(bars[k]).append(spaces[k]);
    }
    widths.append("wnn");  // stop: bar, space, bar
    QByteArray line(kQuiet, char(255));
    for (qsizetype i = 0; i < widths.size(); ++i)
        line.append(QByteArray(widths[i] == 'w' ? kWide : kNarrow, i % 2 == 0 ? char(0) : char(255)));
    return line.append(QByteArray(kQuiet, char(255)));
}

// Whether the lines of `grey` (rows in order, as the reading sends them)
// find a bill's code, in each shape the reader makes a small picture's
// lines in (second_look::smallPictureShapes()), those in grey with their
// black-and-white rescan on, as a large picture's are (the grey lines read
// the code first). Not the shapes of tall lines (LineShape::rows), each the
// mean of more rows than the band holds: they are for a code whose bars
// are that tall, which the band's is not.
bool readsABillsCode(const QImage& grey, const PictureBounds& bounds) {
    for (const second_look::LineShape& shape : second_look::smallPictureShapes()) {
        if (shape.rows > 0) continue;
        second_look::LineScan scan(grey.width(), grey.height(), bounds.secondLookPixels, {}, shape);
        if (!shape.sharp && !shape.binarised) scan.binarisedAlso();
        for (int y = 0; y < grey.height(); ++y)
            if (!scan.take(grey.constScanLine(y))) break;
        const QStringList texts = scan.finish();
        if (!std::any_of(texts.begin(), texts.end(), [](const QString& t) { return BillCode::isValidBarcode(t); }))
            return false;
    }
    return true;
}

// `full` (a PNG or BMP as the first look held it, in its own format) with
// `drawn`'s grey copied in where `band` says, through the second look as
// the reading sends it; true where its format takes no grey as given (a
// palette without black and white).
bool readsInItsOwnFormat(const QImage& full, const QImage& drawn, const QRect& band, const PictureWalk& walk,
                         const PictureBounds& bounds) {
    QImage same = full;
    int black = -1, white = -1;
    if (same.format() == QImage::Format_Indexed8 || same.format() == QImage::Format_Mono ||
        same.format() == QImage::Format_MonoLSB) {
        const QList<QRgb> table = same.colorTable();
        for (int i = 0; i < table.size(); ++i) {
            if (qGray(table[i]) <= 32 && qAlpha(table[i]) == 255) black = i;
            if (qGray(table[i]) >= 224 && qAlpha(table[i]) == 255) white = i;
        }
        if (black < 0 || white < 0) return true;
    }
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const bool ink = drawn.constScanLine(y)[x] < 128;
            if (black >= 0) same.setPixel(x, y, uint(ink ? black : white));
            else same.setPixelColor(x, y, ink ? QColor(Qt::black) : QColor(Qt::white));
        }
    QBuffer none;
    const QStringList texts = second_look::scanWhole(none, walk, same, bounds, {});
    return std::any_of(texts.begin(), texts.end(), [](const QString& t) { return BillCode::isValidBarcode(t); });
}

// The oracle: the input's picture in grey with the bill's code drawn over
// a band of it, across and down, wherever it fits; a PNG or BMP's also in
// its own format, through the second look's conversion of its rows.
void checkDrawnCodeIsRead(const QImage& picture, const QByteArray& bytes, const PictureWalk& walk,
                          const PictureBounds& bounds) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull()) return;
    const QByteArray code = codeLine();
    const int w = grey.width(), h = grey.height(), length = int(code.size());
    const ReaderLimits::SecondLookLines lines = ReaderLimits::secondLookLines(grey.size(), bounds.secondLookPixels);
    const size_t seed = qHash(bytes);
    // Bars upright in a band of whole rows: three lines across at least
    // hold nothing but the band.
    const int rows = 4 * lines.rows;
    if (w >= length && h >= rows) {
        QImage drawn = grey;
        const int top = int(seed % size_t(h - rows + 1)), left = int((seed >> 16) % size_t(w - length + 1));
        for (int y = top; y < top + rows; ++y) {
            uchar* row = drawn.scanLine(y);
            std::fill(row, row + w, uchar(255));
            std::copy(code.begin(), code.end(), row + left);
        }
        FUZZ_REQUIRE(readsABillsCode(drawn, bounds));
        if (walk.format != "jpeg") FUZZ_REQUIRE(readsInItsOwnFormat(picture, drawn, QRect(0, top, w, rows), walk, bounds));
    }
    // Bars lying across in a band of whole columns: two lines down at least.
    const int columns = 3 * lines.columns;
    if (h >= length && w >= columns) {
        QImage drawn = grey;
        const int left = int(seed % size_t(w - columns + 1)), top = int((seed >> 16) % size_t(h - length + 1));
        for (int y = 0; y < h; ++y) {
            const uchar ink = y >= top && y < top + length ? uchar(code[y - top]) : uchar(255);
            uchar* row = drawn.scanLine(y);
            std::fill(row + left, row + left + columns, ink);
        }
        FUZZ_REQUIRE(readsABillsCode(drawn, bounds));
        if (walk.format != "jpeg")
            FUZZ_REQUIRE(readsInItsOwnFormat(picture, drawn, QRect(left, 0, columns, h), walk, bounds));
    }
}

struct HeaderErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The colours a JPEG's header gives its pixels, as libjpeg tells them from
// its components and its JFIF and Adobe segments; JCS_UNKNOWN where it
// reads no header.
J_COLOR_SPACE storedColours(const QByteArray& bytes) {
    jpeg_decompress_struct cinfo{};
    HeaderErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr c) {
        std::longjmp(reinterpret_cast<HeaderErrors*>(c->err)->jump, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&cinfo);
    volatile J_COLOR_SPACE space = JCS_UNKNOWN;
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) space = cinfo.jpeg_color_space;
    }
    jpeg_destroy_decompress(&cinfo);
    return space;
}

// The second look's own decode of a JPEG (`grey`, `complete` as
// decodedGrey gives them) against the first look's view of its pixels,
// where the picture has no colours of its own to weigh otherwise. Both
// looks decode the bytes the walk kept: a segment it drops, met inside a
// scan's data, ends that scan for a decoder of the whole file and not for
// them.
void checkDecodeSeesWhatTheFirstLookSees(QIODevice& file, const PictureWalk& walk, const QImage& grey,
                                         bool complete) {
    FileSpanDevice spans(file, walk.kept);
    if (!spans.open(QIODevice::ReadOnly)) return;
    const QByteArray kept = spans.readAll();
    const J_COLOR_SPACE space = storedColours(kept);
    if (space != JCS_GRAYSCALE && space != JCS_CMYK && space != JCS_YCCK) return;
    QBuffer in;
    in.setData(kept);
    if (!in.open(QIODevice::ReadOnly)) return;
    QImageReader reader(&in, "jpeg");
    // The pixels as stored: the second look reads a turned picture's lines as they are.
    reader.setAutoTransform(false);
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull()) return;
    FUZZ_REQUIRE(complete);
    FUZZ_REQUIRE(grey.size() == decoded.size());
    const QByteArray seen = scanGrey(decoded);
    FUZZ_REQUIRE(seen.size() == qsizetype(grey.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        FUZZ_REQUIRE(std::memcmp(grey.constScanLine(y), seen.constData() + qsizetype(y) * grey.width(),
                                 size_t(grey.width())) == 0);
}

// What a second look answers: every text once, a bill's code the last.
void checkAnswered(const QStringList& texts) {
    QStringList once = texts;
    FUZZ_REQUIRE(once.removeDuplicates() == 0);
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) FUZZ_REQUIRE(!BillCode::isValidBarcode(texts[i]));
}

// A picture no larger than `side` a side, which a first look at that scan
// side sees whole, through look()'s own way for it (the lines of the first
// look's picture, in each of the reader's shapes): what it answers, and the
// bill's code drawn over a band of it, across and down, read.
void checkSmallPictureLook(QIODevice& file, const QByteArray& bytes, const PictureBounds& large, int side) {
    PictureBounds bounds = large;
    bounds.maxSide = side;
    if (!file.seek(0)) return;
    const PictureWalk walk = PictureFile::walk(file, bounds);
    if (!walk.valid) return;
    const QSize upright = walk.uprightSize();
    if (upright.width() > side || upright.height() > side) return;
    QImage full;
    const QImage scanned = PictureFile::read(file, walk, bounds, nullptr, &full);
    if (scanned.isNull() || !full.isNull()) return;
    checkAnswered(second_look::look(scanned, file, walk, full, bounds, {}));
    if (!ReaderLimits::secondLook(walk)) return;
    const QImage grey = scanned.convertToFormat(QImage::Format_Grayscale8);
    const QByteArray code = codeLine();
    const int w = grey.width(), h = grey.height(), length = int(code.size());
    const ReaderLimits::SecondLookLines lines = ReaderLimits::secondLookLines(grey.size(), bounds.secondLookPixels);
    const size_t seed = qHash(bytes);
    const auto readsThrough = [&](const QImage& drawn) {
        const QStringList texts = second_look::look(drawn, file, walk, QImage(), bounds, {});
        checkAnswered(texts);
        return std::any_of(texts.begin(), texts.end(), [](const QString& t) { return BillCode::isValidBarcode(t); });
    };
    if (w >= length && h >= 4 * lines.rows) {
        QImage drawn = grey;
        const int rows = 4 * lines.rows;
        const int top = int(seed % size_t(h - rows + 1)), left = int((seed >> 16) % size_t(w - length + 1));
        for (int y = top; y < top + rows; ++y) {
            uchar* row = drawn.scanLine(y);
            std::fill(row, row + w, uchar(255));
            std::copy(code.begin(), code.end(), row + left);
        }
        FUZZ_REQUIRE(readsThrough(drawn));
    }
    if (h >= length && w >= 3 * lines.columns) {
        QImage drawn = grey;
        const int columns = 3 * lines.columns;
        const int left = int(seed % size_t(w - columns + 1)), top = int((seed >> 16) % size_t(h - length + 1));
        for (int y = 0; y < h; ++y) {
            const uchar ink = y >= top && y < top + length ? uchar(code[y - top]) : uchar(255);
            uchar* row = drawn.scanLine(y);
            std::fill(row + left, row + left + columns, ink);
        }
        FUZZ_REQUIRE(readsThrough(drawn));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    PictureBounds bounds = ReaderLimits::pictureBounds();
    // Pictures of up to about two megapixels; the first look's picture at
    // most 64 a side, so that most pictures get the second look of a large
    // one (a PNG or BMP held whole for it, a JPEG decoded again).
    bounds.maxFileBytes = bounds.maxBmpFileBytes = 4 << 20;
    bounds.maxJpegBlockPasses = 1 << 16;
    bounds.maxJpegCoefficientBytes = 8 << 20;
    bounds.maxDecodeBytes = 24 << 20;
    bounds.maxPngWork = 4 << 20;
    bounds.maxSide = 64;
    // Few pixels of lines down held: wide lines on most pictures.
    bounds.secondLookPixels = 1 << 16;
    const PictureWalk walk = PictureFile::walk(file, bounds);
    if (!walk.valid) return 0;
    // The reading's own way in: the first look's read (a PNG or BMP larger
    // than the scan side held whole), then look(), which takes a picture
    // no larger than the scan side from the first look's picture and
    // every other through scanWhole.
    QImage full;
    const QImage scanned = PictureFile::read(file, walk, bounds, nullptr, &full);
    if (scanned.isNull()) return 0;
    if (walk.format != "jpeg" && full.isNull()) {
        // Seen whole by the first look: only look()'s small pictures' way.
        checkAnswered(second_look::look(scanned, file, walk, full, bounds, {}));
        checkSmallPictureLook(file, bytes, bounds, 1024);
        return 0;
    }
    const QSize stored = walk.format == "jpeg" ? QSize(walk.jpeg.width, walk.jpeg.height) : full.size();
    const ReaderLimits::SecondLookLines lines = ReaderLimits::secondLookLines(stored, bounds.secondLookPixels);
    FUZZ_REQUIRE(lines.rows >= 2 && lines.columns >= lines.rows);
    const qint64 down = (qint64(stored.width()) + lines.columns - 1) / lines.columns;
    FUZZ_REQUIRE(down * stored.height() <= std::max<qint64>(bounds.secondLookPixels, stored.height()));
    checkAnswered(second_look::look(scanned, file, walk, full, bounds, {}));
    // Every pixel through the lines, whether or not look() gives the
    // picture a second look (one grey everywhere, a JPEG too flat).
    checkAnswered(second_look::scanWhole(file, walk, full, bounds, {}));
    // A JPEG's own pixels as the second look decodes them; a PNG or BMP's
    // as the first look held them.
    if (walk.format != "jpeg") {
        checkDrawnCodeIsRead(full, bytes, walk, bounds);
        checkSmallPictureLook(file, bytes, bounds, 1024);
        return 0;
    }
    bool complete = false;
    const QImage grey = second_look::decodedGrey(file, walk, &complete);
    checkDecodeSeesWhatTheFirstLookSees(file, walk, grey, complete);
    if (!grey.isNull()) checkDrawnCodeIsRead(grey, bytes, walk, bounds);
    checkSmallPictureLook(file, bytes, bounds, 1024);
    return 0;
}
