#include "platform/ui/ZBarReaderViewController.h"

#include <zbar.h>

#include <QCoreApplication>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QWaitCondition>
#include <cstring>

#include "platform/core/PictureFile.h"
#include "platform/media/MediaModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

QMutex gMutex;
QString gDefaultImagePath;
std::optional<bool> gCameraOverride;
bool gCameraStartFails = false;

// Pictures are scanned at most this often while the camera runs.
constexpr int kScanIntervalMs = 250;

// A picture file is scanned at most this many pixels on its longer side. A
// bill's barcode across a third of a phone photo still has two to three
// pixels per bar at this size, which zbar reads well, and the picture stays
// under 3 megapixels (12 MB as Qt holds it) however large the photo. A
// baseline JPEG, the phone's format, scales while it decodes, a few rows at
// a time, so a 50-megapixel photo never exists in memory at full size. A JPEG
// in several scans (progressive) cannot: libjpeg keeps every coefficient of
// the whole picture until the last scan, two bytes a sample, so its decode is
// measured from its structure first (kMaxJpegScans, kMaxJpegCoefficientBytes,
// kMaxJpegBlockPasses). A PNG or BMP decodes whole before it is scaled, so
// its decoded size, counted in the bytes a pixel takes as Qt decodes it, is
// bounded (kMaxDecodeBytes), and a PNG's inflating and unfiltering too
// (kMaxPngWork). Every picture so admitted, the largest of each kind, reads
// in under two seconds of one core and 300 MiB (bench/README.md).
constexpr int kMaxScanSide = 2048;

// The largest picture file read, checked before it is read: 64 MiB. Phones
// write JPEG photos of 3 to 15 MB, 20 to 50 MB at 200 megapixels; a larger
// file is no photo, and its reading alone would take seconds.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;

// The most scans a JPEG may have. Encoders write few: libjpeg's own
// progressive script (cjpeg -progressive, jpegtran -progressive, and every
// program built on the library) writes 6 for grey, 10 for colour and 18 for
// CMYK; optimising encoders choose from a few more; a sequential picture
// has one scan per component at most. Every scan makes the decoder pass over
// all the blocks of its components, even a scan without data, so a picture
// of thousands of scans takes a minute or more whatever its size. Scans
// libjpeg would reach past a marker it does not know count as well.
constexpr int kMaxJpegScans = 32;

// The most a JPEG in several scans may make libjpeg hold: a 50-megapixel
// photo in several scans with the usual half-resolution colour holds
// 143 MiB. A picture whose structure asks for more is not decoded: a few
// hundred bytes can claim 44000 x 44000 pixels, gigabytes and minutes of
// work. The same bound keeps the largest picture admitted to about two
// seconds of one core, its scans and its output pass included.
constexpr qint64 kMaxJpegCoefficientBytes = 160LL * 1024 * 1024;

// The most blocks a JPEG's decode may pass over, its scans and the output
// pass together. A sequential picture holds no whole-picture buffer, but its
// decode still passes over every block it claims, scaled or not: a few
// hundred bytes claiming 46000 x 46000 colour pixels are 100 million block
// passes, seconds of work. A 200-megapixel phone photo is under 10 million,
// a 50-megapixel one in several scans (under the budget above) 7.4.
constexpr qint64 kMaxJpegBlockPasses = 32LL * 1024 * 1024;

// The most a PNG or BMP's decode may hold: the picture as Qt decodes it
// (1 byte a pixel for grey or a palette, 2 for 16-bit grey, 4 for colour, 8
// for 16-bit colour), the 32-bit copy Qt's smooth scaling makes of a
// narrower one, and the scaled picture with its grey copies (24 MiB). 160 MiB,
// as a JPEG's coefficients: 35 megapixels of colour, 28 of 8-bit grey or
// palette, 23 of 16-bit grey, 17 of 16-bit colour. A few hundred bytes of
// PNG or run-length coded BMP can claim far more.
constexpr qint64 kMaxDecodeBytes = 160LL * 1024 * 1024;

// The most work a PNG's decode may take: the bytes its rows inflate to
// (with each row's filter byte, every pass of an interlaced one) plus its
// pixels. libpng unfilters a row at about 20 ns a byte on one core here (an
// interlaced one of filter 4 is the slowest) and Qt stores each pixel, so a
// picture at this bound decodes in about a second: 48 Mi is 12 megapixels
// of 8-bit colour, 25 of 8-bit grey, 5.6 of 16-bit colour with alpha. A
// phone's screenshot is 2 to 4 megapixels.
constexpr qint64 kMaxPngWork = 48LL * 1024 * 1024;

