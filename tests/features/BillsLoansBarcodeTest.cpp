// The barcode reader with real barcodes: libzint draws a bill's Interleaved
// 2 of 5 code at test time; zbar reads it from memory, from a PNG file, and
// through the reader screen (fed as video frames, the camera's path, or read
// from a picture file, with or without a camera), and the bill is paid. A
// phone's photo of the bill (50 megapixels, baseline or progressive) is read
// scaled down; files built to be hostile (a tiny file that claims a huge
// picture, thousands of scans, formats the reader does not offer) are
// refused, and a picture is read while the window goes on answering. PNGs
// and BMPs at the edge of their decode budget, text chunks and comments, a
// file over the size cap, hidden scans and a photo stored sideways are taken
// or refused as their structure says.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <cstdio>
#include <functional>

#include "BillsLoansTestSupport.h"
#include "FileDialogChecks.h"
#include "features/bills_loans/BillPaymentReceiptViewController.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "platform/core/BillCode.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/Settings.h"
#include "platform/media/MediaModule.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ZBarReaderViewController.h"
#include "support/BillPictures.h"
#include "support/UncountedPictures.h"

using namespace bills_test;
using namespace bill_pictures;

namespace {

// Whether process `pid` is gone: ended and reaped.
bool processGone(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

// The threads of this process now.
int liveThreads() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// This process's picture-reading children now (of every thread), ended or
// not, not reaped.
QList<qint64> childProcesses() {
    QList<qint64> out;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& pid : children.readAll().split(' ')) {
            if (pid.trimmed().isEmpty()) continue;
            QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(pid.trimmed())));
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("tavesh-picture"))
                out.append(pid.trimmed().toLongLong());
        }
    }
    return out;
}

// The real reading program behind a gate the test opens: each reading
// started waits, before the program runs, for a line on a FIFO (a script
// reads one, then runs the program in its own place, same process), so that
// a reading ends when the test lets it, a dialog open or not. A reading
// killed at the gate takes no line.
class ReadingGate {
public:
    explicit ReadingGate(const QString& folder)
        : fifo_(QDir(folder).filePath(QStringLiteral("gate"))),
          script_(QDir(folder).filePath(QStringLiteral("gated-reader"))) {
        if (::mkfifo(QFile::encodeName(fifo_).constData(), 0600) != 0) return;
        // Read and write: opening it never waits, and a line written before
        // a reading comes waits for it.
        fd_ = ::open(QFile::encodeName(fifo_).constData(), O_RDWR | O_CLOEXEC);
        const QByteArray script = "#!/bin/sh\nread line < '" + QFile::encodeName(fifo_) + "'\nexec '" +
                                  QFile::encodeName(PictureReaderProcess::programPath()) + "' \"$@\"\n";
        if (!bill_pictures::writeFile(script_, script) ||
            !QFile::setPermissions(script_, QFile::ReadOwner | QFile::ExeOwner))
            return;
        PictureReaderProcess::setProgramPathForTesting(script_);
        ready_ = fd_ >= 0;
    }
    ~ReadingGate() {
        PictureReaderProcess::setProgramPathForTesting(QString());
        if (fd_ >= 0) ::close(fd_);
    }
    ReadingGate(const ReadingGate&) = delete;
    ReadingGate& operator=(const ReadingGate&) = delete;
    bool ready() const { return ready_; }
    // Lets the reading waiting at the gate, or the next one to come, run.
    bool open() { return fd_ >= 0 && ::write(fd_, "\n", 1) == 1; }

private:
    QString fifo_;
    QString script_;
    int fd_ = -1;
    bool ready_ = false;
};

// Latin digits in Persian ones, as the form shows them.
QString persianDigits(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = QChar(0x06F0 + (c.unicode() - '0'));
    return text;
}

ZBarImageScanner billScanner() {
    ZBarImageScanner scanner;
    scanner.setSymbology(12, 0, 0);
    return scanner;
}

class BillsLoansBarcodeTest : public BillsLoansScreenTest {
protected:
    void TearDown() override {
        ZBarReaderViewController::holdPictureReadsForTesting(false);
        ZBarReaderViewController::holdScansForTesting(false);
        PictureReaderProcess::setExtraArgumentsForTesting({});
        PictureReaderProcess::setDeadlineForTesting(0);
        PictureReaderProcess::setProgramPathForTesting(QString());
        ZBarReaderViewController::waitForWorkersForTesting(60000);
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
    // The reader's answer to a picture file: its status once the read and
    // the scan are over.
    QString readerAnswer(ScreenDriver& driver, ZBarReaderViewController* reader) {
        QPointer<ZBarReaderViewController> live(reader);
        EXPECT_TRUE(
            // Past the reading process's own deadline.
            driver.waitFor([&] { return !live || (!live->readingPicture() && !live->scanning()); }, 120000));
        driver.settle();
        return live ? live->statusLabel()->text() : QString();
    }
    // An answer has come while the picture dialog is open: the dialog is
    // still up, the reader under it and the form as it was. The first time
    // (`saved` false) the reader and the dialog are saved as `under` and
    // `dialog`.
    void expectNothingMovedUnderTheDialog(ScreenDriver& driver,
                                          const QPointer<ZBarReaderViewController>& reader,
                                          BillPaymentViewController* form, bool& saved, const QString& under,
                                          const QString& dialog) {
        ASSERT_NE(driver.fileDialog(), nullptr);
        ASSERT_FALSE(reader.isNull()) << "the reader closed under the dialog";
        EXPECT_EQ(driver.window()->visibleViewController(), reader);
        EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
        if (saved) return;
        const QString path = driver.savePng(under);
        driver.fileDialog()->grab().save(QFileInfo(path).absolutePath() + QLatin1Char('/') + dialog +
                                         QStringLiteral(".png"));
        saved = true;
    }
    // The form holds bill `code` (26 digits), as the reader filled it in.
    void expectFormHolds(BillPaymentViewController* form, const QByteArray& code) {
        const QString digits = QString::fromLatin1(code);
        EXPECT_EQ(form->txtBillIdentity()->text(), persianDigits(digits.left(13)));
        EXPECT_EQ(form->txtPaymentIdentity()->text(),
                  persianDigits(QString::number(digits.mid(13).toLongLong())));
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

// The preview shows only the picture the reader has read: a picture picked
// after it clears it while it is read, and a picture not read leaves none.
// A reading program that is not there, or cannot be run, is told apart from
// a bad picture: the installation is incomplete.
TEST_F(BillsLoansBarcodeTest, ThePreviewShowsOnlyWhatWasReadAndAMissingReaderIsToldApart) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));
    const QString blank = dir_.file(QStringLiteral("blank.png"));
    ASSERT_TRUE(bill_pictures::writeFile(blank, blankPng(QSize(300, 200), 8, 0)));
    const QString other = dir_.file(QStringLiteral("other.png"));
    ASSERT_TRUE(bill_pictures::writeFile(other, blankPng(QSize(200, 300), 8, 0)));
    QPointer<ZBarReaderViewController> reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    const auto pick = [&](const QString& path) {
        EXPECT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        EXPECT_TRUE(driver.answerFileDialog(path));
    };
    const auto shown = [&] { return !reader->preview()->image().isNull(); };
    const QString notFound = QStringLiteral("بارکدی در تصویر پیدا نشد");

