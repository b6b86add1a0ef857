// The barcode reader with real barcodes: libzint draws a bill's Interleaved
// 2 of 5 code at test time; zbar reads it from memory, from a PNG file, and
// through the reader screen (fed as video frames, the camera's path, or read
// from a picture file, with or without a camera), and the bill is paid. A
// phone's photo of the bill (50 megapixels, baseline or progressive) is read
// scaled down; a tiny file that claims a huge progressive picture is refused.
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <cstdlib>
#include <jpeglib.h>
#include <zint.h>
#include <zlib.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include "BillsLoansTestSupport.h"
#include "FileDialogChecks.h"
#include "features/bills_loans/BillPaymentReceiptViewController.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/media/MediaModule.h"
#include "platform/ui/ZBarReaderViewController.h"

using namespace bills_test;

namespace {

// Bill id 8612345670127 (type 2, electricity; check digit 7), then payment id
// 0002500031292 (25,000,000 rials; check digits 9 and 2).
const QByteArray kBillCode = "86123456701270002500031292";

// A barcode drawn by libzint, on a white page with quiet zones.
QImage drawBarcode(int symbology, const QByteArray& data) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->height = 60;
    symbol->scale = 2;
    symbol->whitespace_width = 12;
    symbol->show_hrt = 0;
    QImage out;
    if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data.constData()),
                                   int(data.size()), 0) < ZINT_ERROR) {
        const QImage drawn(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height,
                           3 * symbol->bitmap_width, QImage::Format_RGB888);
        out = QImage(drawn.width() + 80, drawn.height() + 80, QImage::Format_RGB888);
        out.fill(Qt::white);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) out.setPixel(x + 40, y + 40, drawn.pixel(x, y));
    }
    ZBarcode_Delete(symbol);
    return out;
}

// A page of `pageSize` pixels: white, with `code` scaled up to `codeWidth`
// pixels across (sharp edges) in the middle, row by row.
class BillPage {
public:
    BillPage(const QImage& code, QSize pageSize, int codeWidth) : size_(pageSize) {
        const int factor = std::max(1, codeWidth / code.width());
        code_ = code.convertToFormat(QImage::Format_RGB888)
                    .scaled(code.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        origin_ = QPoint((size_.width() - code_.width()) / 2, (size_.height() - code_.height()) / 2);
        row_ = QByteArray(qsizetype(size_.width()) * 3, char(0xff));
    }
    QSize size() const { return size_; }
    // Row `y` as RGB bytes (valid until the next call).
    const QByteArray& row(int y) {
        row_.fill(char(0xff));
        if (y >= origin_.y() && y < origin_.y() + code_.height())
            std::memcpy(row_.data() + qsizetype(origin_.x()) * 3, code_.constScanLine(y - origin_.y()),
                        size_t(code_.width()) * 3);
        return row_;
    }

private:
    QSize size_;
    QImage code_;
    QPoint origin_;
    QByteArray row_;
};

// The page as a colour JPEG, as a phone saves a photo, written a row at a
// time so that the test never holds the whole picture; progressive (several
// scans, as editors and web tools save photos) when asked.
bool writeJpeg(BillPage& page, const QString& path, bool progressive = false) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(page.size().width());
    cinfo.image_height = JDIMENSION(page.size().height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < page.size().height(); ++y) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(page.row(y).constData()));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

// A grey progressive JPEG of 8 x 8 pixels whose frame header (SOF2) then
// claims `claimed`: a few hundred bytes for which libjpeg would set aside two
// bytes for every one of the claimed pixels before drawing any.
QByteArray claimingProgressiveJpeg(QSize claimed) {
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &bytes, &size);
    cinfo.image_width = 8;
    cinfo.image_height = 8;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    unsigned char grey[8];
    std::memset(grey, 0x80, sizeof grey);
    for (int y = 0; y < 8; ++y) {
        JSAMPROW row = grey;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(size));
    std::free(bytes);
    // SOF2: marker, length (2), precision (1), then height and width.
    const qsizetype sof = out.indexOf("\xff\xc2");
    if (sof < 0) return QByteArray();
    qToBigEndian<quint16>(quint16(claimed.height()), out.data() + sof + 5);
    qToBigEndian<quint16>(quint16(claimed.width()), out.data() + sof + 7);
    return out;
}

