// Bills as customers receive them, read through the reading program built
// without the sanitizers, within its real limits: a phone's photo forwarded
// through a messenger (960 x 1280, quality 42, the code's narrow bar little
// more than a pixel), a screenshot of the bill's web page, a photo under
// strong sensor noise, photos of a screen whose pixel grid lies over the
// code. All but the laptop's screen are no larger than the scan side, so
// the first look sees every pixel once and reads none of them; the lines
// of its picture read each.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>

#include "platform/core/BillCode.h"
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

QImage codeFor(quint32 seed) {
    return drawBarcode(BARCODE_C25INTER, billCodeFor(seed));
}

// picture_writer's `kind` of `size` written to `path`.
void writeWith(const char* kind, QSize size, const QString& path) {
    QProcess writer;
    writer.start(QStringLiteral(PICTURE_WRITER), {QString::fromLatin1(kind), QString::number(size.width()),
                                                  QString::number(size.height()), path});
    ASSERT_TRUE(writer.waitForFinished(-1));
    ASSERT_EQ(writer.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
}

// The file at `path` through the reading program: answered, read, and
// `code` alone.
void expectReadAs(const QString& path, const QByteArray& code) {
    const std::optional<ReaderAnswer> answer = readThroughProgram(path);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->read);
    EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), code.toStdString());
}

}  // namespace

TEST(SmallPictures, EachKindCustomersReceiveIsRead) {
    TempDataDir dir;
    struct Row {
        const char* name;
        quint32 seed;  // the bill's code: billCodeFor(seed)
        QByteArray bytes;
    };
    const Row rows[] = {
        {"forwarded twice, 960 x 1280, quality 42, 1.2 px a bar", 1,
         forwardedPhoto(codeFor(1), QSize(960, 1280), 1.2, 42, 1)},
        {"forwarded twice, 1280 x 960, quality 45, 1.25 px a bar", 13,
         forwardedPhoto(codeFor(13), QSize(1280, 960), 1.25, 45, 13)},
        {"forwarded twice, 960 x 1280, quality 42, 1.1 px a bar", 103,
         forwardedPhoto(codeFor(103), QSize(960, 1280), 1.1, 42, 103)},
        {"forwarded twice, 1024 x 768, quality 48, 1.1 px a bar", 106,
         forwardedPhoto(codeFor(106), QSize(1024, 768), 1.1, 48, 106)},
        {"a web page's screenshot, 1440 x 900, 1.3 px a bar", 11,
         webScreenshot(codeFor(11), QSize(1440, 900), 1.3)},
        {"a web page's screenshot, 1366 x 768, 1.25 px a bar", 5,
         webScreenshot(codeFor(5), QSize(1366, 768), 1.25)},
        {"2048 x 1536, the code across 30 %, noise of 24 levels", 13,
         noisyPhoto(codeFor(13), QSize(2048, 1536), 0.3, 24, 13)},
        {"2048 x 1536, the code across 20 %, noise of 34 levels", 121,
         noisyPhoto(codeFor(121), QSize(2048, 1536), 0.2, 34, 121)},
        // Read only from the picture smoothed through a tent: its lines in
        // every shape miss it.
        {"dark, 2048 x 1536, the code across 30 %, noise of 36 levels", 217,
         noisyPhoto(codeFor(217), QSize(2048, 1536), 0.3, 36, 217, 90)},
        {"a screen's grid, a dark line every 5 px over bars of 4", 22,
         screenGridPhoto(codeFor(22), QSize(1600, 1200), 4, 5, 0.25, 0.22, 22)},
        {"the same upright, 1200 x 1600", 23,
         screenGridPhoto(codeFor(23), QSize(1200, 1600), 4, 5, 0.2, 0.22, 23)},
        {"a darker grid, every 4.5 px over bars of 6", 134,
         screenGridPhoto(codeFor(134), QSize(1600, 1200), 6, 4.5, 0.3, 0.35, 134)},
        // Read only from lines each the mean of as many rows as a bill's
        // bars are tall at the least.
        {"shaken 4 px along the bars, dim, 2048 x 1536, quality 50", 44,
         shakenPhoto(codeFor(44), QSize(2048, 1536), 0.2, 4, 70, 30, 50, 44)},
    };
    Plain plain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray code = billCodeFor(row.seed);
        ASSERT_TRUE(BillCode::isValidBarcode(QString::fromLatin1(code)));
        const QString path = dir.file(QStringLiteral("picture"));
        ASSERT_TRUE(writeFile(path, row.bytes));
        expectReadAs(path, code);
    }
}