    pick(blank);
    EXPECT_EQ(readerAnswer(driver, reader), notFound);
    EXPECT_TRUE(shown());
    // Read, then a picture the process fails on: nothing of the first stays.
    PictureReaderProcess::setExtraArgumentsForTesting({QStringLiteral("--fault"), QStringLiteral("crash")});
    pick(other);
    EXPECT_EQ(readerAnswer(driver, reader), QStringLiteral("تصویر خوانده نشد"));
    EXPECT_FALSE(shown());
    driver.savePng(QStringLiteral("bills_reader_not_read"));
    // Read again, then a picture whose read is held: cleared while it is read.
    PictureReaderProcess::setExtraArgumentsForTesting({});
    pick(blank);
    EXPECT_EQ(readerAnswer(driver, reader), notFound);
    EXPECT_TRUE(shown());
    ZBarReaderViewController::holdPictureReadsForTesting(true);
    pick(other);
    ASSERT_TRUE(reader->readingPicture());
    driver.settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(reader->statusLabel()->text(), QStringLiteral("در حال خواندن بارکد..."));
    ZBarReaderViewController::holdPictureReadsForTesting(false);

    // The program not there, then there but not executable.
    const QString notExecutable = dir_.file(QStringLiteral("not-executable"));
    ASSERT_TRUE(bill_pictures::writeFile(notExecutable, "#!/bin/sh\nexit 0\n"));
    for (const QString& program : {dir_.file(QStringLiteral("missing")), notExecutable}) {
        SCOPED_TRACE(program.toStdString());
        PictureReaderProcess::setProgramPathForTesting(program);
        pick(blank);
        EXPECT_EQ(
            readerAnswer(driver, reader),
            QStringLiteral(
                "نصب برنامه کامل نیست؛ تصویر را نمی‌توان خواند"));
        EXPECT_FALSE(shown());
    }
    driver.savePng(QStringLiteral("bills_reader_not_installed"));
    PictureReaderProcess::setProgramPathForTesting(QString());
    EXPECT_TRUE(driver.tap(reader->closeButton()));
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۱۲۳"));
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

// Pictures of the kinds a customer has that the reader does not read: the
// picture dialog lists them (by suffix, in either case) beside those it
// reads, and each picked there through the real button is told at once by
// its kind, with how to make one that is read, in a message that fits the
// reader's status; no reading process starts for any. A JPEG named as a
// HEIC photo is read: the kind is told by content.
TEST_F(BillsLoansBarcodeTest, APictureOfAKindNotReadIsToldByItsKind) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    const QString folder = dir_.file(QStringLiteral("phone"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto in = [&](const QString& name) { return QDir(folder).filePath(name); };
    struct Pick {
        QString name;
        QString kind;
    };
    QList<Pick> picks;
    for (const PictureOfKind& p : picturesNotRead()) {
        // A phone's names are upper case: IMG_0001.HEIC.
        const QString name = QStringLiteral("IMG_%1.%2")
                                 .arg(QString::fromLatin1(p.kind))
                                 .arg(QString::fromLatin1(p.suffix).toUpper());
        ASSERT_TRUE(bill_pictures::writeFile(in(name), p.bytes));
        picks.append({name, QString::fromLatin1(p.kind)});
    }
    const QString billAsHeic = QStringLiteral("bill.heic");
    ASSERT_TRUE(bill_pictures::writeFile(in(billAsHeic), jpegOf(drawBarcode(BARCODE_C25INTER, kBillCode))));
    ASSERT_TRUE(bill_pictures::writeFile(in(QStringLiteral("notes.txt")), "not a picture"));
    Settings::setValue(FileDialog::folderKey(FileDialog::Kind::Pictures), folder);

    QPointer<ZBarReaderViewController> reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    // What the dialog lists in the folder.
    ASSERT_TRUE(driver.tap(reader->chooseButton()));
    driver.settle();
    QFileDialog* dialog = driver.fileDialog();
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QStringList expected{billAsHeic};
    for (const Pick& p : picks) expected.append(p.name);
    expected.sort();
    const auto listed = [&] {
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names.append(list->model()->index(row, 0, root).data().toString());
        names.sort();
        return names;
    };
    EXPECT_TRUE(driver.waitFor([&] { return listed() == expected; }, 15000)) << listed().join(QLatin1Char(' ')).toStdString();
    {
        const QString under = driver.savePng(QStringLiteral("bills_reader_dialog_kinds_under"));
        dialog->grab().save(QFileInfo(under).absolutePath() + QStringLiteral("/bills_reader_dialog_kinds.png"));
    }
    ASSERT_TRUE(driver.answerFileDialog(QString()));

    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name.toStdString());
        const QList<qint64> childrenBefore = childProcesses();
        ASSERT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        ASSERT_TRUE(driver.answerFileDialog(in(p.name)));
        const QString told =
            QStringLiteral(
                "تصویر %1 خوانده نمی‌شود؛ آن را با قالب JPEG یا PNG ذخیره کنید، یا آن را باز کنید و از صفحه اسکرین‌شات بگیرید")
                .arg(p.kind);
        EXPECT_EQ(readerAnswer(driver, reader), told);
        ASSERT_FALSE(reader.isNull()) << "the reader closed";
        // No reading process was started, then or since.
        EXPECT_EQ(reader->readerProcessId(), 0);
        EXPECT_EQ(childProcesses(), childrenBefore);
        // Every word of it within the status's lines.
        Label* status = reader->statusLabel();
        EXPECT_EQ(status->visibleLines(status->frame().width()).join(QLatin1Char(' ')).simplified(),
                  told.simplified());
        EXPECT_LE(status->sizeThatFits().height(), status->frame().height());
        if (p.kind == QLatin1String("HEIC")) driver.savePng(QStringLiteral("bills_reader_kind_not_read"));
    }
    // The JPEG named .heic.
    ASSERT_TRUE(driver.tap(reader->chooseButton()));
    driver.settle();
    ASSERT_TRUE(driver.answerFileDialog(in(billAsHeic)));
    ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form, 120000));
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
        QString answer;
    };
    const Unreadable unreadable[] = {
        {"broken.jpg", QByteArray("\xff\xd8\xff not a picture"), QStringLiteral("تصویر خوانده نشد")},
        // Well formed, but past the coefficient budget: said so, with the
        // advice for a camera's photo.
        {"claims44000.jpg", claimingProgressiveJpeg(QSize(44000, 44000)),
         QStringLiteral("تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، یا وضوح دوربین را کمتر کنید و دوباره عکس بگیرید")},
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
        EXPECT_EQ(readerAnswer(driver, reader), u.answer);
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

// Files built to be hostile, named as --barcode-image names a picture,
// through the reader over the bill form: each is refused with the unreadable
// text (or read, where it is an honest picture), and the form keeps what the
// customer typed.
TEST_F(BillsLoansBarcodeTest, HostilePicturesAreRefusedAndTheFormKept) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));

    const QString refused = QStringLiteral("تصویر خوانده نشد");
    const QString noCode = QStringLiteral("بارکدی در تصویر پیدا نشد");
    // Well formed, but past a bound on its size: a JPEG, taken for a photo.
    const QString tooLarge = QStringLiteral(
        "تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، یا وضوح دوربین را کمتر کنید و دوباره عکس بگیرید");
    // A kind the reader does not read, told by its first bytes whatever its name.
    const QString gifNotRead = QStringLiteral(
        "تصویر GIF خوانده نمی‌شود؛ آن را با قالب JPEG یا PNG ذخیره کنید، یا آن را باز کنید و از صفحه اسکرین‌شات بگیرید");
    QByteArray ppm;  // the bill's barcode itself, in a format the picture button does not offer
    {
        QBuffer out(&ppm);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(&out, "PPM"));
    }
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\">"
        "<rect x=\"20\" y=\"20\" width=\"40\" height=\"160\" fill=\"black\"/></svg>";
    const QByteArray gif =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    const QByteArray xpm =
        "/* XPM */\nstatic char *x[] = {\"2 1 2 1\", \"a c #000000\", \"b c #ffffff\", \"ab\"};\n";
    // The largest picture a JPEG in several scans may claim: 9152 x 9152
    // grey is 1144 x 1144 blocks, 160 MiB of coefficients; one more block
    // across and down is past it.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString answer;
    };
    const Case cases[] = {
        // 256 x 256 grey, its last scan repeated 5,000 times with no data.
        {"scans5000.jpg", withRepeatedScans(plainProgressiveJpeg(QSize(256, 256), false), 5000), refused},
        // A sequential colour picture in a scan for each component, its
        // last scan repeated 40 times.
        {"sequential-scans43.jpg", withRepeatedScans(plainJpeg(QSize(256, 256), true, false, true), 40),
         refused},
        {"claims9152.jpg", claimingProgressiveJpeg(QSize(9152, 9152)), noCode},
        {"claims9160.jpg", claimingProgressiveJpeg(QSize(9160, 9160)), tooLarge},
        {"claims7488-colour.jpg", claimingProgressiveJpeg(QSize(7488, 7488), true), tooLarge},
        // Sequential: no whole-picture buffer, but 25 million blocks to pass
        // over twice, past the reader's bound on the decode's work.
        {"claims40000-baseline.jpg", claimingJpeg(QSize(40000, 40000), true, false), tooLarge},
        {"bill.ppm", ppm, refused},
        {"bill-ppm.png", ppm, refused},
        {"drawing.svg", svg, refused},
        {"drawing-svg.png", svg, refused},
        {"dot.gif", gif, gifNotRead},
        {"dot-gif.png", gif, gifNotRead},
        {"x-xpm.png", xpm, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        ASSERT_LT(c.bytes.size(), 4 << 20);
        const QString path = dir_.file(QString::fromLatin1(c.name));
        ASSERT_TRUE(bill_pictures::writeFile(path, c.bytes));
        ZBarReaderViewController::setDefaultImagePath(path);
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(readerAnswer(driver, reader), c.answer);
        ASSERT_FALSE(reader.isNull()) << "the reader closed: the picture was read";
        EXPECT_EQ(driver.window()->visibleViewController(), reader);
        EXPECT_FALSE(reader->chooseButton()->isHidden());
        if (QByteArray(c.name) == "scans5000.jpg")
            driver.savePng(QStringLiteral("bills_reader_scans_refused"));
        EXPECT_TRUE(driver.tap(reader->closeButton()));
        ASSERT_TRUE(readerClosed(driver));
        EXPECT_EQ(top(), form);
        EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۱۲۳"));
        EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
        EXPECT_TRUE(form->lblAmount()->text().isEmpty());
    }
    EXPECT_EQ(executedCount(), 0);
}

