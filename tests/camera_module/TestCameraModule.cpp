// A media module for the reader's screen tests: one camera, always there,
// that films whatever the test holds before it (tavesh_test_camera_show),
// a frame every 40 ms as long as it runs, the way a real camera's sink
// keeps delivering; no sound. Opened in the app's place through
// MediaModule::setModulePathForTesting, so the screen finds, starts and
// hears it as it does the real one.
#include <QImage>
#include <QObject>
#include <QTimer>

#include "platform/media/MediaModule.h"

namespace {

// What the camera sees (main thread only).
QImage& scene() {
    static QImage picture;
    return picture;
}

class TestCameraFeed : public CameraFeed {
public:
    TestCameraFeed(QObject* context, std::function<void(const QImage&)> onFrame) {
        // Frames reach the screen on its own thread, and stop with it.
        QObject::connect(&timer_, &QTimer::timeout, context, [onFrame] {
            if (!scene().isNull()) onFrame(scene());
        });
        timer_.start(40);
    }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class TestMediaModule : public MediaModule {
public:
    void playSound(const QString&) override {}
    int soundsStarted() const override { return 0; }
    int soundsMade() const override { return 0; }
    bool hasAudioOutput() override { return false; }
    bool hasCamera() override { return true; }
    std::unique_ptr<CameraFeed> openCamera(QObject* context, std::function<void(const QImage&)> onFrame,
                                           std::function<void()>) override {
        return std::make_unique<TestCameraFeed>(context, std::move(onFrame));
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT MediaModule* tavesh_media_module() {
    static TestMediaModule module;
    return &module;
}

// Puts `picture` before the camera (a null picture: nothing, no frames).
extern "C" Q_DECL_EXPORT void tavesh_test_camera_show(const QImage* picture) {
    scene() = picture ? *picture : QImage();
}
