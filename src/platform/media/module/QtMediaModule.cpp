// The media module: the reply sound through QSoundEffect and the camera
// through a capture session and a video sink, behind MediaModule. Built as a
// shared library of its own and opened at run time.
#include <QAtomicInt>
#include <QCamera>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media/MediaModule.h"

namespace {

class QtCameraFeed : public CameraFeed {
public:
    QtCameraFeed(const QCameraDevice& device, QObject* context, std::function<void(const QImage&)> onFrame,
                 std::function<void()> onFailed)
        : camera_(device) {
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        // The sink may deliver on another thread: the picture is made there,
        // and handed to the context's thread.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, context,
                         [onFrame](const QVideoFrame& frame) {
                             QVideoFrame copy(frame);
                             const QImage picture = copy.toImage();
                             if (!picture.isNull()) onFrame(picture);
                         },
                         Qt::QueuedConnection);
        auto failedOnce = std::make_shared<bool>(false);
        QObject::connect(&camera_, &QCamera::errorOccurred, context,
                         [onFailed, failedOnce](QCamera::Error error, const QString&) {
                             if (error == QCamera::NoError || *failedOnce) return;
                             *failedOnce = true;
                             onFailed();
                         },
                         Qt::QueuedConnection);
        camera_.start();
    }
    ~QtCameraFeed() override {
        sink_.disconnect();
        camera_.disconnect();
        camera_.stop();
    }
    bool isActive() const override { return camera_.isActive(); }

private:
    QMediaCaptureSession session_;
    QCamera camera_;
    QVideoSink sink_;
};

class QtMediaModule : public MediaModule {
public:
    void playSound(const QString& file) override {
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        started_.fetchAndAddRelaxed(1);
        effect->setSource(QUrl::fromLocalFile(file));
        QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
            if (!effect->isPlaying()) effect->deleteLater();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
            if (effect->status() == QSoundEffect::Error)
                effect->deleteLater();
            else if (effect->status() == QSoundEffect::Ready)
                effect->play();
        });
    }
    int soundsStarted() const override { return started_.loadRelaxed(); }

    bool hasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }

    std::unique_ptr<CameraFeed> openCamera(QObject* context, std::function<void(const QImage&)> onFrame,
                                           std::function<void()> onFailed) override {
        const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
        if (inputs.isEmpty()) return nullptr;
        return std::make_unique<QtCameraFeed>(inputs.first(), context, std::move(onFrame), std::move(onFailed));
    }

private:
    QAtomicInt started_{0};
};

}  // namespace

extern "C" Q_DECL_EXPORT MediaModule* tavesh_media_module() {
    static QtMediaModule module;
    return &module;
}