// The page as an RGB PNG, streamed through zlib the same way.
bool writePng(BillPage& page, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    auto chunk = [&file](const char* type, const QByteArray& data) {
        QByteArray head(8, '\0');
        qToBigEndian<quint32>(quint32(data.size()), head.data());
        std::memcpy(head.data() + 4, type, 4);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        QByteArray tail(4, '\0');
        qToBigEndian<quint32>(quint32(crc), tail.data());
        file.write(head + data + tail);
    };
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(page.size().width()), ihdr.data());
    qToBigEndian<quint32>(quint32(page.size().height()), ihdr.data() + 4);
    ihdr[8] = 8;  // bits per channel
    ihdr[9] = 2;  // RGB
    chunk("IHDR", ihdr);
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray packed;
    char buffer[1 << 16];
    for (int y = 0; y <= page.size().height(); ++y) {
        const bool last = y == page.size().height();
        QByteArray line;
        if (!last) line = QByteArray(1, '\0') + page.row(y);  // filter "none", then the row
        z.next_in = reinterpret_cast<Bytef*>(line.data());
        z.avail_in = uInt(line.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", packed);
    chunk("IEND", QByteArray());
    return file.error() == QFile::NoError;
}

ZBarImageScanner billScanner() {
    ZBarImageScanner scanner;
    scanner.setSymbology(12, 0, 0);
    return scanner;
}

class BillsLoansBarcodeTest : public BillsLoansScreenTest {
protected:
    void TearDown() override {
        ZBarReaderViewController::setCameraPresentForTesting(std::nullopt);
        ZBarReaderViewController::setCameraStartFailsForTesting(false);
        MediaModule::setModulePathForTesting(QString());
        ZBarReaderViewController::setDefaultImagePath(QString());
        BillsLoansScreenTest::TearDown();
    }
    BillPaymentViewController* openBillForm(ScreenDriver& driver) {
        showMainMenu(driver);
        BillFacilityViewController* menu = openMenu(driver);
        if (!menu) return nullptr;
        tapButton(driver, menu, 1);
        return topAs<BillPaymentViewController>();
    }
    // The reader over the form, after a tap on the barcode button.
    ZBarReaderViewController* openReader(ScreenDriver& driver, BillPaymentViewController* form) {
        tapButton(driver, form, 4);
        ZBarReaderViewController* reader = form->reader();
        EXPECT_NE(reader, nullptr);
        EXPECT_EQ(driver.window()->visibleViewController(), reader);
        return reader;
    }
    // The reader has filled the form with the test bill and closed.
    void expectTestBillRead(ScreenDriver& driver, BillPaymentViewController* form, int limitMs = 15000) {
        ASSERT_TRUE(driver.waitFor([&] { return !form->txtPaymentIdentity()->text().isEmpty(); }, limitMs));
        ASSERT_TRUE(readerClosed(driver));
        EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۸۶۱۲۳۴۵۶۷۰۱۲۷"));
        EXPECT_EQ(form->txtPaymentIdentity()->text(), QStringLiteral("۲۵۰۰۰۳۱۲۹۲"));
    }
    bool readerClosed(ScreenDriver& driver) {
        const bool closed =
            driver.waitFor([&] { return top() && driver.window()->visibleViewController() == top(); }, 15000);
        driver.settle();
        return closed;
    }
};

}  // namespace

TEST(BillsLoansBarcodeDecode, InterleavedTwoOfFiveFromMemoryAndFromPng) {
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ(billScanner().scanImage(code), QStringList{QString::fromLatin1(kBillCode)});

    TempDataDir dir;
    const QString png = dir.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(code.save(png));
    EXPECT_EQ(billScanner().scanImage(QImage(png)), QStringList{QString::fromLatin1(kBillCode)});
    // A picture without a code reads nothing.
    QImage blank(200, 100, QImage::Format_RGB888);
    blank.fill(Qt::white);
    EXPECT_TRUE(billScanner().scanImage(blank).isEmpty());
}

// Pictures as the reader decodes them: a large one scaled down while it is
// decoded (JPEG, baseline or progressive), one over Qt's allocation limit in
// another format refused, a small one as it is.
TEST(BillsLoansBarcodeDecode, LargePicturesAreDecodedScaledDownOrRefused) {
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    ASSERT_FALSE(code.isNull());
    const int side = ZBarReaderViewController::maxScanSide();
    enum class Format { Jpeg, ProgressiveJpeg, Png };
    struct Case {
        const char* name;
        QSize page;
        Format format;
        QSize decoded;  // empty: not read
    };
    const Case cases[] = {
        // A 50-megapixel phone photo: about 200 MB as Qt holds a colour
        // picture, over its 128 MB limit if decoded whole.
        {"photo.jpg", QSize(8660, 5774), Format::Jpeg, QSize(side, side * 5774 / 8660)},
        // The same photo progressive: libjpeg holds all of it (150 MB) until
        // its last scan, within the reader's budget.
        {"progressive.jpg", QSize(8660, 5774), Format::ProgressiveJpeg, QSize(side, side * 5774 / 8660)},
        // A 36-megapixel PNG: 144 MB decoded, over the limit; not a photo format.
        {"scan.png", QSize(6000, 6000), Format::Png, QSize()},
        // A picture already small enough: decoded as it is.
        {"small.png", QSize(1200, 800), Format::Png, QSize(1200, 800)},
    };
    TempDataDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BillPage page(code, c.page, c.page.width() * 2 / 5);
        const QString path = dir.file(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.format == Format::Png ? writePng(page, path)
                                            : writeJpeg(page, path, c.format == Format::ProgressiveJpeg));
        const QImage picture = ZBarReaderViewController::readPicture(path);
        if (c.decoded.isEmpty()) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(std::abs(picture.width() - c.decoded.width()), 1) << picture.width();
        EXPECT_LE(std::abs(picture.height() - c.decoded.height()), 1) << picture.height();
        EXPECT_EQ(billScanner().scanImage(picture), QStringList{QString::fromLatin1(kBillCode)});
        QFile::remove(path);
    }
}

