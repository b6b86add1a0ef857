// A picture with an alpha channel is read as it shows on white, as every
// viewer shows it: a bill's code saved from a web page, black bars on a
// transparent background whose stored colour is black, reads in every
// layout a PNG stores alpha in, by the first look and by the second, and
// its preview shows it on white. A picture whose every pixel is opaque
// reads exactly as the same pixels without an alpha channel.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <random>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/SecondLook.h"
#include "platform/reader/ZBarScan.h"
#include "support/BillPictures.h"
#include "support/ReadingProgram.h"
#include "support/TempDataDir.h"

using namespace bill_pictures;

namespace {

struct Plain {
    Plain() { PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM)); }
    ~Plain() { PictureReaderProcess::setProgramPathForTesting(QString()); }
};

const QString kBill = QString::fromLatin1(kBillCode);

// What the first look alone finds in the file at `path`.
QStringList firstLook(const QString& path) {
    return zbarScan(PictureFile::read(path, ReaderLimits::pictureBounds()), {{12, 0, 0}});
}

// A white page of `size` with the bill's code `codeWidth` across in its
// middle (scaled down smoothly: soft edges), in grey.
QImage pageWithCode(QSize size, int codeWidth) {
    const QImage code = scaledGrey(drawBarcode(BARCODE_C25INTER, kBillCode), codeWidth);
    QImage page(size, QImage::Format_Grayscale8);
    page.fill(255);
    const QPoint at((size.width() - code.width()) / 2, (size.height() - code.height()) / 2);
    for (int y = 0; y < code.height(); ++y)
        std::memcpy(page.scanLine(at.y() + y) + at.x(), code.constScanLine(y), size_t(code.width()));
    return page;
}

// The mean grey of the preview's pixels (its picture on white is mostly white).
double meanGrey(const QImage& preview) {
    const QImage grey = preview.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) sum += grey.constScanLine(y)[x];
    return grey.isNull() ? 0 : sum / (double(grey.width()) * grey.height());
}

// A picture of `size` in `format` whose every pixel is `pixel(x, y)`.
template <typename Pixel>
QImage filled(QSize size, QImage::Format format, Pixel pixel) {
    QImage out(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) line[x] = pixel(x, y);
    }
    return out.convertToFormat(format);
}

struct Layout {
    const char* name;
    int colourType;
    int depth;
};
const Layout kLayouts[] = {
    {"RGBA, 8 bits", 6, 8},
    {"grey and alpha, 8 bits", 4, 8},
    {"RGBA, 16 bits", 6, 16},
    {"grey and alpha, 16 bits", 4, 16},
    {"a palette with transparent entries", 3, 8},
};

}  // namespace

// Black bars on a transparent background through the reading program: the
// code alone (the first look sees every pixel) and a page of 3600 x 900
// whose code spans a tenth of it (only the second look, at full size,
// reads it), in every layout; the preview shows the page white.
TEST(TransparentPictures, BlackBarsOnATransparentBackgroundAreRead) {
    TempDataDir dir;
    Plain plain;
    const struct {
        const char* name;
        QImage page;
        bool firstLookReads;
    } pages[] = {
        {"the code alone", pageWithCode(QSize(700, 300), 600), true},
        {"a wide page, the code a tenth of it", pageWithCode(QSize(3600, 900), 380), false},
    };
    for (const auto& page : pages) {
        for (const Layout& layout : kLayouts) {
            SCOPED_TRACE(std::string(page.name) + ", " + layout.name);
            const QString path = dir.file(QStringLiteral("code.png"));
            ASSERT_TRUE(writeFile(path, transparentPng(page.page, layout.colourType, layout.depth)));
            EXPECT_EQ(firstLook(path).contains(kBill), page.firstLookReads);
            const std::optional<ReaderAnswer> answer = readThroughProgram(path);
            ASSERT_TRUE(answer.has_value());
            EXPECT_TRUE(answer->read);
            EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), kBillCode.toStdString());
            EXPECT_GT(meanGrey(answer->preview), 180.0);
        }
    }
}

// The second look's rows of a held picture (the PNG it got whole, as the
// reading holds it once laid over white: 32 bits, a palette of opaque
// colours) are made grey as the picture shows: a transparent page whose
// code only the full size reads, in every layout a PNG stores alpha in.
TEST(TransparentPictures, TheSecondLookSeesTheHeldPictureOnWhite) {
    const QImage page = pageWithCode(QSize(3600, 900), 380);
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    QList<QImage::Format> held;
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        QByteArray bytes = transparentPng(page, layout.colourType, layout.depth);
        QBuffer file(&bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PictureWalk walk = PictureFile::walk(file, bounds);
        ASSERT_TRUE(walk.valid);
        QImage full;
        ASSERT_TRUE(file.seek(0));
        ASSERT_FALSE(PictureFile::read(file, walk, bounds, nullptr, &full).isNull());
        ASSERT_FALSE(full.isNull());
        if (!held.contains(full.format())) held.append(full.format());
        // What the reading holds shows no pixel through: every colour opaque.
        const QImage shown = full.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < shown.height(); y += 97)
            ASSERT_EQ(qAlpha(shown.pixel(shown.width() / 2, y)), 255);
        QBuffer none;
        ASSERT_TRUE(none.open(QIODevice::ReadOnly));
        EXPECT_TRUE(second_look::scanWhole(none, walk, full, bounds, {{12, 0, 0}}).contains(kBill));
    }
    // The layouts held: 32 bits, and a palette.
    EXPECT_TRUE(held.contains(QImage::Format_Indexed8));
    EXPECT_GE(held.size(), 2);
}

