// The media module: the reply sound through QSoundEffect and the camera
// through a capture session and a video sink, behind MediaModule. Built as a
// shared library of its own and opened at run time.
#include <QAtomicInt>
#include <QAudioDevice>
#include <QCamera>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/media/MediaModule.h"

namespace {

Q_LOGGING_CATEGORY(lcMedia, "tavesh.platform.media", QtWarningMsg)

// While the outputs are looked for, Qt's audio back end says on its own that
// it found no sound server; the module's one line says what follows instead.
QtMessageHandler gOuterHandler = nullptr;
void dropSoundServerNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("PulseAudioService:"))) return;
    if (gOuterHandler) gOuterHandler(type, context, text);
}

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

// Qt's sample cache is torn down at exit; its destructor holds the cache's
// lock while it waits for the loader thread, and a loader still decoding a
// sound needs that lock to finish it. A sound still loading when the app
// quits would hang the process for good, so the app object's end waits for
// the loads to finish first (bounded, so a stuck load cannot hold it either).
constexpr int kLoadsAtExitWaitMs = 10000;

class QtMediaModule : public MediaModule {
public:
    QtMediaModule() { qAddPostRoutine(&QtMediaModule::finishLoads); }

    void playSound(const QString& file) override {
        started_.fetchAndAddRelaxed(1);
        // Without an output a sound effect only makes the audio library
        // complain, at every sound: none is made.
        if (!hasAudioOutput()) return;
        auto* effect = new QSoundEffect(QCoreApplication::instance());
        made_.fetchAndAddRelaxed(1);
        effects().removeAll(nullptr);
        effects().append(effect);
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
    int soundsMade() const override { return made_.loadRelaxed(); }

    bool hasAudioOutput() override {
        if (!outputLookedFor_) {
            outputLookedFor_ = true;
            gOuterHandler = qInstallMessageHandler(dropSoundServerNotes);
            hasOutput_ = !QMediaDevices::defaultAudioOutput().isNull();
            qInstallMessageHandler(gOuterHandler);
            if (!hasOutput_) qCWarning(lcMedia) << "no audio output: sounds stay silent";
        }
        return hasOutput_;
    }

    static void finishLoads() {
        const auto loading = [] {
            for (const QPointer<QSoundEffect>& e : effects())
                if (e && e->status() == QSoundEffect::Loading) return true;
            return false;
        };
        const QDeadlineTimer deadline(kLoadsAtExitWaitMs);
        while (loading() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
    }

    bool hasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }

    std::unique_ptr<CameraFeed> openCamera(QObject* context, std::function<void(const QImage&)> onFrame,
                                           std::function<void()> onFailed) override {
        const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
        if (inputs.isEmpty()) return nullptr;
        return std::make_unique<QtCameraFeed>(inputs.first(), context, std::move(onFrame), std::move(onFailed));
    }

private:
    // The sounds not yet deleted (main thread only).
    static QList<QPointer<QSoundEffect>>& effects() {
        static QList<QPointer<QSoundEffect>> list;
        return list;
    }
    QAtomicInt started_{0};
    QAtomicInt made_{0};
    bool outputLookedFor_ = false;
    bool hasOutput_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT MediaModule* tavesh_media_module() {
    static QtMediaModule module;
    return &module;
}