// 12-megapixel photos of a laptop's screen showing the bill, the screen's
// pixel grid over the code (2.7 pixels of the photo a pixel of the
// screen), made by the optimised generator: the code's narrow bar two of
// the screen's pixels, read by the first look; one, which the first look's
// copy, scaled by its decoder, shows under moire and the lines at full
// size in grey do not read: read from the copy scaled through a tent
// filter and from the lines in black and white, either without the other;
// one of 8 megapixels whose screen's grid (3.7 pixels of the photo a pixel
// of the screen) is darker, which no copy reads: read from the lines in
// black and white; one of 27 megapixels taken close, a pixel of the screen
// 2.93 of the photo (the step of the copy scaled to the scan side, whose
// tent averages the grid away) and its grid's lines so dark that the lines
// in black and white see them cross the code's spaces: read from the copy
// scaled through a tent filter alone.
TEST(SmallPictures, PhotosOfALaptopsScreenAreRead) {
    TempDataDir dir;
    struct Row {
        const char* kind;  // picture_writer's
        quint32 seed;
        QSize size;
    };
    const Row rows[] = {{"laptop-screen", 21, QSize(4000, 3000)},
                        {"laptop-screen-fine", 41, QSize(4000, 3000)},
                        {"laptop-screen-dark", 144, QSize(3264, 2448)},
                        {"laptop-screen-close", 61, QSize(6000, 4500)}};
    Plain plain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const QString path = dir.file(QStringLiteral("laptop.jpg"));
        ASSERT_NO_FATAL_FAILURE(writeWith(row.kind, row.size, path));
        expectReadAs(path, billCodeFor(row.seed));
    }
}

// Codes drawn light on dark, as a viewer's dark mode shows a bill's page
// and a negative holds it, each read where every look at it as it is finds
// nothing: a dark-mode screenshot larger than the scan side, its code's
// narrow bar 1.4 pixels (the first look sees it smaller than a pixel a
// bar: read from its lines made light for dark); a negative scan of an A4
// page; the bill's code alone, white on black (the first look's picture
// made so reads it); a small dark photo under strong noise and a forwarded
// one light on dark, which neither the first look's picture nor the lines
// as they are read: the lines of the picture made light for dark do; a
// frame of interlaced video of a dark-mode page, its two fields apart,
// whose lines (each the mean of two rows, one of each field) blur every
// bar: the first look's picture made light for dark, scanned along every
// second row (one field), reads it; a
// 12-megapixel photo of a laptop's screen in dark mode, a pixel of the
// screen two of the photo and its grid's dark lines across the code's
// light bars: the first look's picture, scaled to the scan side as it is
// decoded (the grid of two pixels averaged away with it), made light for
// dark reads it, where the lines at full size, made so, see the grid
// break every bar.
TEST(SmallPictures, CodesLightOnDarkAreRead) {
    TempDataDir dir;
    const auto negativeOf = [](const QByteArray& bytes) { return negative(QImage::fromData(bytes)); };
    struct Row {
        const char* name;
        quint32 seed;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"a dark-mode viewer's page, 2560 x 1440, 1.4 px a bar, PNG", 31,
         pngOf(negativeOf(webScreenshot(codeFor(31), QSize(2560, 1440), 1.4)))},
        {"a negative scan, 2480 x 3508, 3 px a bar, JPEG", 32,
         jpegAt(negative(receivedPage(QSize(2480, 3508), codeWithBar(codeFor(32), 3), QPoint(1240, 2600))), 85)},
        {"the bill's code alone, white on black", 33,
         pngOf(inColours(codeFor(33), qRgb(255, 255, 255), qRgb(0, 0, 0)))},
        {"a dark photo, 2048 x 1536, the code across 20 %, noise of 34 levels", 35,
         jpegAt(negativeOf(noisyPhoto(codeFor(35), QSize(2048, 1536), 0.2, 34, 35)), 90)},
        {"a photo forwarded twice, light on dark, 960 x 1280, 1.2 px a bar", 37,
         jpegAt(negativeOf(forwardedPhoto(codeFor(37), QSize(960, 1280), 1.2, 42, 37)), 90)},
        {"a frame of interlaced video of a dark-mode page, 1280 x 720, its fields 3 px apart", 39,
         pngOf(negative(interlaced(
             receivedPage(QSize(1280, 720), codeWithBar(codeFor(39), 2), QPoint(640, 360), 235), 3)))},
    };
    Plain plain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.file(QStringLiteral("picture"));
        ASSERT_TRUE(writeFile(path, row.bytes));
        expectReadAs(path, billCodeFor(row.seed));
    }
    SCOPED_TRACE("a photo of a laptop's screen in dark mode, 4000 x 3000");
    const QString path = dir.file(QStringLiteral("dark-mode.jpg"));
    ASSERT_NO_FATAL_FAILURE(writeWith("laptop-screen-dark-mode", QSize(4000, 3000), path));
    expectReadAs(path, billCodeFor(38));
}