const QString kStatusCamera = QStringLiteral("بارکد قبض را مقابل دوربین بگیرید");
const QString kStatusFile = QStringLiteral("تصویر بارکد قبض را انتخاب کنید");
const QString kStatusScanning = QStringLiteral("در حال خواندن بارکد...");
const QString kStatusNotFound = QStringLiteral("بارکدی در تصویر پیدا نشد");
const QString kStatusNoFile = QStringLiteral("تصویر خوانده نشد");

Button* titledButton(const QRectF& frame, const QString& title) {
    auto* b = new Button(Button::Custom, frame);
    b->setTitle(title, Button::Normal);
    b->setTitleColor(Qt::white, Button::Normal);
    b->setTitleFont(Font::boldSystemFontOfSize(15));
    b->setBackgroundColor(QColor(0x1a, 0x3a, 0x6b));
    return b;
}

bool gHoldReads = false;
bool gHoldScans = false;
QWaitCondition gReadsResumed;

// A test's hold on a worker: waits while `held` is, unless the job is dropped
// meanwhile, as a decode honours its stop flag.
void waitWhileHeld(const bool& held, const PickedFileWorkers::Job& job) {
    QMutexLocker lock(&gMutex);
    while (held && !job.dropped()) gReadsResumed.wait(&gMutex, 20);
}

PictureBounds readerBounds() {
    PictureBounds b;
    b.maxFileBytes = kMaxPictureFileBytes;
    b.maxSide = kMaxScanSide;
    b.maxJpegScans = kMaxJpegScans;
    b.maxJpegCoefficientBytes = kMaxJpegCoefficientBytes;
    b.maxJpegBlockPasses = kMaxJpegBlockPasses;
    b.maxDecodeBytes = kMaxDecodeBytes;
    b.maxPngWork = kMaxPngWork;
    return b;
}

}  // namespace

// ---- Scanner -----------------------------------------------------------------------------

void ZBarImageScanner::setSymbology(int symbology, int config, int value) {
    settings_.append({symbology, config, value});
}

QStringList ZBarImageScanner::scanImage(const QImage& image) const {
    using namespace zbar;
    QStringList out;
    if (image.isNull()) return out;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width();
    const int h = grey.height();
    // Y800: one byte per pixel, rows without padding.
    QByteArray y800(qsizetype(w) * h, Qt::Uninitialized);
    for (int row = 0; row < h; ++row)
        std::memcpy(y800.data() + qsizetype(row) * w, grey.constScanLine(row), size_t(w));

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    for (const Setting& s : settings_)
        zbar_image_scanner_set_config(scanner, zbar_symbol_type_t(s.symbology), zbar_config_t(s.config),
                                      s.value);
    zbar_image_t* zimage = zbar_image_create();
    zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage, unsigned(w), unsigned(h));
    zbar_image_set_data(zimage, y800.constData(), unsigned(y800.size()), nullptr);
    if (zbar_scan_image(scanner, zimage) > 0) {
        for (const zbar_symbol_t* sym = zbar_image_first_symbol(zimage); sym; sym = zbar_symbol_next(sym)) {
            const char* data = zbar_symbol_get_data(sym);
            const unsigned length = zbar_symbol_get_data_length(sym);
            out.append(QString::fromUtf8(data, qsizetype(length)));
        }
    }
    zbar_image_destroy(zimage);
    zbar_image_scanner_destroy(scanner);
    return out;
}

// ---- Reader screen ---------------------------------------------------------------------

ZBarReaderViewController::ZBarReaderViewController(QObject* parent) : ViewController(parent) {}

ZBarReaderViewController::~ZBarReaderViewController() {
    stopCamera();
    // A reader released without «بستن» (its owner gone) stops its work too:
    // a read or scan left running would only hold a worker for an answer
    // nobody hears.
    if (reading_) reading_->drop();
    if (scan_) scan_->drop();
}

void ZBarReaderViewController::setDefaultImagePath(const QString& path) {
    QMutexLocker lock(&gMutex);
    gDefaultImagePath = path;
}

QString ZBarReaderViewController::defaultImagePath() {
    QMutexLocker lock(&gMutex);
    return gDefaultImagePath;
}

void ZBarReaderViewController::setCameraPresentForTesting(std::optional<bool> present) {
    QMutexLocker lock(&gMutex);
    gCameraOverride = present;
}

void ZBarReaderViewController::setCameraStartFailsForTesting(bool fails) {
    QMutexLocker lock(&gMutex);
    gCameraStartFails = fails;
}

void ZBarReaderViewController::holdPictureReadsForTesting(bool hold) {
    QMutexLocker lock(&gMutex);
    gHoldReads = hold;
    if (!hold) gReadsResumed.wakeAll();
}

