#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/PickedFileWorkers.h"
#include "platform/core/ReaderAnswer.h"
#include "platform/reader/ZBarScan.h"
#include "platform/ui/ViewController.h"

class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class CameraFeed;
class PictureReaderProcess;
class ZBarReaderViewController;

// The barcode library's image scanner, as a configuration: each scan makes a
// scanner of its own with these settings, so scans may run on any thread.
class ZBarImageScanner {
public:
    // zbar's symbology, configuration and value (e.g. 12, 0, 0: UPC-A off);
    // every symbology not set keeps the library's default.
    void setSymbology(int symbology, int config, int value);
    // The decoded texts of every symbol found in the picture, in the order
    // the library reports them; none for a picture without a symbol.
    QStringList scanImage(const QImage& image) const;
    // The settings as the picture-reading process takes them, each
    // "symbology,config,value".
    QStringList settingTexts() const;

private:
    QList<ZBarSetting> settings_;
};

// Hears what the reader read. Called on the main thread.
class ZBarReaderDelegate {
public:
    virtual ~ZBarReaderDelegate() = default;
    // The decoded texts of one picture, in order (never empty).
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(ZBarReaderViewController* reader,
                                                                    const QStringList& results) = 0;
    // The user closed the reader without a read.
    virtual void imagePickerControllerDidCancel(ZBarReaderViewController* reader) { Q_UNUSED(reader); }
};

// The barcode reader, shown as a true modal screen with a preview.
//
// With a camera (the media module finds a video input; the module loads when
// the reader first looks) a few frames a second are turned to grey and
// scanned. The user may
// pick a picture file at any time, and the one `setDefaultImagePath` names is
// read at once; either stops the camera. Without a camera, or when it fails
// to start, the reader asks for a picture. A picture file is opened (a
// regular file only) and its structure walked here; then a process of its
// own (PictureReaderProcess) decodes and scans it, the screen saying it is
// reading meanwhile, an activity indicator turning over the preview (both
// its looks: the scaled picture, then the places that look like bars at
// full size). A picture the walk refuses for its size alone is told so,
// with how to make a smaller copy: of a photo (a JPEG) or a lower camera
// resolution, or a scan at 300 dpi (a PNG or BMP). A picture of a kind it
// does not read (HEIC, WebP, GIF...: the dialog lists them) is told by
// its first bytes, its kind named, with how to make one it reads, before
// any reading process starts. A camera frame is
// scanned on the picked-file workers.
// The delegate hears the result on the main thread, once per opening.
// Closing the reader, picking another picture, or releasing the reader
// kills the reading process and drops the scan under way: their answer (a
// code included) never reaches the delegate. The same file picked again
// while it is read goes on being read. Leaving the screen stops the camera.
// While the picture dialog is open nothing changes under it: an answer that
// arrives meanwhile (a reading's, a camera scan's) waits for the dialog to
// close; a cancel shows it then, a picture confirmed replaces it (the same
// picture confirmed again keeps it), so the form ends with the code of the
// last picture confirmed, or that picture's own message.
class ZBarReaderViewController : public ViewController {
    Q_OBJECT
public:
    explicit ZBarReaderViewController(QObject* parent = nullptr);
    ~ZBarReaderViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    ZBarReaderDelegate* readerDelegate() const { return delegate_; }
    void setReaderDelegate(ZBarReaderDelegate* delegate) { delegate_ = delegate; }
    ZBarImageScanner& scanner() { return scanner_; }
    // The preview's zoom (1.0: the whole picture).
    double zoom() const { return zoom_; }
    void setZoom(double zoom) { zoom_ = zoom; }

    // Whether this opening reads from a camera (else from a picture file).
    bool usesCamera() const { return usesCamera_; }
    bool cameraRunning() const;
    bool scanning() const { return scanning_; }
    Label* statusLabel() const { return lblStatus_; }
    Button* closeButton() const { return btnClose_; }
    Button* chooseButton() const { return btnChoose_; }
    // Turns while a picture file is read, hidden otherwise.
    ActivityIndicatorView* activityIndicator() const { return spinner_; }
    ImageView* preview() const { return preview_; }