// A picture is read on a worker: while it is held there the reader says it
// is reading, the window takes a tap (the picture dialog opens and closes)
// and runs a timer; «بستن» then closes the reader at once and the read's
// answer, a bill, reaches nobody. Released, the same progressive photo
// opened again fills the form.
TEST_F(BillsLoansBarcodeTest, APictureIsReadWhileTheWindowAnswers) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));
    BillPage page(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(1600, 1200), 900, 16);
    const QString photo = dir_.file(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writeJpeg(page, photo, true));
    ZBarReaderViewController::setDefaultImagePath(photo);

    ZBarReaderViewController::holdPictureReadsForTesting(true);
    QPointer<ZBarReaderViewController> reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(reader->readingPicture());
    EXPECT_TRUE(driver.visibleLabels().contains(QStringLiteral("در حال خواندن بارکد...")))
        << driver.visibleLabels().join(QLatin1Char('|')).toStdString();
    driver.savePng(QStringLiteral("bills_reader_reading"));
    bool fired = false;
    QTimer::singleShot(10, [&fired] { fired = true; });
    EXPECT_TRUE(driver.waitFor([&] { return fired; }, 30000));
    ASSERT_TRUE(driver.tap(reader->chooseButton()));
    driver.settle();
    ASSERT_NE(driver.fileDialog(), nullptr);
    ASSERT_TRUE(driver.answerFileDialog(QString()));
    EXPECT_TRUE(reader->readingPicture());

    EXPECT_TRUE(driver.tap(reader->closeButton()));
    ASSERT_TRUE(readerClosed(driver));
    EXPECT_EQ(top(), form);
    ZBarReaderViewController::holdPictureReadsForTesting(false);
    ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
    driver.settle();
    EXPECT_TRUE(reader.isNull());
    EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۱۲۳"));
    EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));

    tapButton(driver, form, 4);
    ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form));
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۴۰۰۵۰۰۶۰۰"));
}