TEST_F(BillsLoansBarcodeTest, CameraFramesFillTheFormAndTheBillIsPaid) {
    ZBarReaderViewController::setCameraPresentForTesting(true);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->usesCamera());
    EXPECT_FALSE(reader->chooseButton()->isHidden());
    EXPECT_EQ(reader->statusLabel()->text(), QStringLiteral("بارکد قبض را مقابل دوربین بگیرید"));
    // A frame without a code: shown, nothing read.
    QImage empty(480, 320, QImage::Format_RGB888);
    empty.fill(QColor(0x70, 0x70, 0x70));
    reader->feedVideoFrame(empty);
    driver.waitFor([&] { return !reader->scanning(); });
    driver.settle();
    EXPECT_EQ(driver.window()->visibleViewController(), reader);
    // Then the bill's code, frame after frame as the camera's sink delivers them.
    const QImage frame = drawBarcode(BARCODE_C25INTER, kBillCode);
    QPointer<ZBarReaderViewController> live(reader);
    live->feedVideoFrame(frame);
    driver.savePng(QStringLiteral("bills_reader_camera"));
    ASSERT_TRUE(driver.waitFor(
        [&] {
            if (live) live->feedVideoFrame(frame);
            return driver.window()->visibleViewController() == top();
        },
        15000));
    driver.settle();
    EXPECT_EQ(top(), form);

    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۸۶۱۲۳۴۵۶۷۰۱۲۷"));
    EXPECT_EQ(form->txtPaymentIdentity()->text(), QStringLiteral("۲۵۰۰۰۳۱۲۹۲"));
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۲۵,۰۰۰,۰۰۰"));
    EXPECT_EQ(form->lblBillType()->text(), QStringLiteral("برق"));
    EXPECT_EQ(form->imgBillType()->image().name(), QStringLiteral("bill_electric.png"));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    driver.savePng(QStringLiteral("bills_form_after_read"));

    tapButton(driver, form, 2);
    waitSent(driver, form);
    const auto sent = executed(10);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().layoutMatched);
    EXPECT_EQ(field(sent.first(), QStringLiteral("billIdentity")), QStringLiteral("8612345670127"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("paymentIdentity")), QStringLiteral("0002500031292"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("amount")), QStringLiteral("25000000"));
    auto* receipt = qobject_cast<BillPaymentReceiptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲۵,۰۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblBillIdentity()->text(), QStringLiteral("۸۶۱۲۳۴۵۶۷۰۱۲۷"));
}

TEST_F(BillsLoansBarcodeTest, WithoutCameraAPictureFileIsRead) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));
    // No picture named: the reader asks for one. Closing it keeps the form.
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->usesCamera());
    EXPECT_FALSE(reader->chooseButton()->isHidden());
    driver.savePng(QStringLiteral("bills_reader_no_camera"));
    EXPECT_TRUE(driver.tap(reader->closeButton()));
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));

    // With a picture file named (--barcode-image), it is read at once.
    const QString png = dir_.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(png));
    ZBarReaderViewController::setDefaultImagePath(png);
    tapButton(driver, form, 4);
    ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    EXPECT_EQ(form->lblAccountNo()->tag(), 4);
}

// The picture button's file dialog: over the reader, in Persian, right to
// left; cancelled, the reader stays; a picture chosen in it is read.
TEST_F(BillsLoansBarcodeTest, ThePictureDialogOpensOverTheAppInPersian) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    const QString png = dir_.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(png));
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    for (const QString& answer : {QString(), png}) {
        SCOPED_TRACE(answer.isEmpty() ? "cancelled" : "a picture chosen");
        ASSERT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        QFileDialog* dialog = driver.fileDialog();
        file_dialog_test::expectOverTheWindowInPersian(driver, dialog);
        if (answer.isEmpty() && dialog) {
            const QString under = driver.savePng(QStringLiteral("bills_reader_under_dialog"));
            dialog->grab().save(QFileInfo(under).absolutePath() + QStringLiteral("/bills_reader_dialog.png"));
        }
        // The reader under it takes no input meanwhile.
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        ASSERT_TRUE(driver.answerFileDialog(answer));
        EXPECT_EQ(driver.fileDialog(), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form));
}

