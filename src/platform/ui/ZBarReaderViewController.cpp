#include "platform/ui/ZBarReaderViewController.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QWaitCondition>
#include <utility>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderLimits.h"
#include "platform/media/MediaModule.h"
#include "platform/reader/ZBarScan.h"
#include "platform/ui/ActivityIndicatorView.h"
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

const QString kStatusCamera = QStringLiteral("بارکد قبض را مقابل دوربین بگیرید");
const QString kStatusFile = QStringLiteral("تصویر بارکد قبض را انتخاب کنید");
const QString kStatusScanning = QStringLiteral("در حال خواندن بارکد...");
const QString kStatusNotFound = QStringLiteral("بارکدی در تصویر پیدا نشد");
const QString kStatusNoFile = QStringLiteral("تصویر خوانده نشد");
// A well-formed picture past the reader's bounds (bytes, pixels, decode):
// a smaller copy of it would be read. The advice follows what the file is:
// a JPEG is taken for a camera's photo (cameras and phones write JPEG), so
// a smaller copy or the camera set to a lower resolution; a PNG or BMP for
// a scan, so the bill scanned again at 300 dpi.
const QString kStatusTooLargeScan = QStringLiteral(
    "تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، مثلاً قبض را با ۳۰۰ نقطه در اینچ اسکن کنید");
const QString kStatusTooLargePhoto = QStringLiteral(
    "تصویر بزرگ‌تر از حد خواندن است؛ نسخهٔ کوچک‌تری از آن بسازید، یا وضوح دوربین را کمتر کنید و دوباره عکس بگیرید");

// A picture of a kind the reader does not read (told by its first bytes,
// PictureWalk::otherKind): its kind named, and how to make one it reads.
QString kindNotRead(const QByteArray& kind) {
    return QStringLiteral("تصویر %1 خوانده نمی‌شود؛ آن را با قالب JPEG یا PNG ذخیره کنید، یا آن را باز کنید و از صفحه اسکرین‌شات بگیرید")
        .arg(QString::fromLatin1(kind));
}

// What the picture dialog lists: every kind of picture a customer may
// have, those the reader does not read among them, so that a folder of a
// phone's HEIC photos or a messenger's WebP pictures does not look empty,
// and picking one tells why it is not read.
const QString kPictureFilter = QStringLiteral(
    "Images (*.png *.jpg *.jpeg *.bmp *.heic *.heif *.webp *.gif *.tif *.tiff *.avif)");

// The reading program is not where the app looks for it, or cannot be run:
// no picture can be read until the app is installed again.
const QString kStatusNotInstalled =
    QStringLiteral("نصب برنامه کامل نیست؛ تصویر را نمی‌توان خواند");

Button* titledButton(const QRectF& frame, const QString& title) {
    auto* b = new Button(Button::Custom, frame);
    b->setTitle(title, Button::Normal);
    b->setTitleColor(Qt::white, Button::Normal);
    b->setTitleFont(Font::boldSystemFontOfSize(15));
    b->setBackgroundColor(QColor(0x1a, 0x3a, 0x6b));
    return b;
}

bool gHoldScans = false;
QWaitCondition gReadsResumed;

// A test's hold on a worker: waits while `held` is, unless the job is dropped
// meanwhile, as a decode honours its stop flag.
void waitWhileHeld(const bool& held, const PickedFileWorkers::Job& job) {
    QMutexLocker lock(&gMutex);
    while (held && !job.dropped()) gReadsResumed.wait(&gMutex, 20);
}

}  // namespace

// ---- Scanner -----------------------------------------------------------------------------

void ZBarImageScanner::setSymbology(int symbology, int config, int value) {
    settings_.append({symbology, config, value});
}

QStringList ZBarImageScanner::scanImage(const QImage& image) const {
    return zbarScan(image, settings_);
}

QStringList ZBarImageScanner::settingTexts() const {
    QStringList out;
    for (const ZBarSetting& s : settings_)
        out.append(QStringLiteral("%1,%2,%3").arg(s.symbology).arg(s.config).arg(s.value));
    return out;
}