// A reader released by its owner, not closed with «بستن», while its
// picture's reading process is held: the process is killed with the reader
// and gone, the hold never let go.
TEST_F(BillsLoansBarcodeTest, AReleasedReaderDropsItsRead) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    const QString bill = dir_.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(bill));
    ZBarReaderViewController::setDefaultImagePath(bill);
    ZBarReaderViewController::holdPictureReadsForTesting(true);
    QPointer<ZBarReaderViewController> reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(reader->readingPicture());
    const qint64 pid = reader->readerProcessId();
    ASSERT_GT(pid, 0);

    delete reader.data();
    EXPECT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
    EXPECT_TRUE(processGone(pid));
    driver.settle();
    EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
}

// A picture still being read when another is picked, or when the reader is
// closed, is dropped: its process is killed and gone, and its code, the
// bill here, never reaches the form. The bill's reading process is held
// until the newer picture (one without a code) has been read, or the reader
// has closed.
TEST_F(BillsLoansBarcodeTest, AnOlderPicturesCodeNeverReachesTheForm) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));
    const QString bill = dir_.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(bill));
    const QString blank = dir_.file(QStringLiteral("blank.png"));
    {
        QImage white(400, 200, QImage::Format_RGB32);
        white.fill(Qt::white);
        ASSERT_TRUE(white.save(blank));
    }
    enum class Then { NewerPicture, Closed };
    struct Case {
        const char* name;
        Then then;
    };
    const Case cases[] = {
        {"a picture without a code is picked over the bill's reading", Then::NewerPicture},
        {"the reader is closed during the bill's reading", Then::Closed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        const auto pick = [&](const QString& path) {
            ASSERT_TRUE(driver.tap(reader->chooseButton()));
            driver.settle();
            ASSERT_TRUE(driver.answerFileDialog(path));
        };
        ZBarReaderViewController::holdPictureReadsForTesting(true);
        ASSERT_NO_FATAL_FAILURE(pick(bill));
        ASSERT_TRUE(reader->readingPicture());
        const qint64 billProcess = reader->readerProcessId();
        ASSERT_GT(billProcess, 0);
        ZBarReaderViewController::holdPictureReadsForTesting(false);
        if (c.then == Then::NewerPicture) {
            ASSERT_NO_FATAL_FAILURE(pick(blank));
            EXPECT_EQ(readerAnswer(driver, reader), QStringLiteral("بارکدی در تصویر پیدا نشد"));
        } else {
            EXPECT_TRUE(driver.tap(reader->closeButton()));
            ASSERT_TRUE(readerClosed(driver));
        }
        ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
        EXPECT_TRUE(processGone(billProcess));
        driver.settle();
        EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۱۲۳"));
        EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
        EXPECT_TRUE(form->lblAmount()->text().isEmpty());
        if (c.then == Then::NewerPicture) {
            ASSERT_FALSE(reader.isNull()) << "the reader closed: the bill's code was heard";
            EXPECT_EQ(driver.window()->visibleViewController(), reader);
            driver.savePng(QStringLiteral("bills_reader_older_read_dropped"));
            EXPECT_TRUE(driver.tap(reader->closeButton()));
            ASSERT_TRUE(readerClosed(driver));
        }
        EXPECT_EQ(top(), form);
    }
    EXPECT_EQ(executedCount(), 0);
}

