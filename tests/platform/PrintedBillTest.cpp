// A bill's code on a printed page, as customers photograph it: whatever
// else the page prints (a ruled table, text, a grid, hatching, a second
// code) or the picture holds (a striped cloth under the page), the reading
// program answers the bill's code, and only a bill's code whose check
// digits hold; a page of print without a code ends within its bound with no
// code. The pictures are larger than the scan side, with the code under a
// pixel a module once scaled to it: only the second look, at full size,
// reads them.
#include <gtest/gtest.h>
#include <zbar.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <memory>
#include <vector>

#include "platform/core/BillCode.h"
#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/SecondLook.h"
#include "platform/reader/ZBarScan.h"
#include "support/BillPictures.h"
#include "support/EventWait.h"
#include "support/ReadingProgram.h"
#include "support/TempDataDir.h"

using namespace bill_pictures;

namespace {

// The bill's 26 digits with the last one changed: its check digits fail.
QByteArray wrongDigits() {
    QByteArray wrong = kBillCode;
    wrong[25] = wrong[25] == '9' ? '0' : char(wrong[25] + 1);
    return wrong;
}

// The page as the test writes it: 3600 x 2400 (8.6 megapixels), the code
// 380 pixels across (under a pixel a module at the scan side), centred
// below the page's middle.
constexpr int kWidth = 3600, kHeight = 2400, kCode = 380;
const QPoint kCodeCentre(kWidth / 2, kHeight * 3 / 4);

}  // namespace

// Through the reading program, as the app runs it: each row a picture the
// reading before this one answered with no code (or with the other code),
// JPEG beside grey PNG and BMP (a PNG or BMP is held whole by the first
// look, and the second takes its rows from there).
TEST(PrintedBill, TheBillsCodeIsReadWhateverElseThePictureHolds) {
    TempDataDir dir;
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    QImage blank(16, 16, QImage::Format_RGB32);
    blank.fill(Qt::white);
    Print table;
    table.table = true;
    table.rowPitch = kHeight / 30;
    table.text = true;
    Print cloth = table;
    cloth.text = false;
    cloth.stripe = 12;
    // Beside the bill's code, larger: a Code 128 tracking code, or 26
    // digits whose check digits fail; the first look reads that one alone.
    Print code128;
    code128.text = true;
    code128.second = drawBarcode(BARCODE_CODE128, "TRACK-0042-7731-AB");
    code128.secondWidth = 900;
    Print wrong = code128;
    wrong.second = drawBarcode(BARCODE_C25INTER, wrongDigits());
    const QPoint left(kWidth / 3, kHeight / 2);
    enum class Kind { Jpeg, GreyPng, GreyBmp };
    struct Row {
        const char* name;
        Kind kind;
        QImage code;
        QPoint centre;
        Print print;
        QStringList texts;  // the answer's texts
    };
    const QStringList bill{QString::fromLatin1(kBillCode)};
    const Row rows[] = {
        {"code at 10 % below a ruled table.jpg", Kind::Jpeg, code, kCodeCentre, table, bill},
        {"the same on a striped cloth.jpg", Kind::Jpeg, code, kCodeCentre, cloth, bill},
        {"a Code 128 beside the code.jpg", Kind::Jpeg, code, left, code128, bill},
        {"wrong check digits beside the code.jpg", Kind::Jpeg, code, left, wrong, bill},
        {"table and text, no code.jpg", Kind::Jpeg, blank, kCodeCentre, table, {}},
        {"code below a ruled table, grey.png", Kind::GreyPng, code, kCodeCentre, table, bill},
        {"code on a striped cloth, grey.bmp", Kind::GreyBmp, code, kCodeCentre, cloth, bill},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PrintedPhoto page(row.code, QSize(kWidth, kHeight), row.code.width() > 16 ? kCode : 16, row.centre,
                          row.print);
        const QString path = dir.file(QStringLiteral("picture"));
        switch (row.kind) {
        case Kind::Jpeg: ASSERT_TRUE(writeJpeg(page, path)); break;
        case Kind::GreyPng: ASSERT_TRUE(writePng(page, path, true)); break;
        case Kind::GreyBmp: ASSERT_TRUE(writeBmp(page, path, 8)); break;
        }
        const std::optional<ReaderAnswer> answer = readThroughProgram(path);
        // Answered (not ended at its limit), read, and the bill's code alone.
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), row.texts.join(QLatin1Char(',')).toStdString());
    }
}