// A pixel over white: transparent is white whatever its stored colour, half
// clear is half way to white, and an opaque pixel in any layout is weighed
// as stored (qGray's luma of its red, green and blue), byte for byte.
TEST(TransparentPictures, EachPixelIsWeighedAsItShowsOnWhite) {
    const struct {
        const char* name;
        QRgb pixel;  // not premultiplied
        int grey;
    } pixels[] = {
        {"transparent black", qRgba(0, 0, 0, 0), 255},
        {"transparent red", qRgba(255, 0, 0, 0), 255},
        {"opaque black", qRgba(0, 0, 0, 255), 0},
        {"black, half clear", qRgba(0, 0, 0, 128), 127},
        {"red, a quarter clear", qRgba(255, 0, 0, 191), qGray(255, 64, 64)},
    };
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA64}) {
        for (const auto& p : pixels) {
            SCOPED_TRACE(std::string(p.name) + ", format " + std::to_string(int(format)));
            const QByteArray grey = scanGrey(filled(QSize(3, 1), format, [&](int, int) { return p.pixel; }));
            ASSERT_EQ(grey.size(), 3);
            EXPECT_NEAR(int(uchar(grey[0])), p.grey, format == QImage::Format_ARGB32 ? 0 : 1);
        }
    }
    // Opaque pictures of every layout, their pixels at random.
    std::mt19937 random(7);
    const QImage colours = filled(QSize(257, 31), QImage::Format_RGB32,
                                  [&](int, int) { return QRgb(0xff000000u | (random() & 0xffffffu)); });
    QImage indexed(colours.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) table.append(QRgb(0xff000000u | (random() & 0xffffffu)));
    indexed.setColorTable(table);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) indexed.scanLine(y)[x] = uchar(random());
    for (const QImage& picture :
         {colours, colours.convertToFormat(QImage::Format_ARGB32),
          colours.convertToFormat(QImage::Format_ARGB32_Premultiplied), colours.convertToFormat(QImage::Format_RGBA64),
          indexed}) {
        SCOPED_TRACE("format " + std::to_string(int(picture.format())));
        const QByteArray grey = scanGrey(picture);
        ASSERT_EQ(grey.size(), qsizetype(picture.width()) * picture.height());
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differing += uchar(grey[y * picture.width() + x]) != qGray(picture.pixel(x, y));
        EXPECT_EQ(differing, 0);
    }
}

// A PNG with an alpha channel whose every pixel is opaque is read as the
// same pixels stored without one: the first look's picture is the same
// grey, byte for byte, scaled down or not, and the second look sees the
// same rows.
TEST(TransparentPictures, AnOpaquePictureWithAlphaReadsAsWithout) {
    std::mt19937 random(11);
    for (const QSize size : {QSize(640, 480), QSize(2600, 1100)}) {
        // A photo's noise over a code, so that scaling has every value to average.
        const QImage page = pageWithCode(size, size.width() / 3);
        const QImage photo = filled(size, QImage::Format_RGB32, [&](int x, int y) {
            const int v = page.constScanLine(y)[x];
            const auto near = [&](int c) { return std::clamp(c + int(random() % 41) - 20, 0, 255); };
            return qRgb(near(v), near(v), near(v * 9 / 10));
        });
        for (const QImage::Format withAlpha : {QImage::Format_ARGB32, QImage::Format_RGBA64}) {
            SCOPED_TRACE(std::to_string(size.width()) + " wide, format " + std::to_string(int(withAlpha)));
            const QImage::Format without =
                withAlpha == QImage::Format_ARGB32 ? QImage::Format_RGB32 : QImage::Format_RGBX64;
            TempDataDir dir;
            const QString opaque = dir.file(QStringLiteral("opaque.png"));
            const QString plain = dir.file(QStringLiteral("plain.png"));
            ASSERT_TRUE(writeFile(opaque, pngOf(photo.convertToFormat(withAlpha))));
            ASSERT_TRUE(writeFile(plain, pngOf(photo.convertToFormat(without))));
            // The first look's picture, and the picture held whole for the
            // second where it is larger.
            const auto read = [](const QString& path, QImage* full) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly)) return QImage();
                const PictureBounds bounds = ReaderLimits::pictureBounds();
                return PictureFile::read(file, PictureFile::walk(file, bounds), bounds, nullptr, full);
            };
            QImage opaqueFull, plainFull;
            const QImage a = read(opaque, &opaqueFull);
            const QImage b = read(plain, &plainFull);
            ASSERT_FALSE(a.isNull());
            ASSERT_EQ(a.size(), b.size());
            EXPECT_TRUE(scanGrey(a) == scanGrey(b));
            EXPECT_EQ(opaqueFull.isNull(), size.width() <= ReaderLimits::maxScanSide());
            EXPECT_TRUE(scanGrey(opaqueFull) == scanGrey(plainFull));
        }
    }
}