// ---- Reader screen ---------------------------------------------------------------------

ZBarReaderViewController::ZBarReaderViewController(QObject* parent) : ViewController(parent) {}

ZBarReaderViewController::~ZBarReaderViewController() {
    stopCamera();
    // A reader released without «بستن» (its owner gone) stops its work too:
    // a read or scan left running would only hold a worker for an answer
    // nobody hears.
    // Destroying the reading kills its process.
    reading_.reset();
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
    PictureReaderProcess::setExtraArgumentsForTesting(hold ? QStringList{QStringLiteral("--hold")}
                                                           : QStringList());
}

void ZBarReaderViewController::holdScansForTesting(bool hold) {
    QMutexLocker lock(&gMutex);
    gHoldScans = hold;
    if (!hold) gReadsResumed.wakeAll();
}

bool ZBarReaderViewController::waitForWorkersForTesting(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // Killed reading processes are reaped by the event loop.
    while (PictureReaderProcess::unreapedCount() > 0 && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (PictureReaderProcess::unreapedCount() > 0) return false;
    return PickedFileWorkers::waitForDone(int(qMax<qint64>(0, timeoutMs - clock.elapsed())));
}

QImage ZBarReaderViewController::readPicture(const QString& path, const std::atomic<bool>* cancel) {
    return PictureFile::read(path, ReaderLimits::pictureBounds(), cancel);
}

int ZBarReaderViewController::maxScanSide() {
    return ReaderLimits::maxScanSide();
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
    // Three lines: the longest status says how to make a smaller copy.
    lblStatus_ = new Label(QRectF(margin, 70 + b.height() * 0.45, b.width() - 2 * margin, 72));
    lblStatus_->setFont(Font::boldSystemFontOfSize(15));
    lblStatus_->setTextColor(Qt::white);
    lblStatus_->setTextAlignment(1);
    lblStatus_->setNumberOfLines(3);
    view()->addSubview(lblStatus_);
    // Turns over the preview while a picture is read.
    spinner_ = new ActivityIndicatorView(0);
    const QRectF box = preview_->frame();
    spinner_->setFrame(QRectF(box.center() - QPointF(18.5, 18.5), QSizeF(37, 37)));
    view()->addSubview(spinner_);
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
    // No new scan while the customer chooses a picture: that choice decides.
    if (scanning_ || choosing_) return;
    if (sinceLastScan_.isValid() && sinceLastScan_.elapsed() < kScanIntervalMs) return;
    scanInBackground(picture);
}

void ZBarReaderViewController::scanImageFile(const QString& path) {
    // A picture taken over the camera: from now on this opening reads files.
    stopCamera();
    usesCamera_ = false;
    lblStatus_->setText(kStatusScanning);
    // The same file picked again while it is read: that read answers; a
    // second process beside it would only double the work.
    if (reading_ && readingPath_ == path) return;
    // Nothing of an earlier picture stays on screen while this one is read.
    clearPreview();
    // A picture picked while another is read replaces it: the older one's
    // process is killed, and its code never reaches the form.
    dropPictureRead();
    // The app opens the file (a regular file only, without blocking on a
    // FIFO or a device) and walks its structure here, in milliseconds: what
    // the walk refuses never reaches a reading process.
    const int fd = PictureFile::openRegular(path);
    QFile file;
    PictureWalk walked;
    if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        walked = PictureFile::walk(file, ReaderLimits::pictureBounds());
    file.close();
    if (!walked.valid) {
        if (fd >= 0) ::close(fd);
        pictureRead(std::nullopt, !walked.otherKind.isEmpty() ? kindNotRead(walked.otherKind)
                                  : !walked.tooLarge          ? QString()
                                  : walked.format == "jpeg"   ? kStatusTooLargePhoto
                                                              : kStatusTooLargeScan);
        return;
    }
    // The process decodes, turns, scales and scans the picture, and
    // answers with the codes and the preview's picture; its answer comes
    // back on this thread while the reading is kept.
    PictureReaderProcess::Options options;
    options.previewBox = (QSizeF(preview_->frame().size()) * zoom_).toSize();
    options.settings = scanner_.settingTexts();
    readingPath_ = path;
    reading_ = std::make_unique<PictureReaderProcess>(
        fd, options, [this](std::optional<ReaderAnswer> answer) { pictureRead(std::move(answer)); });
    // The process has its own copy of the descriptor now.
    ::close(fd);
    if (reading_) spinner_->startAnimating();
}

qint64 ZBarReaderViewController::readerProcessId() const {
    return reading_ ? reading_->pid() : lastProcessId_;
}

bool ZBarReaderViewController::readingPicture() const {
    return reading_ != nullptr;
}

void ZBarReaderViewController::dropPictureRead() {
    held_ = nullptr;
    heldPath_.clear();
    if (spinner_) spinner_->stopAnimating();
    if (reading_) {
        lastProcessId_ = reading_->pid();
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

void ZBarReaderViewController::pictureRead(std::optional<ReaderAnswer> answer, const QString& refused) {
    // The process has ended (or could not be started). Its reading is what
    // calls here, so it goes once the call is over.
    bool notInstalled = false;
    if (reading_) {
        lastProcessId_ = reading_->pid();
        notInstalled = reading_->notStarted();
        reading_.release()->deleteLater();
    }
    const QString path = readingPath_;
    readingPath_.clear();
    if (delivered_) return;
    const auto shown = [this, answer = std::move(answer), refused, notInstalled] {
        if (spinner_) spinner_->stopAnimating();
        if (!answer || !answer->read) {
            clearPreview();
            lblStatus_->setText(notInstalled         ? kStatusNotInstalled
                                : !refused.isEmpty() ? refused
                                                     : kStatusNoFile);
            return;
        }
        if (preview_) showPreview(answer->preview);
        scanFinished(answer->texts);
    };
    // The customer is choosing another picture: what this one gave waits
    // until the dialog closes, so that nothing fills the form or closes the
    // reader under it (a picture confirmed there replaces it).
    if (choosing_) {
        held_ = shown;
        heldPath_ = path;
        return;
    }
    shown();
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
            if (guard->choosing_) {
                // Kept for the dialog's cancel, dropped by a picture confirmed there.
                guard->scanning_ = false;
                if (!results.isEmpty()) {
                    ZBarReaderViewController* reader = guard.data();
                    guard->held_ = [reader, results] { reader->scanFinished(results); };
                    guard->heldPath_.clear();
                }
                return;
            }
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

void ZBarReaderViewController::clearPreview() {
    if (preview_) preview_->setImage(Image());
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
    if (spinner_) spinner_->stopAnimating();
    stopCamera();
    dropPictureRead();
    if (delegate_) delegate_->imagePickerControllerDidCancel(this);
    dismissViewController(true);
}

void ZBarReaderViewController::chooseTapped() {
    QPointer<ZBarReaderViewController> self(this);
    choosing_ = true;
    FileDialog::openFile(view(), QStringLiteral("تصویر بارکد"), FileDialog::Kind::Pictures,
                         kPictureFilter, [self](const QString& path) {
                             if (self) self->pictureChosen(path);
                         });
}

void ZBarReaderViewController::pictureChosen(const QString& path) {
    choosing_ = false;
    const std::function<void()> held = std::exchange(held_, nullptr);
    const QString heldPath = std::exchange(heldPath_, QString());
    if (delivered_) return;
    // Cancelled: what arrived meanwhile is shown now, as it would have been.
    // The picture that answered confirmed again: its answer stands.
    if (path.isEmpty() || (held && !heldPath.isEmpty() && heldPath == path)) {
        if (held) held();
        return;
    }
    // Another picture confirmed: it alone answers from now on.
    scanImageFile(path);
}