// A second picture picked while the first is read, the dialog open past the
// first reading's end (a customer takes longer to choose than a reading
// takes): the first answer waits for the dialog, and never fills the form
// or closes the reader under it. The picture confirmed there answers: a
// second bill fills the form with its own code, a picture without a code
// says so and the form stays as typed; the first bill confirmed again, or a
// cancel, lets the first answer stand. The reader cannot be closed under
// the dialog; cancelled, then closed while the first reading waits, the
// reading is killed and nothing reaches the form. While a picture is read
// an activity indicator turns over the preview; it stops with the answer.
TEST_F(BillsLoansBarcodeTest, TheLastPictureConfirmedAnswersWhateverTheOrder) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    const QByteArray secondCode = "95001122334100000120000497";
    ASSERT_TRUE(BillCode::isValidBarcode(QString::fromLatin1(secondCode)));
    const QString first = dir_.file(QStringLiteral("first-bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(first));
    const QString second = dir_.file(QStringLiteral("second-bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, secondCode).save(second));
    const QString blank = dir_.file(QStringLiteral("blank.png"));
    ASSERT_TRUE(bill_pictures::writeFile(blank, blankPng(QSize(400, 200), 8, 0)));
    ReadingGate gate(dir_.path());
    ASSERT_TRUE(gate.ready());

    enum class Then { Second, Blank, FirstAgain, Cancel, CloseUnder };
    struct Case {
        const char* name;
        Then then;
        QByteArray code;  // the bill the form ends with; "" for the form left empty
    };
    const Case cases[] = {
        {"a second bill confirmed", Then::Second, secondCode},
        {"a picture without a code confirmed", Then::Blank, ""},
        {"the first bill confirmed again", Then::FirstAgain, kBillCode},
        {"the dialog cancelled", Then::Cancel, kBillCode},
        {"closed while the first is read, the dialog cancelled first", Then::CloseUnder, ""},
    };
    bool saved = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form from the main menu.
        BillPaymentViewController* form = openBillForm(driver);
        ASSERT_NE(form, nullptr);
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        ASSERT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        ASSERT_TRUE(driver.answerFileDialog(first));
        ASSERT_TRUE(reader->readingPicture());
        const qint64 firstProcess = reader->readerProcessId();
        ActivityIndicatorView* spinner = reader->activityIndicator();
        ASSERT_NE(spinner, nullptr);
        EXPECT_TRUE(spinner->isAnimating());
        EXPECT_TRUE(driver.isVisible(spinner));
        // It moves: drawn otherwise a twelfth of a second later.
        const QImage now = spinner->grab().toImage();
        driver.advance(1.0 / 12);
        EXPECT_NE(spinner->grab().toImage(), now);
        if (!saved) driver.savePng(QStringLiteral("bills_reader_reading_indicator"));

        ASSERT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        ASSERT_NE(driver.fileDialog(), nullptr);
        if (c.then == Then::CloseUnder) {
            // Under the dialog the reader takes no tap.
            EXPECT_TRUE(driver.tapMisses(reader->closeButton()));
            ASSERT_TRUE(driver.answerFileDialog(QString()));
            EXPECT_TRUE(reader->readingPicture());
            EXPECT_TRUE(driver.tap(reader->closeButton()));
            ASSERT_TRUE(readerClosed(driver));
            ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
            EXPECT_TRUE(processGone(firstProcess));
        } else {
            // The first reading ends while the dialog is open.
            ASSERT_TRUE(gate.open());
            ASSERT_TRUE(driver.waitFor([&] { return !reader->readingPicture(); }, 120000));
            driver.settle();
            ASSERT_NO_FATAL_FAILURE(expectNothingMovedUnderTheDialog(
                driver, reader, form, saved, QStringLiteral("bills_reader_answer_held_under_dialog"),
                QStringLiteral("bills_reader_second_pick_dialog")));
            const QString pick = c.then == Then::Second       ? second
                                 : c.then == Then::Blank      ? blank
                                 : c.then == Then::FirstAgain ? first
                                                              : QString();
            // A new picture's reading passes the gate at once.
            if (c.then == Then::Second || c.then == Then::Blank) {
                ASSERT_TRUE(gate.open());
            }
            ASSERT_TRUE(driver.answerFileDialog(pick));
            if (c.then == Then::Blank) {
                EXPECT_EQ(readerAnswer(driver, reader), QStringLiteral("بارکدی در تصویر پیدا نشد"));
                ASSERT_FALSE(reader.isNull()) << "the reader closed: the first bill's code was heard";
                EXPECT_FALSE(reader->activityIndicator()->isAnimating());
                EXPECT_FALSE(driver.isVisible(reader->activityIndicator()));
                EXPECT_TRUE(driver.tap(reader->closeButton()));
            }
            ASSERT_TRUE(readerClosed(driver));
        }
        saved = true;
        ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
        driver.settle();
        EXPECT_EQ(top(), form);
        if (c.code.isEmpty()) {
            EXPECT_TRUE(form->txtBillIdentity()->text().isEmpty());
            EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
        } else {
            expectFormHolds(form, c.code);
        }
        // Back to the main menu with the screens' own back buttons.
        tapButton(driver, form, 1);
        ASSERT_NE(qobject_cast<BillFacilityViewController*>(top()), nullptr);
        tapButton(driver, top(), 7);
    }
    EXPECT_EQ(executedCount(), 0);
}

// A camera's scan of a bill that ends while the picture dialog is open (the
// customer reached for a picture as the frame was scanned): its code waits
// for the dialog, and the reader stays open under it. A second bill's
// picture confirmed there answers with its own code; a cancel lets the
// camera's code stand. The camera is the tests' media module, which films
// what the test holds before it.
TEST_F(BillsLoansBarcodeTest, ACameraScanEndingUnderThePictureDialogWaitsForIt) {
    MediaModule::setModulePathForTesting(QStringLiteral(TEST_CAMERA_MODULE));
    QLibrary camera(QStringLiteral(TEST_CAMERA_MODULE));
    ASSERT_TRUE(camera.load()) << camera.errorString().toStdString();
    const auto film = reinterpret_cast<void (*)(const QImage*)>(camera.resolve("tavesh_test_camera_show"));
    ASSERT_NE(film, nullptr);
    ScreenDriver& driver = this->driver();
    const QByteArray secondCode = "95001122334100000120000497";
    ASSERT_TRUE(BillCode::isValidBarcode(QString::fromLatin1(secondCode)));
    const QString second = dir_.file(QStringLiteral("second-bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, secondCode).save(second));
    // The first bill on a desk, as the camera frames it (4:3).
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    ASSERT_FALSE(code.isNull());
    QImage frame(code.width() * 5 / 4, code.width() * 15 / 16, QImage::Format_RGB32);
    frame.fill(QColor(0xd8, 0xd4, 0xcc));
    {
        QPainter paint(&frame);
        paint.drawImage(
            QPointF((frame.width() - code.width()) / 2.0, (frame.height() - code.height()) / 2.0), code);
    }
    ASSERT_EQ(billScanner().scanImage(frame), QStringList{QString::fromLatin1(kBillCode)});

    enum class Then { Second, Cancel };
    struct Case {
        const char* name;
        Then then;
        QByteArray code;  // the bill the form ends with
    };
    const Case cases[] = {
        {"a second bill's picture confirmed", Then::Second, secondCode},
        {"the dialog cancelled", Then::Cancel, kBillCode},
    };
    bool saved = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        film(nullptr);
        BillPaymentViewController* form = openBillForm(driver);
        ASSERT_NE(form, nullptr);
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        ASSERT_TRUE(reader->usesCamera());
        ASSERT_TRUE(reader->cameraRunning());
        // The bill's frame is scanned; the scan waits on its worker until
        // the dialog is open.
        ZBarReaderViewController::holdScansForTesting(true);
        film(&frame);
        ASSERT_TRUE(driver.waitFor([&] { return reader && reader->scanning(); }, 15000));
        ASSERT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        ASSERT_NE(driver.fileDialog(), nullptr);
        ZBarReaderViewController::holdScansForTesting(false);
        ASSERT_TRUE(driver.waitFor([&] { return !reader || !reader->scanning(); }, 60000));
        driver.settle();
        // The scan has found the bill, and nothing moved under the dialog.
        ASSERT_NO_FATAL_FAILURE(expectNothingMovedUnderTheDialog(
            driver, reader, form, saved, QStringLiteral("bills_reader_camera_scan_held_under_dialog"),
            QStringLiteral("bills_reader_camera_dialog")));
        ASSERT_TRUE(driver.answerFileDialog(c.then == Then::Second ? second : QString()));
        ASSERT_TRUE(readerClosed(driver));
        ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
        driver.settle();
        EXPECT_EQ(top(), form);
        expectFormHolds(form, c.code);
        // Back to the main menu with the screens' own back buttons.
        tapButton(driver, form, 1);
        ASSERT_NE(qobject_cast<BillFacilityViewController*>(top()), nullptr);
        tapButton(driver, top(), 7);
    }
    film(nullptr);
    EXPECT_EQ(executedCount(), 0);
}

// What the walks cannot count, and what goes wrong in the reading process,
// ends with the process: a PNG whose stream inflates zeros long after its
// rows runs into its processor-time limit; a FIFO is never opened as a
// picture; a process that waits is killed at its deadline (a short one here:
// the outcome is the same at any); one that crashes or answers garbage is
// heard as nothing. Each ends with «تصویر خوانده نشد», the form keeps what was
// typed, and no reading process is left.
TEST_F(BillsLoansBarcodeTest, WhatTheWalksCannotCountEndsWithTheReadingProcess) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));
    const QString refused = QStringLiteral("تصویر خوانده نشد");
    const QByteArray billPng = pngOf(drawBarcode(BARCODE_C25INTER, kBillCode));
    enum class Kind { File, Fifo };
    struct Case {
        const char* name;
        Kind kind;
        QByteArray bytes;
        QStringList processArguments = {};  // the process's test switches
        int deadlineMs = 0;
    };
    const Case cases[] = {
        // 8 GiB of zeros after the rows: 8 MB of file, far more processor
        // time than the limit at the speed zlib inflates.
        {"inflating.png", Kind::File, uncounted_pictures::inflatingPng(QSize(64, 64), 8LL << 30)},
        {"fifo.png", Kind::Fifo, QByteArray()},
        {"held.png", Kind::File, billPng, {QStringLiteral("--hold")}, 1000},
        {"crash.png", Kind::File, billPng, {QStringLiteral("--fault"), QStringLiteral("crash")}},
        {"garbage.png", Kind::File, billPng, {QStringLiteral("--fault"), QStringLiteral("garbage")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.file(QString::fromLatin1(c.name));
        if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            ASSERT_FALSE(c.bytes.isEmpty());
            ASSERT_TRUE(bill_pictures::writeFile(path, c.bytes));
        }
        PictureReaderProcess::setExtraArgumentsForTesting(c.processArguments);
        PictureReaderProcess::setDeadlineForTesting(c.deadlineMs);
        ZBarReaderViewController::setDefaultImagePath(path);
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(readerAnswer(driver, reader), refused);
        ASSERT_FALSE(reader.isNull());
        EXPECT_FALSE(reader->chooseButton()->isHidden());
        const qint64 pid = reader->readerProcessId();
        EXPECT_EQ(pid > 0, c.kind == Kind::File) << pid;
        ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
        if (pid > 0) {
            EXPECT_TRUE(processGone(pid));
        }
        if (QByteArray(c.name) == "inflating.png")
            driver.savePng(QStringLiteral("bills_reader_process_limit"));
        EXPECT_TRUE(driver.tap(reader->closeButton()));
        ASSERT_TRUE(readerClosed(driver));
        EXPECT_EQ(top(), form);
        EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۱۲۳"));
        EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
        QFile::remove(path);
    }
    PictureReaderProcess::setExtraArgumentsForTesting({});
    PictureReaderProcess::setDeadlineForTesting(0);
    EXPECT_EQ(executedCount(), 0);
}

// Thirty pictures picked in a row, each replacing the one before while its
// reading process is held: every replaced process is killed and reaped, so
// one reading process is left (the last, still held), and the app gains no
// thread a pick (the reading needs none).
TEST_F(BillsLoansBarcodeTest, ThirtyPicksInARowLeaveOneReading) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    QStringList pictures;
    for (int i = 0; i < 2; ++i) {
        pictures.append(dir_.file(QStringLiteral("bill-%1.png").arg(i)));
        ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(pictures.last()));
    }
    QPointer<ZBarReaderViewController> reader = openReader(driver, form);
    ASSERT_NE(reader, nullptr);
    ZBarReaderViewController::holdPictureReadsForTesting(true);
    QList<qint64> processes;
    int threadsAfterFirst = 0;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(driver.tap(reader->chooseButton()));
        driver.settle();
        // Two files in turn: the same file picked again would go on being read.
        ASSERT_TRUE(driver.answerFileDialog(pictures[i % 2]));
        ASSERT_TRUE(reader->readingPicture());
        processes.append(reader->readerProcessId());
        if (i == 0) threadsAfterFirst = liveThreads();
    }
    // Reaped as the event loop hears them end.
    ASSERT_TRUE(driver.waitFor([] { return PictureReaderProcess::unreapedCount() == 1; }, 60000));
    EXPECT_EQ(childProcesses(), QList<qint64>{processes.last()});
    for (int i = 0; i + 1 < processes.size(); ++i) EXPECT_TRUE(processGone(processes[i])) << i;
    // Threads come and go with Qt's own pools (painting, the file dialog), a
    // few at most; thirty picks with a thread each would be thirty.
    const int threads = liveThreads();
    EXPECT_LE(threads, threadsAfterFirst + 4) << threadsAfterFirst;
    std::printf("threads after the first pick %d, after thirty %d\n", threadsAfterFirst, threads);
    EXPECT_TRUE(driver.tap(reader->closeButton()));
    ASSERT_TRUE(readerClosed(driver));
    ASSERT_TRUE(ZBarReaderViewController::waitForWorkersForTesting(60000));
    EXPECT_TRUE(childProcesses().isEmpty());
    EXPECT_TRUE(form->txtPaymentIdentity()->text().isEmpty());
}

