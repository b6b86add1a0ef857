// The barcode reader with real barcodes: libzint draws a bill's Interleaved
// 2 of 5 code at test time; zbar reads it from memory, from a PNG file, and
// through the reader screen (fed as video frames, the camera's path, or read
// from a picture file when there is no camera), and the bill is paid.
#include <zint.h>

#include <QImage>
#include <QVideoFrame>

#include "BillsLoansTestSupport.h"
#include "features/bills_loans/BillPaymentReceiptViewController.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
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

ZBarImageScanner billScanner() {
    ZBarImageScanner scanner;
    scanner.setSymbology(12, 0, 0);
    return scanner;
}

class BillsLoansBarcodeTest : public BillsLoansScreenTest {
protected:
    void TearDown() override {
        ZBarReaderViewController::setCameraPresentForTesting(std::nullopt);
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

TEST_F(BillsLoansBarcodeTest, CameraFramesFillTheFormAndTheBillIsPaid) {
    ZBarReaderViewController::setCameraPresentForTesting(true);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ZBarReaderViewController* reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->usesCamera());
    // A frame without a code: shown, nothing read.
    QImage empty(480, 320, QImage::Format_RGB888);
    empty.fill(QColor(0x70, 0x70, 0x70));
    reader->feedVideoFrame(ZBarReaderViewController::videoFrameFromImage(empty));
    driver.waitFor([&] { return !reader->scanning(); });
    driver.settle();
    EXPECT_EQ(driver.window()->visibleViewController(), reader);
    // Then the bill's code, frame after frame as the camera's sink delivers them.
    const QVideoFrame frame =
        ZBarReaderViewController::videoFrameFromImage(drawBarcode(BARCODE_C25INTER, kBillCode));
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
    ASSERT_TRUE(driver.waitFor([&] { return !form->txtPaymentIdentity()->text().isEmpty(); }, 15000));
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۸۶۱۲۳۴۵۶۷۰۱۲۷"));
    EXPECT_EQ(form->txtPaymentIdentity()->text(), QStringLiteral("۲۵۰۰۰۳۱۲۹۲"));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    EXPECT_EQ(form->lblAccountNo()->tag(), 4);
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
    reader->feedVideoFrame(ZBarReaderViewController::videoFrameFromImage(code));
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۸۶۱۲"));
    EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
    EXPECT_TRUE(form->lblAmount()->text().isEmpty());
    EXPECT_EQ(executedCount(), 0);
}