// With a camera present, a named picture (--barcode-image) is read at once,
// here a 50-megapixel photo of the bill, and the camera is not started.
TEST_F(BillsLoansBarcodeTest, WithACameraANamedPhotoIsRead) {
    ZBarReaderViewController::setCameraPresentForTesting(true);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    BillPage page(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(8660, 5774), 3464);
    const QString photo = dir_.file(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writeJpeg(page, photo));
    ZBarReaderViewController::setDefaultImagePath(photo);
    tapButton(driver, form, 4);
    // On a busy machine the photo may be read, and the reader gone, before
    // the tap returns; while it is up it must not use the camera, and the
    // camera's module is never loaded.
    ZBarReaderViewController* reader = form->reader();
    if (reader) {
        EXPECT_FALSE(reader->usesCamera());
    }
    ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form, 30000));
    EXPECT_FALSE(MediaModule::isLoaded());

    // A picture that cannot be read says so, and the picture button stays:
    // a broken file, and a few hundred bytes whose header claims a
    // progressive picture of 44000 x 44000 (3.9 GB of libjpeg's buffers and
    // more than a minute of work if decoded), refused from its header.
    struct Unreadable {
        const char* name;
        QByteArray bytes;
    };
    const Unreadable unreadable[] = {
        {"broken.jpg", QByteArray("\xff\xd8\xff not a picture")},
        {"claims44000.jpg", claimingProgressiveJpeg(QSize(44000, 44000))},
    };
    for (const Unreadable& u : unreadable) {
        SCOPED_TRACE(u.name);
        ASSERT_FALSE(u.bytes.isEmpty());
        ASSERT_LT(u.bytes.size(), 1000);
        const QString path = dir_.file(QString::fromLatin1(u.name));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(u.bytes);
        }
        ZBarReaderViewController::setDefaultImagePath(path);
        reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        EXPECT_FALSE(reader->usesCamera());
        EXPECT_EQ(reader->statusLabel()->text(), QStringLiteral("تصویر خوانده نشد"));
        EXPECT_FALSE(reader->chooseButton()->isHidden());
        if (QByteArray(u.name) == "claims44000.jpg") driver.savePng(QStringLiteral("bills_reader_refused"));
        EXPECT_TRUE(driver.tap(reader->closeButton()));
        ASSERT_TRUE(readerClosed(driver));
    }
}

// A camera that fails to start leaves the picture route, with the words the
// reader uses when there is no camera.
TEST_F(BillsLoansBarcodeTest, ACameraThatFailsToStartShowsThePictureRoute) {
    ZBarReaderViewController::setCameraPresentForTesting(true);
    ZBarReaderViewController::setCameraStartFailsForTesting(true);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    driver.settle();
    EXPECT_FALSE(reader->usesCamera());
    EXPECT_FALSE(reader->cameraRunning());
    EXPECT_EQ(reader->statusLabel()->text(), QStringLiteral("تصویر بارکد قبض را انتخاب کنید"));
    EXPECT_FALSE(reader->chooseButton()->isHidden());
    driver.savePng(QStringLiteral("bills_reader_camera_failed"));
    EXPECT_TRUE(driver.tap(reader->closeButton()));
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(top(), form);
}

// Without the media module there is no camera: the picture route, which
// still reads the bill.
TEST_F(BillsLoansBarcodeTest, WithoutTheMediaModuleThePictureRouteReadsTheBill) {
    MediaModule::setModulePathForTesting(dir_.file(QStringLiteral("libtavesh_media.so")));
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->usesCamera());
    EXPECT_EQ(reader->statusLabel()->text(), QStringLiteral("تصویر بارکد قبض را انتخاب کنید"));
    EXPECT_TRUE(driver.tap(reader->closeButton()));
    ASSERT_TRUE(readerClosed(driver));

    const QString png = dir_.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(png));
    ZBarReaderViewController::setDefaultImagePath(png);
    tapButton(driver, form, 4);
    ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form));
}

TEST_F(BillsLoansBarcodeTest, ACodeWithLettersChangesNothing) {
    ZBarReaderViewController::setCameraPresentForTesting(true);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtBillIdentity(), QStringLiteral("8612"));
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    // 26 characters and more, but not all digits: not a bill.
    const QByteArray lettered = "8612345670127000250003129A";
    const QImage code = drawBarcode(BARCODE_CODE128, lettered);
    ASSERT_EQ(billScanner().scanImage(code), QStringList{QString::fromLatin1(lettered)});
    reader->feedVideoFrame(code);
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۸۶۱۲"));
    EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
    EXPECT_TRUE(form->lblAmount()->text().isEmpty());
    EXPECT_EQ(executedCount(), 0);
}