    // One frame of video, as the camera delivers it: previewed, and scanned
    // unless a scan is running or one started less than a quarter of a
    // second ago. Tests feed pictures through here.
    void feedVideoFrame(const QImage& picture);
    // Reads and scans a picture file in a reading process, stopping the
    // camera first; the status says so from now on.
    void scanImageFile(const QString& path);
    // Whether a picture file is being read (its process running) now.
    bool readingPicture() const;
    // The id of the reading process now running, or of the last one this
    // reader started (0 when none was).
    qint64 readerProcessId() const;
    // A picture file as it is scanned: decoded at most maxScanSide() pixels
    // on its longer side, turned upright where a photo's orientation tag
    // says it is stored turned. Null when it cannot be read: a file larger
    // than a photo, a format other than PNG, JPEG or BMP (told by the file's
    // content, not its name), a file whose structure asks for more work or
    // memory than the reader allows (see PictureFile), or once `*cancel` is
    // set (the decode then ends at its next read of the file). Any thread;
    // in this process (the screen reads its pictures in a process of their
    // own, which does the same).
    static QImage readPicture(const QString& path, const std::atomic<bool>* cancel = nullptr);
    static int maxScanSide();

    // The picture the reader reads at once when it opens (`--barcode-image`).
    static void setDefaultImagePath(const QString& path);
    static QString defaultImagePath();
    // For tests: pretend a camera is there (true) or not (false) whatever
    // the media module finds; std::nullopt asks the module again. A camera
    // pretended where the module finds none takes its frames from feedVideoFrame.
    static void setCameraPresentForTesting(std::optional<bool> present);
    // For tests: a present camera fails as it starts (as an unplugged or busy one does).
    static void setCameraStartFailsForTesting(bool fails);
    // For tests: while true, a reading process started waits, once set up,
    // until it is killed (closed, replaced, the app quitting, its deadline),
    // so that a test sees the screen during a read.
    static void holdPictureReadsForTesting(bool hold);
    // For tests: while true, a camera frame's scan waits on its worker before
    // zbar looks at it; a scan dropped meanwhile ends there.
    static void holdScansForTesting(bool hold);
    // For tests: waits until no reading process of any reader is left
    // unreaped and no scan runs; answers whether that happened in time.
    static bool waitForWorkersForTesting(int timeoutMs);
    static bool cameraPresent();

private:
    void startCamera();
    void stopCamera();
    void cameraFailed();
    // The reading's end: its answer, or none (`refused`: what the status
    // says of a picture the walk refused for its kind, which a JPEG or PNG
    // of it would pass, or for its size, which a smaller copy
    // would pass; empty otherwise).
    void pictureRead(std::optional<ReaderAnswer> answer, const QString& refused = QString());
    // The picture dialog closed: the path confirmed, or empty when cancelled.
    void pictureChosen(const QString& path);
    void dropPictureRead();
    void scanInBackground(const QImage& picture);
    void scanFinished(const QStringList& results);
    void showPreview(const QImage& picture);
    void clearPreview();
    // The preview's picture: `picture` fitted to a box of `canvas` times
    // `zoom`, centred. Any thread.
    static QImage previewImage(const QImage& picture, QSize canvas, double zoom);
    void closeTapped();
    void chooseTapped();

    ZBarReaderDelegate* delegate_ = nullptr;
    ZBarImageScanner scanner_;
    double zoom_ = 1.0;
    bool usesCamera_ = false;
    bool scanning_ = false;
    bool delivered_ = false;
    // The picture dialog is open; what arrived meanwhile waits in `held_`
    // (shown on a cancel), with the picture it came from (empty for a
    // camera frame).
    bool choosing_ = false;
    std::function<void()> held_;
    QString heldPath_;
    QElapsedTimer sinceLastScan_;
    Label* lblStatus_ = nullptr;
    Button* btnClose_ = nullptr;
    Button* btnChoose_ = nullptr;
    ImageView* preview_ = nullptr;
    ActivityIndicatorView* spinner_ = nullptr;
    std::unique_ptr<CameraFeed> camera_;
    // The picture file being read (its process, and its name), and a camera
    // frame's scan under way; dropping either drops its answer.
    std::unique_ptr<PictureReaderProcess> reading_;
    QString readingPath_;
    qint64 lastProcessId_ = 0;
    std::shared_ptr<PickedFileWorkers::Job> scan_;
};