// A dark picture without a bill's code answers none once looked at light
// for dark: a dark page of print under strong noise, and a code light on
// dark that is no bill's (an Interleaved 2 of 5 of 14 digits, which the
// look made light for dark reads and which the form would pass over).
TEST(SmallPictures, ADarkPictureWithoutABillsCodeAnswersNone) {
    TempDataDir dir;
    const QImage blank(1, 1, QImage::Format_Grayscale8);
    QImage white = blank;
    white.fill(255);
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"a dark page of print under noise of 40 levels, 2048 x 1536",
         jpegAt(withNoise(negative(receivedPage(QSize(2048, 1536), white, QPoint(1024, 768), 235, 40)), 40, 7), 90)},
        {"a dark page of print under noise of 40 levels, 4000 x 3000",
         jpegAt(withNoise(negative(receivedPage(QSize(4000, 3000), white, QPoint(2000, 1500), 235, 40)), 40, 8), 90)},
        {"an Interleaved 2 of 5 of 14 digits, white on black",
         pngOf(inColours(drawBarcode(BARCODE_C25INTER, "12345678901231"), qRgb(255, 255, 255), qRgb(0, 0, 0)))},
    };
    Plain plain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.file(QStringLiteral("picture"));
        ASSERT_TRUE(writeFile(path, row.bytes));
        const std::optional<ReaderAnswer> answer = readThroughProgram(path);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), std::string());
    }
}

// Phones' 12-megapixel photos whose code only the lines at full size read,
// stored in each of the eight EXIF orientations (mirrored as a selfie
// camera stores a photo, turned a quarter as a phone held upright stores
// it), with the tag that shows each upright and without (it shows as
// stored), are read alike: one in dim light, its code tilted by 12 degrees
// across 11 % of the width, which the first look, seeing it at half its
// size, does not read (the lines down the picture, which cross its bars
// where it lies across, are made as the lines across are); one after a
// phone's heavy noise reduction and over-sharpening, a line of whose code
// zbar reads one way along it and not the other (each line is scanned
// both ways).
TEST(SmallPictures, APhotoIsReadInEveryStoredOrientation) {
    TempDataDir dir;
    struct Photo {
        const char* kind;  // picture_writer's, less its orientation
        QSize upright;
    };
    const Photo photos[] = {{"stored-o", QSize(3024, 4032)}, {"denoised-o", QSize(4032, 3024)}};
    Plain plain;
    for (const Photo& photo : photos) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            for (const bool tagged : {false, true}) {
                if (orientation == 1 && tagged) continue;
                const QString kind = QStringLiteral("%1%2%3")
                                         .arg(QLatin1String(photo.kind))
                                         .arg(orientation)
                                         .arg(tagged ? "-tag" : "");
                SCOPED_TRACE(kind.toStdString());
                const QString path = dir.file(QStringLiteral("stored.jpg"));
                ASSERT_NO_FATAL_FAILURE(writeWith(kind.toLatin1().constData(), photo.upright, path));
                expectReadAs(path, QByteArray(kBillCode));
            }
        }
    }
}

