// The colours of a picture as the reading program sees them: its first look
// scans the usual luma of the stored red, green and blue (zbar's own tools'
// grey), not Qt's grey through the colour space, so a code in two colours
// that grey alone would tell apart is read; a JPEG in inks (CMYK, or
// Adobe's YCCK) is read by both looks, its inks made grey the same way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/ZBarScan.h"
#include "support/BillPictures.h"
#include "support/EventWait.h"
#include "support/ReadingProgram.h"
#include "support/TempDataDir.h"

using namespace bill_pictures;

namespace {

// What the first look alone finds in the file at `path`: the picture as the
// reading program decodes it for its scan, scanned in its grey.
QStringList firstLook(const QString& path) {
    return zbarScan(PictureFile::read(path, ReaderLimits::pictureBounds()), {{12, 0, 0}});
}

const QString kBill = QString::fromLatin1(kBillCode);

}  // namespace

// A code whose bars and spaces Qt's grey (through the colour space, in
// linear light) makes one level, while their stored values' luma tells
// them 100 levels apart: green bars on lavender. Read in PNG, in BMP and
// in JPEG at full-resolution colour, by the first look (the pictures are
// within its side).
TEST(PictureColour, TheFirstLookScansTheLumaOfTheStoredValues) {
    const QRgb bars = qRgb(0, 255, 0), spaces = qRgb(240, 210, 255);
    const QImage code = inColours(drawBarcode(BARCODE_C25INTER, kBillCode), bars, spaces);
    ASSERT_FALSE(code.isNull());
    {
        // The premise: Qt's grey of the two colours is one, the luma's far apart.
        QImage two(2, 1, QImage::Format_RGB32);
        two.setPixel(0, 0, bars);
        two.setPixel(1, 0, spaces);
        const QImage qtGrey = two.convertToFormat(QImage::Format_Grayscale8);
        EXPECT_LE(std::abs(int(qtGrey.constScanLine(0)[0]) - int(qtGrey.constScanLine(0)[1])), 1);
        const QByteArray luma = scanGrey(two);
        ASSERT_EQ(luma.size(), 2);
        EXPECT_GE(int(uchar(luma[1])) - int(uchar(luma[0])), 90);
    }
    QByteArray png;
    {
        QBuffer out(&png);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(code.save(&out, "png"));
    }
    // 4:4:4: the colours kept as they are.
    const QByteArray jpeg = jpegOf(code, false, 0, true);
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"png", png},
        {"24-bit bmp", bmpFile(code.size(), 24, 0, bmpRows(code, 24, false))},
        {"jpeg", jpeg},
    };
    TempDataDir dir;
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const QString path = dir.file(QStringLiteral("picture"));
        ASSERT_TRUE(writeFile(path, file.bytes));
        const std::optional<ReaderAnswer> answer = readThroughProgram(path);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), kBillCode.toStdString());
    }
}

// A photo of a printed page saved in inks, as a print shop's or an
// editor's file is: CMYK, or YCCK (Adobe's coding of CMYK), the inks
// inverted as Adobe's programs store them and Qt's reader takes them.
// With the code half the page's width, the first look reads it; with the
// code a tenth of it, under a pixel a module once scaled to the scan side,
// only the second look does, from its inks.
TEST(PictureColour, APageInInksIsReadByBothLooks) {
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    const struct {
        const char* name;
        InkCoding coding;
        QSize size;
        int codeWidth;
        bool firstLookReads;
    } rows[] = {
        {"cmyk, first look", InkCoding::Cmyk, QSize(3000, 2000), 1500, true},
        {"ycck, first look", InkCoding::Ycck, QSize(3000, 2000), 1500, true},
        {"cmyk, second look", InkCoding::Cmyk, QSize(3600, 2400), 380, false},
        {"ycck, second look", InkCoding::Ycck, QSize(3600, 2400), 380, false},
    };
    TempDataDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PrintedPhoto page(code, row.size, row.codeWidth,
                          QPoint(row.size.width() / 2, row.size.height() * 3 / 4), Print{});
        const QString path = dir.file(QStringLiteral("picture.jpg"));
        ASSERT_TRUE(writeInkJpeg(page, path, row.coding));
        EXPECT_EQ(firstLook(path).contains(kBill), row.firstLookReads);
        const std::optional<ReaderAnswer> answer = readThroughProgram(path);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), kBillCode.toStdString());
    }
}

// The second look sees the same grey whatever layout Qt decodes a PNG to
// (16 bits a channel, with an alpha channel or without): a page whose code,
// in green on lavender (one grey through the colour space), spans a tenth
// of its width, so that only the second look, at full size, can read it.
TEST(PictureColour, TheSecondLookScansTheLumaOfEveryLayout) {
    const QRgb bars = qRgb(0, 255, 0), spaces = qRgb(240, 210, 255);
    const QSize size(3600, 900);
    const QImage code = scaledGrey(drawBarcode(BARCODE_C25INTER, kBillCode), 380);
    QImage page(size, QImage::Format_ARGB32);
    page.fill(spaces);
    const QPoint at((size.width() - code.width()) / 2, (size.height() - code.height()) / 2);
    for (int y = 0; y < code.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(page.scanLine(at.y() + y)) + at.x();
        const uchar* grey = code.constScanLine(y);
        // Soft edges (the code is scaled down smoothly) blend the colours.
        for (int x = 0; x < code.width(); ++x) {
            const int ink = 255 - grey[x];
            line[x] = qRgb((qRed(bars) * ink + qRed(spaces) * (255 - ink)) / 255,
                           (qGreen(bars) * ink + qGreen(spaces) * (255 - ink)) / 255,
                           (qBlue(bars) * ink + qBlue(spaces) * (255 - ink)) / 255);
        }
    }
    const struct {
        const char* name;
        QImage::Format format;
        char depth;  // the PNG's bits a channel
    } layouts[] = {
        {"16-bit RGB", QImage::Format_RGBX64, 16},
        {"16-bit RGBA", QImage::Format_RGBA64, 16},
        {"8-bit RGBA", QImage::Format_ARGB32, 8},
    };
    TempDataDir dir;
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        QByteArray png;
        {
            QBuffer out(&png);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_TRUE(page.convertToFormat(layout.format).save(&out, "png"));
        }
        ASSERT_EQ(png.at(24), layout.depth);
        const QString path = dir.file(QStringLiteral("page.png"));
        ASSERT_TRUE(writeFile(path, png));
        EXPECT_TRUE(firstLook(path).isEmpty());
        const std::optional<ReaderAnswer> answer = readThroughProgram(path);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), kBillCode.toStdString());
    }
}