// Phone photos of a whole bill whose code only the second look reads,
// through the reading program as the app runs it, built without the
// sanitizers and within its real limits: portrait photos stored sideways,
// as phones store them (EXIF orientation 6 and 8), whose code only the
// second look's lines down cross as the picture is stored, and a code
// tilted by 3 degrees, its edges soft, read only where rows are averaged
// into a line (one row a line keeps the noise). The code spans a tenth of
// the upright frame: the first look, the picture turned upright and scaled
// to the scan side, reads none of them (checked here).
TEST(PrintedBill, PhonePhotosOfAWholeBillAreReadAtFullSize) {
    TempDataDir dir;
    struct Row {
        const char* name;
        const char* kind;  // picture_writer's
        QSize stored;
    };
    const Row rows[] = {
        {"portrait stored sideways, EXIF 6, 48 MP", "sideways6", QSize(8000, 6000)},
        {"portrait stored sideways, EXIF 8, 27 MP", "sideways8", QSize(6000, 4500)},
        {"code tilted by 3 degrees, 24 MP", "tilted", QSize(6000, 4000)},
    };
    // Written side by side, each by the optimised generator.
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const Row& row : rows) {
        auto writer = std::make_unique<QProcess>();
        writer->start(QStringLiteral(PICTURE_WRITER),
                      {QString::fromLatin1(row.kind), QString::number(row.stored.width()),
                       QString::number(row.stored.height()), dir.file(QString::fromLatin1(row.kind))});
        writers.push_back(std::move(writer));
    }
    for (const auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(-1));
        ASSERT_EQ(writer->exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    struct Plain {
        Plain() { PictureReaderProcess::setProgramPathForTesting(QStringLiteral(READER_PLAIN_PROGRAM)); }
        ~Plain() { PictureReaderProcess::setProgramPathForTesting(QString()); }
    } plain;
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.file(QString::fromLatin1(row.kind));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const PictureWalk walk = PictureFile::walk(file, bounds);
            ASSERT_TRUE(walk.valid);
            const bool sideways = QByteArray(row.kind).startsWith("sideways");
            EXPECT_EQ(walk.uprightSize(), sideways ? row.stored.transposed() : row.stored);
            const QImage scanned = PictureFile::read(file, walk, bounds);
            ASSERT_FALSE(scanned.isNull());
            EXPECT_EQ(scanned.height() > scanned.width(), sideways);
            EXPECT_TRUE(zbarScan(scanned, {{12, 0, 0}}).isEmpty()) << "the first look reads it";
        }
        const std::optional<ReaderAnswer> answer = readThroughProgram(path);
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->read);
        EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), kBillCode.toStdString());
        QFile::remove(path);
    }
}

// A property: wherever print lands on the page outside the code and its
// quiet zones (rules, hatching, blocks of text), the code read on the plain
// page is still read. The page's rows go through the second look's lines
// as the reading program sends them, for many scatterings of print.
TEST(PrintedBill, PrintAnywhereOutsideTheCodeLeavesItRead) {
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    const QSize size(2048, 1536);
    const auto read = [&](const Print& print, QPoint centre) {
        PrintedPhoto page(code, size, 380, centre, print);
        second_look::LineScan scan(size.width(), size.height(), ReaderLimits::pictureBounds().secondLookPixels,
                                   {{12, 0, 0}});
        QByteArray grey(size.width(), '\0');
        for (int y = 0; y < size.height(); ++y) {
            const QByteArray& rgb = page.row(y);
            for (int x = 0; x < size.width(); ++x) grey[x] = rgb[3 * x + 1];
            if (!scan.take(reinterpret_cast<const uchar*>(grey.constData()))) break;
        }
        return scan.finish().contains(QString::fromLatin1(kBillCode));
    };
    for (quint32 seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // The code somewhere on the page, a seed's print around it.
        const QPoint centre(300 + int(seed * 2654435761u % 1400), 200 + int(seed * 40503u % 1100));
        ASSERT_TRUE(read(Print{}, centre)) << "the plain page";
        Print print;
        print.scatter = seed;
        print.gridPitch = seed % 3 == 0 ? 60 : 0;
        print.stripe = seed % 4 == 1 ? 10 : 0;
        EXPECT_TRUE(read(print, centre));
    }
}

// The lines are scanned for one-dimensional codes only, whatever the caller
// asked: rows averaged into a line keep no square code, and zbar's square
// finders walk a dark line's pixels over and over. zbar itself is asked what
// the settings leave on.
TEST(PrintedBill, TheLinesAreScannedWithoutSquareCodes) {
    using namespace zbar;
    const QList<ZBarSetting> asked[] = {
        {},
        {{12, 0, 0}},
        {{ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1}, {ZBAR_SQCODE, ZBAR_CFG_ENABLE, 1}},
        {{ZBAR_NONE, ZBAR_CFG_ENABLE, 1}},
    };
    for (const QList<ZBarSetting>& settings : asked) {
        SCOPED_TRACE(settings.size());
        const second_look::LineScan scan(4000, 3000, ReaderLimits::pictureBounds().secondLookPixels, settings);
        zbar_image_scanner_t* scanner = zbar_image_scanner_create();
        for (const ZBarSetting& s : scan.settings())
            zbar_image_scanner_set_config(scanner, zbar_symbol_type_t(s.symbology), zbar_config_t(s.config), s.value);
        const auto enabled = [&](zbar_symbol_type_t symbology) {
            int value = -1;
            EXPECT_EQ(zbar_image_scanner_get_config(scanner, symbology, ZBAR_CFG_ENABLE, &value), 0);
            return value;
        };
        EXPECT_EQ(enabled(ZBAR_QRCODE), 0);
        EXPECT_EQ(enabled(ZBAR_SQCODE), 0);
        EXPECT_EQ(enabled(ZBAR_I25), 1);  // a bill's code
        zbar_image_scanner_destroy(scanner);
    }
}