// 12-megapixel photos of a screen in a viewer's dark mode, which no look
// at them as they are reads: a phone's screen photographed at night (the
// room dark, the screen overexposed, its light bars spreading, the
// night's noise) and a laptop's whose grid (a pixel of the screen 2.7 of
// the photo, the code's narrow bar one of them) shows as moire in the
// first look's picture: read from the looks the picture has at full size
// made light for dark, the night photo from its lines in black and white
// alone, the laptop's from those or from its copy scaled through a tent.
TEST(SmallPictures, TwelveMegapixelPhotosOfADarkModeScreenAreRead) {
    TempDataDir dir;
    struct Row {
        const char* kind;  // picture_writer's
        quint32 seed;
    };
    const Row rows[] = {{"night-phone-dark-mode", 43}, {"laptop-screen-dark-mode-fine", 42}};
    Plain plain;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const QString path = dir.file(QStringLiteral("dark-mode.jpg"));
        ASSERT_NO_FATAL_FAILURE(writeWith(row.kind, QSize(4000, 3000), path));
        expectReadAs(path, billCodeFor(row.seed));
    }
}

// A small picture is looked at as it is before it is looked at light for
// dark: a forwarded photo whose bill's code, dark on light, only its lines
// read, beside another bill's code drawn white on black, which the first
// look's picture made light for dark reads, answers the first.
TEST(SmallPictures, ASmallPictureIsLookedAtAsItIsFirst) {
    TempDataDir dir;
    const QImage plainCode = codeWithBar(codeFor(51), 1.2);
    QImage page = receivedPage(QSize(1280, 960), plainCode, QPoint(640, 300), 225, 40).convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&page);
        const QImage lightOnDark = negative(codeWithBar(codeFor(52), 3));
        painter.drawImage(QPoint(640 - lightOnDark.width() / 2, 640), lightOnDark);
    }
    const QImage once = QImage::fromData(jpegAt(withNoise(page, 6, 51), 80));
    const QString path = dir.file(QStringLiteral("two.jpg"));
    ASSERT_TRUE(writeFile(path, jpegAt(once, 45)));
    // Neither as the first look sees it.
    const QStringList first = zbarScan(PictureFile::read(path, ReaderLimits::pictureBounds()), {{12, 0, 0}});
    ASSERT_FALSE(first.contains(QString::fromLatin1(billCodeFor(51))));
    ASSERT_FALSE(first.contains(QString::fromLatin1(billCodeFor(52))));
    Plain plain;
    expectReadAs(path, billCodeFor(51));
}

// The looks light for dark are for the bill's code alone: a Code 128 and
// an EAN-13 white on black, which zbar reads once the picture is made
// light for dark, are found by none of them, in a picture no larger than
// the scan side (its first look's picture, its lines in every shape, its
// smoothed copy) and a larger one (the first look's picture, the lines at
// full size in grey and in black and white, the copy scaled through a
// tent). zbar's other decoders would take that look's processor time to
// three times what it is priced at.
TEST(SmallPictures, TheLooksLightForDarkSeekTheBillsCodeAlone) {
    const QString code128 = QStringLiteral("TAVESH-LIGHT-128");
    const QString ean13 = QStringLiteral("4006381333931");
    const QImage others[] = {inColours(drawBarcode(BARCODE_CODE128, code128.toLatin1()), qRgb(255, 255, 255), qRgb(0, 0, 0)),
                             inColours(drawBarcode(BARCODE_EANX, "400638133393"), qRgb(255, 255, 255), qRgb(0, 0, 0))};
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    for (const QSize size : {QSize(1600, 1200), QSize(4800, 1200)}) {
        SCOPED_TRACE(size.width());
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            const int step = size.width() / 2;
            for (int i = 0; i < 2; ++i) {
                const QImage code = others[i].scaledToWidth(std::min(step * 4 / 5, others[i].width() * 2));
                painter.drawImage(QPoint(i * step + (step - code.width()) / 2, (size.height() - code.height()) / 2),
                                  code);
            }
        }
        QByteArray bytes = pngOf(page.convertToFormat(QImage::Format_Grayscale8));
        QBuffer file(&bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PictureWalk walk = PictureFile::walk(file, bounds);
        ASSERT_TRUE(walk.valid);
        ASSERT_TRUE(file.seek(0));
        QImage full;
        const QImage scanned = PictureFile::read(file, walk, bounds, nullptr, &full);
        ASSERT_FALSE(scanned.isNull());
        // Light for dark, zbar reads both.
        const QStringList negated = zbarScan(negative(scanned), {});
        ASSERT_TRUE(negated.contains(code128));
        ASSERT_TRUE(negated.contains(ean13));
        const QStringList found = second_look::look(scanned, file, walk, full, bounds, {{12, 0, 0}});
        EXPECT_FALSE(found.contains(code128)) << found.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(found.contains(ean13)) << found.join(QLatin1Char(',')).toStdString();
    }
}