void ZBarReaderViewController::holdScansForTesting(bool hold) {
    QMutexLocker lock(&gMutex);
    gHoldScans = hold;
    if (!hold) gReadsResumed.wakeAll();
}

bool ZBarReaderViewController::waitForWorkersForTesting(int timeoutMs) {
    return PickedFileWorkers::waitForDone(timeoutMs);
}

QImage ZBarReaderViewController::readPicture(const QString& path, const std::atomic<bool>* cancel) {
    return PictureFile::read(path, readerBounds(), cancel);
}

int ZBarReaderViewController::maxScanSide() {
    return kMaxScanSide;
}

bool ZBarReaderViewController::cameraPresent() {
    {
        QMutexLocker lock(&gMutex);
        if (gCameraOverride) return *gCameraOverride;
    }
    // The media module, and Qt Multimedia with it, loads here: when the
    // reader first looks for a camera.
    MediaModule* media = MediaModule::instance();
    return media && media->hasCamera();
}

void ZBarReaderViewController::loadView() {
    ViewController::loadView();
    // A full-window modal screen: laid out for the window it covers.
    if (Window* w = Window::mainWindow()) view()->setFrame(w->bounds());
    view()->setBackgroundColor(QColor(0x10, 0x14, 0x1c));
}

void ZBarReaderViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const QRectF b = view()->bounds();
    const double margin = 16;
    preview_ = new ImageView(QRectF(margin, 60, b.width() - 2 * margin, b.height() * 0.45));
    preview_->setBackgroundColor(QColor(0x26, 0x2d, 0x3a));
    view()->addSubview(preview_);
    lblStatus_ = new Label(QRectF(margin, 70 + b.height() * 0.45, b.width() - 2 * margin, 48));
    lblStatus_->setFont(Font::boldSystemFontOfSize(15));
    lblStatus_->setTextColor(Qt::white);
    lblStatus_->setTextAlignment(1);
    lblStatus_->setNumberOfLines(2);
    view()->addSubview(lblStatus_);
    btnChoose_ =
        titledButton(QRectF(b.width() / 2 - 70, b.height() - 120, 140, 40), QStringLiteral("انتخاب تصویر"));
    btnChoose_->addTarget(this, &ZBarReaderViewController::chooseTapped);
    view()->addSubview(btnChoose_);
    btnClose_ = titledButton(QRectF(b.width() / 2 - 70, b.height() - 68, 140, 40), QStringLiteral("بستن"));
    btnClose_->addTarget(this, &ZBarReaderViewController::closeTapped);
    view()->addSubview(btnClose_);
}

void ZBarReaderViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    delivered_ = false;
    // The picture route is always there: the camera may not start, or not
    // focus on the bill, and a named picture is read whether or not a camera exists.
    btnChoose_->setHidden(false);
    const QString path = defaultImagePath();
    usesCamera_ = path.isEmpty() && cameraPresent();
    lblStatus_->setText(usesCamera_ ? kStatusCamera : kStatusFile);
    if (usesCamera_)
        startCamera();
    else if (!path.isEmpty())
        scanImageFile(path);
}

void ZBarReaderViewController::viewWillDisappear(bool animated) {
    stopCamera();
    ViewController::viewWillDisappear(animated);
}

bool ZBarReaderViewController::cameraRunning() const {
    return camera_ && camera_->isActive();
}

void ZBarReaderViewController::startCamera() {
    bool fails = false;
    {
        QMutexLocker lock(&gMutex);
        fails = gCameraStartFails;
    }
    if (fails) {
        cameraFailed();
        return;
    }
    MediaModule* media = MediaModule::instance();
    if (!media) return;  // a test's stand-in camera: frames come through feedVideoFrame
    // Frames and failure come back queued to this screen's thread.
    camera_ = media->openCamera(
        this, [this](const QImage& picture) { feedVideoFrame(picture); }, [this] { cameraFailed(); });
    // No video input: a test's stand-in camera, frames come through feedVideoFrame.
}

void ZBarReaderViewController::cameraFailed() {
    stopCamera();
    if (!usesCamera_) return;
    usesCamera_ = false;
    lblStatus_->setText(kStatusFile);
}

void ZBarReaderViewController::stopCamera() {
    camera_.reset();
}

void ZBarReaderViewController::feedVideoFrame(const QImage& picture) {
    if (delivered_ || !usesCamera_ || picture.isNull()) return;
    showPreview(picture);
    if (scanning_) return;
    if (sinceLastScan_.isValid() && sinceLastScan_.elapsed() < kScanIntervalMs) return;
    scanInBackground(picture);
}

