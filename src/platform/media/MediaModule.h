#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Sound and camera live in a module of their own (libtavesh_media.so, built
// beside the app) so that start-up neither links nor loads Qt Multimedia and
// the audio libraries behind it: the module is opened the first time a sound
// plays or the barcode reader looks for a camera. Only Qt Core and Gui types
// cross this boundary.
//
// A missing or broken module is not an error: one warning names the file,
// sounds stay silent and the barcode reader keeps to picture files.

// A running camera. Deleting it stops the camera.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    virtual bool isActive() const = 0;
};

class MediaModule {
public:
    virtual ~MediaModule() = default;

    // Plays a sound file once, on the main thread. A machine without an audio
    // output stays silent: the output is looked for at the first sound, and
    // its absence told once, in one warning; no sound is made then.
    virtual void playSound(const QString& file) = 0;
    // How many sounds the module was asked to play since it loaded.
    virtual int soundsStarted() const = 0;
    // How many of them were made for the audio output (none without one).
    virtual int soundsMade() const = 0;
    // Whether there is an audio output (looked for once; main thread only).
    virtual bool hasAudioOutput() = 0;

    // Whether a video input is there.
    virtual bool hasCamera() = 0;
    // Starts the first video input. Each frame reaches `onFrame` as a picture,
    // queued to `context`'s thread; `onFailed` is called there, once, when the
    // camera fails to start or stops with an error. No value when there is no
    // video input.
    virtual std::unique_ptr<CameraFeed> openCamera(QObject* context, std::function<void(const QImage&)> onFrame,
                                                   std::function<void()> onFailed) = 0;

    // The module, loaded on the first call (main thread only); nullptr when it
    // cannot be loaded, after one warning naming the file.
    static MediaModule* instance();
    // Whether instance() has loaded it (without trying).
    static bool isLoaded();
    // The file looked for: the module's name in the executable's folder.
    static QString modulePath();
    // For tests: look for the module at `path` instead ("" restores the
    // default); the next instance() looks again.
    static void setModulePathForTesting(const QString& path);
};

// The module's one entry point, resolved by name.
using TaveshMediaEntry = MediaModule* (*)();
#define TAVESH_MEDIA_ENTRY "tavesh_media_module"