// The app's quit while the reader's work is held, never let go: a run of its
// own opens the reader on the bill's picture, its reading process held (or a
// camera frame's scan held on its worker), and closes its window as the user
// does. The run ends, its quit having killed the reading process (gone, not
// left behind) and stopped the held scan; a quit that waited for either
// would never end.
TEST(BillsLoansBarcodeQuit, AQuitDuringHeldReaderWorkEndsTheRun) {
    TempDataDir dir;
    const QString bill = dir.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(bill));
    struct Case {
        const char* held;
        const char* said;
    };
    const Case cases[] = {
        {"read", "closing while reading"},
        {"scan", "closing while scanning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        QProcess run;
        run.start(QStringLiteral(READER_QUIT_CHILD), {bill, QString::fromLatin1(c.held)});
        ASSERT_TRUE(run.waitForStarted(30000));
        // A sanitized run on a busy machine takes a while to start and to end.
        const bool ended = run.waitForFinished(120000);
        if (!ended) {
            run.kill();
            run.waitForFinished(30000);
        }
        const QString err = QString::fromUtf8(run.readAllStandardError());
        ASSERT_TRUE(ended) << "the run did not end after its quit\n" << err.toStdString();
        ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << err.toStdString();
        const QStringList said =
            QString::fromUtf8(run.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
        ASSERT_EQ(said.size(), 2) << said.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(said[0], QString::fromLatin1(c.said));
        const qint64 pid = said[1].toLongLong();
        if (QByteArray(c.held) == "read") {
            ASSERT_GT(pid, 0);
            // Killed and reaped by the run before it ended; left running, it
            // would now be the system's child and still answer.
            EXPECT_TRUE(::kill(pid_t(pid), 0) == -1 && errno == ESRCH) << pid;
        }
    }
}

// The app killed outright (SIGKILL: no quit, nothing of it runs again)
// while its reading process is held: the reading process dies with it. This
// test takes the orphan in (a subreaper), as the system would, to see how
// it ended: killed, at once, not left waiting for its deadline.
TEST(BillsLoansBarcodeQuit, AKilledAppLeavesNoReadingProcess) {
    TempDataDir dir;
    const QString bill = dir.file(QStringLiteral("bill.png"));
    ASSERT_TRUE(drawBarcode(BARCODE_C25INTER, kBillCode).save(bill));
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    QProcess run;
    run.start(QStringLiteral(READER_QUIT_CHILD), {bill, QStringLiteral("stay")});
    ASSERT_TRUE(run.waitForStarted(30000));
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (said.count('\n') < 2 && clock.elapsed() < 120000 && run.state() == QProcess::Running) {
        run.waitForReadyRead(1000);
        said += run.readAllStandardOutput();
    }
    const QList<QByteArray> lines = said.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << said.toStdString();
    EXPECT_EQ(lines[0], QByteArray("closing while reading"));
    const pid_t reader = pid_t(lines[1].toLongLong());
    ASSERT_GT(reader, 0);
    ASSERT_EQ(::kill(pid_t(run.processId()), SIGKILL), 0);
    ASSERT_TRUE(run.waitForFinished(30000));
    // Held, the reading process would wait until its own deadline; dying
    // with the app, it ends as soon as the app does.
    int status = 0;
    pid_t ended = 0;
    clock.restart();
    while ((ended = ::waitpid(reader, &status, WNOHANG)) == 0 && clock.elapsed() < 60000) QThread::msleep(20);
    if (ended == 0) ::kill(reader, SIGKILL);
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_EQ(ended, reader) << "the reading process outlived the app";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// Pictures of every kind the reader takes, named as --barcode-image names a
// picture, through the reader over the bill form: text chunks and comment
// segments never reach the decoder (the bill is read), a PNG or BMP at the
// largest size its decode budget admits in 16 and 8 bits is read (a blank
// one: no barcode) and one a pixel larger each way refused, as are a file
// over the size cap and scans hidden behind a marker the decoder passes over;
// a photo stored sideways with its orientation tag is read and previewed
// upright, and a progressive photo with restart markers is read. The form
// keeps what was typed unless the bill was read.
TEST_F(BillsLoansBarcodeTest, PicturesOfEveryKindAreBoundedAndTheFormKept) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtBillIdentity(), QStringLiteral("123"));

    const QString refused = QStringLiteral("تصویر خوانده نشد");
    const QString noCode = QStringLiteral("بارکدی در تصویر پیدا نشد");
    // Too large: a scan (PNG, BMP) is to be scanned again at 300 dpi, a
    // photo (JPEG) made smaller or taken at a lower resolution.
    const QString tooLarge = QStringLiteral(
        "تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، مثلاً قبض را با ۳۰۰ نقطه در اینچ اسکن کنید");
    const QString tooLargePhoto = QStringLiteral(
        "تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، یا وضوح دوربین را کمتر کنید و دوباره عکس بگیرید");
    const QString read;  // the bill read, the reader closed
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    // Twenty compressed text chunks of 7.9 MB each, before the pixels and after.
    QByteArray text;
    const QByteArray chunk = zTxtChunk(7900000);
    for (int i = 0; i < 20; ++i) text.append(chunk);
    BillPage portrait(code, QSize(1200, 1600), 900, 16);
    BillPage photo(code, QSize(1600, 1200), 900, 16);
    BillPage editorPage(code, QSize(2600, 1734), 1040);
    const QString progressive = dir_.file(QStringLiteral("progressive-restarts.tmp"));
    ASSERT_TRUE(writeJpeg(photo, progressive, true, 8));
    QFile progressiveFile(progressive);
    ASSERT_TRUE(progressiveFile.open(QIODevice::ReadOnly));
    const QByteArray codeJpeg = jpegOf(code);
    // A portrait page without a code, dark along its top as seen.
    QImage darkTop(1200, 1600, QImage::Format_RGB32);
    darkTop.fill(Qt::white);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < darkTop.width(); ++x) darkTop.setPixel(x, y, qRgb(0, 0, 0));
    // The decode budget (192 MiB) holds the decoded picture with the 32-bit
    // copy scaling makes of a narrower one but grey, or later the decoded
    // picture beside the second look's lines, whichever is more, and 24 MiB
    // for the scaled picture and its grey copies; a PNG's work (72 Mi) is
    // its rows' bytes plus its pixels. 16-bit grey PNG: 3 bytes of work a
    // pixel, 5016 x 5016; 8-bit grey PNG: 2 bytes, 6143 x 6143; 16-bit BMP,
    // decoded to 32 bits, beside the second look's lines: 6374 x 6374;
    // run-length 8-bit BMP, 1 byte and a 32-bit copy: 5935 x 5935. One more
    // pixel a side is too large, and said so; so is a JPEG coded
    // arithmetically whose blocks libjpeg would decode on past its few bytes
    // (32768 x 32768 claimed in 2 KB).
    struct Case {
        const char* name;
        QByteArray bytes;
        QString answer;
        qint64 fileSize = 0;           // when not 0, the file grown to this size with zeros after the picture
        bool portraitDarkTop = false;  // the preview shows a portrait page dark along its top
    };
    const Case cases[] = {
        {"text-chunks.png", withPngChunks(pngOf(code), text, text), read},
        {"comments.jpg", withSegments(codeJpeg, commentSegments(8LL << 20)), read},
        {"grey16-5016.png", blankPng(QSize(5016, 5016), 16, 0), noCode},
        {"grey16-5017.png", blankPng(QSize(5017, 5017), 16, 0), tooLarge},
        {"grey8-6143.png", blankPng(QSize(6143, 6143), 8, 0), noCode},
        {"grey8-6144.png", blankPng(QSize(6144, 6144), 8, 0), tooLarge},
        {"bits16-6374.bmp", bmpFile(QSize(6374, 6374), 16, 3, QByteArray()), noCode},
        {"bits16-6375.bmp", bmpFile(QSize(6375, 6375), 16, 3, QByteArray()), tooLarge},
        {"rle8-5935.bmp", bmpFile(QSize(5935, 5935), 8, 1, QByteArray("\0\1", 2)), noCode},
        {"rle8-5936.bmp", bmpFile(QSize(5936, 5936), 8, 1, QByteArray("\0\1", 2)), tooLarge},
        {"arithmetic-32768.jpg", uncounted_pictures::arithmeticJpeg32768(), tooLargePhoto},
        {"at-the-cap.jpg", codeJpeg, read, 64LL << 20},
        {"over-the-cap.jpg", codeJpeg, tooLargePhoto, (64LL << 20) + 1},
        {"sideways-orientation6.jpg", sidewaysJpeg(pageImage(portrait)), read},
        {"sideways-no-code.jpg", sidewaysJpeg(darkTop), noCode, 0, true},
        {"hidden-scans-restarts.jpg", withHiddenScans(plainJpeg(QSize(256, 256), false, true, false, 1), 40),
         refused},
        {"hidden-scans.jpg", withHiddenScans(plainJpeg(QSize(256, 256), false, true), 3), refused},
        {"progressive-restarts.jpg", progressiveFile.readAll(), read},
        // The bill's page as an editor saves it: a BMP stored top row first,
        // wider than the reader's side.
        {"top-row-first.bmp", bmpFile(QSize(2600, -1734), 24, 0, bmpRows(pageImage(editorPage), 24, true)),
         read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString path = dir_.file(QString::fromLatin1(c.name));
        ASSERT_TRUE(bill_pictures::writeFile(path, c.bytes));
        if (c.fileSize > 0) {
            ASSERT_TRUE(QFile::resize(path, c.fileSize));
        }
        const QString typed = form->txtBillIdentity()->text();
        ZBarReaderViewController::setDefaultImagePath(path);
        if (c.answer.isEmpty()) {
            tapButton(driver, form, 4);
            ASSERT_NO_FATAL_FAILURE(expectTestBillRead(driver, form, 60000));
            QFile::remove(path);
            continue;
        }
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(readerAnswer(driver, reader), c.answer);
        ASSERT_FALSE(reader.isNull()) << "the reader closed: the picture was read";
        EXPECT_FALSE(reader->chooseButton()->isHidden());
        if (c.portraitDarkTop) {
            // Fitted to the landscape preview, an upright portrait page leaves
            // the background at its sides, and shows its dark top at the top.
            const QImage shown = reader->preview()->image().pixmap().toImage();
            ASSERT_FALSE(shown.isNull());
            EXPECT_EQ(QColor(shown.pixel(4, shown.height() / 2)), QColor(0x26, 0x2d, 0x3a));
            EXPECT_LT(qGray(shown.pixel(shown.width() / 2, 4)), 64);
            EXPECT_GT(qGray(shown.pixel(shown.width() / 2, shown.height() - 4)), 192);
            driver.savePng(QStringLiteral("bills_reader_sideways_upright"));
        }
        if (QByteArray(c.name) == "grey16-5017.png")
            driver.savePng(QStringLiteral("bills_reader_budget_refused"));
        if (QByteArray(c.name) == "over-the-cap.jpg")
            driver.savePng(QStringLiteral("bills_reader_photo_refused"));
        EXPECT_TRUE(driver.tap(reader->closeButton()));
        ASSERT_TRUE(readerClosed(driver));
        EXPECT_EQ(top(), form);
        EXPECT_EQ(form->txtBillIdentity()->text(), typed);
        QFile::remove(path);
    }
    EXPECT_EQ(executedCount(), 0);
}