// The bill's code is told by its check digits: the form's own rule.
TEST(PrintedBill, OnlyACodeWhoseCheckDigitsHoldIsABillsCode) {
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {QString::fromLatin1(kBillCode), true},
        {QString::fromLatin1(kBillCode) + QStringLiteral("99"), true},  // past the 26th, ignored
        {QString::fromLatin1(wrongDigits()), false},
        {QString::fromLatin1(kBillCode.left(18)), false},  // a piece
        {QStringLiteral("861234567012X0002500031292"), false},
        {QStringLiteral("86123456701280002500031292"), false},  // the bill id's check digit
        {QStringLiteral("86123456701270002500031202"), false},  // the payment id's own
        {QStringLiteral("TRACK-0042-7731-AB"), false},
    };
    for (const auto& c : cases) EXPECT_EQ(BillCode::isValidBarcode(c.text), c.valid) << c.text.toStdString();
}

// A misread that only the payment id's own check digit catches: two digits
// of the payment id read wrong, the bill id whole and the check digit over
// both ids holding by chance. Taken for a bill's code, it would end the
// reading before the bill's own code is read, and fill the form with a
// payment id (and an amount) the bill does not have, refused only on pay.
namespace {

const QByteArray kOwnDigitMisread = "86123456701270002500031209";  // ...292 read as ...209

// Two pages of one size, one above the other: the upper half's rows from
// `top`, the lower half's from `bottom`.
class StackedPages {
public:
    StackedPages(PrintedPhoto& top, PrintedPhoto& bottom) : top_(top), bottom_(bottom) {}
    QSize size() const { return top_.size(); }
    const QByteArray& row(int y) { return y < size().height() / 2 ? top_.row(y) : bottom_.row(y); }

private:
    PrintedPhoto& top_;
    PrintedPhoto& bottom_;
};

}  // namespace

TEST(PrintedBill, AMisreadOnlyThePaymentIdsOwnCheckDigitCatchesIsNoBillsCode) {
    const struct {
        const char* name;
        QString text;
        bool valid;
    } cases[] = {
        {"its own check digit and the last", QString::fromLatin1(kOwnDigitMisread), false},
        {"an amount digit and the last (28,000,000 for 25,000,000)",
         QStringLiteral("86123456701270002800031294"), false},
        {"the shortest payment id that has one, whole", QStringLiteral("86123456701270000000700330"), true},
        {"the same, its own check digit and the last", QStringLiteral("86123456701270000000700390"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringView text(c.text);
        const QStringView bill = text.left(BillCode::kIdDigits);
        QString payment = text.mid(BillCode::kIdDigits).toString();
        while (payment.startsWith(QLatin1Char('0'))) payment.remove(0, 1);
        // Every other check holds: the bill id's, and the one over both ids.
        ASSERT_TRUE(BillCode::passes(bill));
        ASSERT_TRUE(BillCode::passes(QString(bill.toString() + payment)));
        ASSERT_GT(payment.size(), 5);
        EXPECT_EQ(BillCode::passes(QStringView(payment).chopped(1)), c.valid);
        EXPECT_EQ(BillCode::isValidBarcode(text), c.valid);
    }
}

// Through the second look and the reading program: a page with the misread
// code above the bill's own, where only the second look reads either. The
// lines meet the misread first and go on to the bill's code; the reading
// answers the bill's code alone.
TEST(PrintedBill, TheReadingGoesPastAMisreadOnlyThePaymentIdsOwnCheckDigitCatches) {
    PrintedPhoto top(drawBarcode(BARCODE_C25INTER, kOwnDigitMisread), QSize(kWidth, kHeight), kCode,
                     QPoint(kWidth / 2, kHeight / 4), Print{});
    PrintedPhoto bottom(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(kWidth, kHeight), kCode, kCodeCentre,
                        Print{});
    StackedPages page(top, bottom);

    // The lines read both codes, the misread first.
    second_look::LineScan scan(kWidth, kHeight, ReaderLimits::pictureBounds().secondLookPixels, {{12, 0, 0}});
    QByteArray grey(kWidth, '\0');
    for (int y = 0; y < kHeight; ++y) {
        const QByteArray& rgb = page.row(y);
        for (int x = 0; x < kWidth; ++x) grey[x] = rgb[3 * x + 1];
        if (!scan.take(reinterpret_cast<const uchar*>(grey.constData()))) break;
    }
    EXPECT_EQ(scan.finish().join(QLatin1Char(',')).toStdString(),
              (QString::fromLatin1(kOwnDigitMisread) + QLatin1Char(',') + QString::fromLatin1(kBillCode))
                  .toStdString());

    // The reading program, as the app runs it.
    TempDataDir dir;
    const QString path = dir.file(QStringLiteral("misread above the code.jpg"));
    ASSERT_TRUE(writeJpeg(page, path));
    const std::optional<ReaderAnswer> answer = readThroughProgram(path);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->read);
    EXPECT_EQ(answer->texts.join(QLatin1Char(',')).toStdString(), kBillCode.toStdString());
}