void ZBarReaderViewController::scanImageFile(const QString& path) {
    // A picture taken over the camera: from now on this opening reads files.
    stopCamera();
    usesCamera_ = false;
    lblStatus_->setText(kStatusScanning);
    // The same file picked again while it is read: that read answers; a
    // second decode beside it would only double the work.
    if (reading_ && readingPath_ == path) return;
    // A picture picked while another is read or scanned replaces it: the
    // older one stops, and its code never reaches the form.
    dropPictureRead();
    // The worker holds the file's name and a guard, never the screen itself;
    // its answer comes back to the main thread only while its job is not
    // dropped, and the screen may be gone by then.
    const QSize canvas = preview_->frame().size().toSize();
    const double zoom = zoom_;
    QPointer<ZBarReaderViewController> guard(this);
    readingPath_ = path;
    reading_ = PickedFileWorkers::start([path, canvas, zoom, guard](const PickedFileWorkers::Job& job) {
        waitWhileHeld(gHoldReads, job);
        if (job.dropped()) return;
        PictureRead read;
        read.picture = readPicture(path, job.stopFlag());
        if (!read.picture.isNull() && !job.dropped()) read.preview = previewImage(read.picture, canvas, zoom);
        job.answer([guard, read] {
            if (guard) guard->pictureRead(read);
        });
    });
}

bool ZBarReaderViewController::readingPicture() const {
    return reading_ != nullptr;
}

void ZBarReaderViewController::dropPictureRead() {
    if (reading_) {
        reading_->drop();
        reading_.reset();
        readingPath_.clear();
    }
    if (scan_) {
        scan_->drop();
        scan_.reset();
        scanning_ = false;
        endBackgroundTask();
    }
}

void ZBarReaderViewController::pictureRead(const PictureRead& read) {
    reading_.reset();
    readingPath_.clear();
    if (delivered_) return;
    if (read.picture.isNull()) {
        lblStatus_->setText(kStatusNoFile);
        return;
    }
    if (preview_) preview_->setImage(Image(QPixmap::fromImage(read.preview)));
    scanInBackground(read.picture);
}

void ZBarReaderViewController::scanInBackground(const QImage& picture) {
    scanning_ = true;
    sinceLastScan_.start();
    beginBackgroundTask();
    const ZBarImageScanner scanner = scanner_;
    QPointer<ZBarReaderViewController> guard(this);
    // zbar cannot be stopped, but a scan is bounded: the picture is at most
    // maxScanSide() on its longer side. Dropped, its answer is not heard.
    scan_ = PickedFileWorkers::start([scanner, picture, guard](const PickedFileWorkers::Job& job) {
        waitWhileHeld(gHoldScans, job);
        if (job.dropped()) return;
        const QStringList results = scanner.scanImage(picture);
        job.answer([guard, results] {
            if (!guard) return;
            guard->scan_.reset();
            guard->endBackgroundTask();
            guard->scanFinished(results);
        });
    });
}

void ZBarReaderViewController::scanFinished(const QStringList& results) {
    scanning_ = false;
    if (delivered_) return;
    if (results.isEmpty()) {
        if (!usesCamera_) lblStatus_->setText(kStatusNotFound);
        return;
    }
    delivered_ = true;
    if (delegate_) delegate_->imagePickerControllerDidFinishPickingMediaWithInfo(this, results);
}

void ZBarReaderViewController::showPreview(const QImage& picture) {
    if (!preview_) return;
    preview_->setImage(
        Image(QPixmap::fromImage(previewImage(picture, preview_->frame().size().toSize(), zoom_))));
}

QImage ZBarReaderViewController::previewImage(const QImage& picture, QSize canvasSize, double zoom) {
    const QSizeF box = QSizeF(canvasSize) * zoom;
    const QImage scaled = picture.scaled(box.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(canvasSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(0x26, 0x2d, 0x3a));
    QPainter p(&canvas);
    p.drawImage(QPointF((canvas.width() - scaled.width()) / 2.0, (canvas.height() - scaled.height()) / 2.0),
                scaled);
    p.end();
    return canvas;
}

void ZBarReaderViewController::closeTapped() {
    if (delivered_) return;
    delivered_ = true;
    stopCamera();
    dropPictureRead();
    if (delegate_) delegate_->imagePickerControllerDidCancel(this);
    dismissViewController(true);
}

void ZBarReaderViewController::chooseTapped() {
    QPointer<ZBarReaderViewController> self(this);
    FileDialog::openFile(view(), QStringLiteral("تصویر بارکد"), QString(),
                         QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)"), [self](const QString& path) {
                             if (self && !path.isEmpty()) self->scanImageFile(path);
                         });
}