// Photos of a whole bill, through the reading program: a 12-megapixel photo
// whose code spans a tenth of its side (under a pixel a module once scaled
// to the scan side: read by the second look, at full size, in lines
// averaged along its bars against the sensor's noise); a noisy photo whose
// code spans 45 % (zbar reads it scaled, not at full size: the first look
// keeps it); a page of print without a code (both
// looks end, within the limit, with «بارکدی در تصویر پیدا نشد»); and a
// 54-byte BMP header claiming 30000 x 30000 pixels, refused by the app's
// walk as too large, with how to make a smaller copy, and no process started.
TEST_F(BillsLoansBarcodeTest, WholeBillPhotosAreReadAtFullSizeWhereBarsShow) {
    ZBarReaderViewController::setCameraPresentForTesting(false);
    ScreenDriver& driver = this->driver();
    BillPaymentViewController* form = openBillForm(driver);
    ASSERT_NE(form, nullptr);
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    QImage blank(16, 16, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString read;  // the bill read, the reader closed
    const QString noCode = QStringLiteral("بارکدی در تصویر پیدا نشد");
    const QString tooLarge = QStringLiteral(
        "تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، مثلاً قبض را با ۳۰۰ نقطه در اینچ اسکن کنید");
    struct Case {
        const char* name;
        QString answer;
        std::function<bool(const QString&)> write;
    };
    const Case cases[] = {
        {"photo12-code10.jpg", read,
         [&](const QString& path) {
             // The sensor's full noise: zbar reads the code at full size only
             // once it is averaged along its bars.
             PhotoPage page(code, QSize(4000, 3000), 400);
             return writeJpeg(page, path);
         }},
        {"page12-no-code.jpg", noCode,
         [&](const QString& path) {
             PhotoPage page(blank, QSize(4000, 3000), 16);
             return writeJpeg(page, path);
         }},
        {"photo12-noisy-code45.jpg", read,
         [&](const QString& path) {
             PhotoPage page(code, QSize(4000, 3000), 1800);
             return writeJpeg(page, path);
         }},
        {"header-30000.bmp", tooLarge,
         [&](const QString& path) {
             const QByteArray header = bmpFile(QSize(30000, 30000), 24, 0, QByteArray());
             return header.size() == 54 && bill_pictures::writeFile(path, header);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir_.file(QString::fromLatin1(c.name));
        ASSERT_TRUE(c.write(path));
        ZBarReaderViewController::setDefaultImagePath(path);
        if (c.answer.isEmpty()) {
            // The reader closes only once it has handed the form a code.
            QPointer<ZBarReaderViewController> reader = openReader(driver, form);
            ASSERT_NE(reader, nullptr);
            const auto closed = [&] { return top() == form && driver.window()->visibleViewController() == form; };
            // Past the reading process's own deadline; or its answer of no code.
            driver.waitFor([&] { return closed() || (reader && !reader->readingPicture() && !reader->scanning()); },
                           120000);
            ASSERT_TRUE(driver.waitFor(closed, 5000))
                << (reader ? reader->statusLabel()->text() : QString()).toStdString();
            driver.settle();
            EXPECT_EQ(form->txtBillIdentity()->text(), QStringLiteral("۸۶۱۲۳۴۵۶۷۰۱۲۷"));
            EXPECT_EQ(form->txtPaymentIdentity()->text(), QStringLiteral("۲۵۰۰۰۳۱۲۹۲"));
            QFile::remove(path);
            continue;
        }
        QPointer<ZBarReaderViewController> reader = openReader(driver, form);
        ASSERT_NE(reader, nullptr);
        const qint64 before = reader->readerProcessId();
        const QList<qint64> childrenBefore = childProcesses();
        EXPECT_EQ(readerAnswer(driver, reader), c.answer);
        ASSERT_FALSE(reader.isNull()) << "the reader closed: the picture was read";
        if (c.answer == tooLarge) {
            // Refused before any reading process started.
            EXPECT_EQ(reader->readerProcessId(), before);
            EXPECT_EQ(childProcesses(), childrenBefore);
            driver.savePng(QStringLiteral("bills_reader_too_large"));
        }
        EXPECT_TRUE(driver.tap(reader->closeButton()));
        ASSERT_TRUE(readerClosed(driver));
        QFile::remove(path);
    }
    EXPECT_EQ(executedCount(), 0);
}
