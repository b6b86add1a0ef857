#include "platform/ui/ZBarReaderViewController.h"

// clang-format off
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <jpeglib.h>
// clang-format on
#include <zbar.h>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QThreadPool>
#include <csetjmp>
#include <cstring>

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
// measured from its header first (kMaxJpegCoefficientBytes). Other formats
// decode whole first, under Qt's allocation limit.
constexpr int kMaxScanSide = 2048;

// The most a JPEG in several scans may make libjpeg hold: a 50-megapixel
// photo with its colour at full resolution holds 286 MiB (half that with the
// usual half-resolution colour). A picture whose header asks for more is not
// decoded: a few hundred bytes can claim 44000 x 44000 pixels, gigabytes and
// minutes of work.
constexpr qint64 kMaxJpegCoefficientBytes = 320LL * 1024 * 1024;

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

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back to the reading below.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1);
}

void jpegQuiet(j_common_ptr) {}

// The bytes libjpeg holds to decode the JPEG file `in`, from its header
// alone: its coefficient buffer when the picture comes in several scans,
// else none (a single scan decodes a few rows at a time). -1 when the header
// cannot be read. Only plain data lives in this frame, for the jump back.
qint64 jpegBufferBytes(std::FILE* in) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.output_message = jpegQuiet;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, in);
    qint64 bytes = -1;
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        bytes = 0;
        if (jpeg_has_multiple_scans(&info)) {
            // As libjpeg sizes it: each component's blocks, rounded up to
            // whole sampling units, 64 two-byte coefficients a block.
            for (int i = 0; i < info.num_components; ++i) {
                const jpeg_component_info& c = info.comp_info[i];
                const qint64 across =
                    (qint64(c.width_in_blocks) + c.h_samp_factor - 1) / c.h_samp_factor * c.h_samp_factor;
                const qint64 down =
                    (qint64(c.height_in_blocks) + c.v_samp_factor - 1) / c.v_samp_factor * c.v_samp_factor;
                bytes += across * down * DCTSIZE2 * qint64(sizeof(JCOEF));
            }
        }
    }
    jpeg_destroy_decompress(&info);
    return bytes;
}

// Whether the JPEG at `path` decodes within the budget.
bool jpegFitsBudget(const QString& path) {
    std::FILE* in = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!in) return false;
    const qint64 bytes = jpegBufferBytes(in);
    std::fclose(in);
    return bytes >= 0 && bytes <= kMaxJpegCoefficientBytes;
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

QImage ZBarReaderViewController::readPicture(const QString& path) {
    QImageReader reader(path);
    // What the header states decides whether the picture is decoded at all.
    if (reader.format() == "jpeg" && !jpegFitsBudget(path)) return QImage();
    const QSize full = reader.size();
    const bool large = full.isValid() && (full.width() > kMaxScanSide || full.height() > kMaxScanSide);
    const QSize target = large ? full.scaled(kMaxScanSide, kMaxScanSide, Qt::KeepAspectRatio) : full;
    // JPEG scales while it decodes (by eighths, then smoothly), so a phone
    // photo over Qt's allocation limit still reads; one in several scans has
    // been measured against the budget above. Other formats decode
    // every pixel even when scaled, so they are read whole, under the limit
    // (a picture over it is not read), and scaled afterwards.
    if (large && reader.format() == "jpeg") {
        reader.setScaledSize(target);
        return reader.read();
    }
    const QImage picture = reader.read();
    if (!large || picture.isNull()) return picture;
    return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    const QImage picture = readPicture(path);
    if (picture.isNull()) {
        lblStatus_->setText(kStatusNoFile);
        return;
    }
    showPreview(picture);
    lblStatus_->setText(kStatusScanning);
    scanInBackground(picture);
}

void ZBarReaderViewController::scanInBackground(const QImage& picture) {
    scanning_ = true;
    sinceLastScan_.start();
    beginBackgroundTask();
    const ZBarImageScanner scanner = scanner_;
    QPointer<ZBarReaderViewController> guard(this);
    QThreadPool::globalInstance()->start([scanner, picture, guard] {
        const QStringList results = scanner.scanImage(picture);
        // Back to the main thread; nothing happens when the reader is gone.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, results] {
                if (!guard) return;
                guard->endBackgroundTask();
                guard->scanFinished(results);
            },
            Qt::QueuedConnection);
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
    const QSizeF box = preview_->frame().size() * zoom_;
    const QImage scaled = picture.scaled(box.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(preview_->frame().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(0x26, 0x2d, 0x3a));
    {
        QPainter p(&canvas);
        p.drawImage(
            QPointF((canvas.width() - scaled.width()) / 2.0, (canvas.height() - scaled.height()) / 2.0),
            scaled);
    }
    preview_->setImage(Image(QPixmap::fromImage(canvas)));
}

void ZBarReaderViewController::closeTapped() {
    if (delivered_) return;
    delivered_ = true;
    stopCamera();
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
