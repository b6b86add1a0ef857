/*
 * Each play request is recorded first (a count and the last "name.type", under one mutex), so the
 * record grows even when muted, with no application object, or with an unknown resource. Playback
 * then resolves the bundled path and hands a closure to runOnMain. Inside it, the media module is
 * fetched and the resource is copied once into a temporary .wav file that the module can open.
 */
#include "platform/core/SoundPlayer.h"

#include "platform/core/Bundle.h"
#include "platform/core/MainThread.h"
#include "platform/media/MediaModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QTemporaryDir>
#include <atomic>

namespace {
QMutex gMutex;
int gCount = 0;
QString gLast;
std::atomic<bool> gMuted{false};

// The audio system wants a file; resources are copied out once.
QString playableFile(const QString& resourcePath) {
    // The temporary folder and the map live for the rest of the process. Copies are named by the
    // map's size (0.wav, 1.wav, …). A failed copy is not stored, so it is tried again at the next
    // play.
    static QTemporaryDir dir;
    static QHash<QString, QString> copies;
    if (auto it = copies.constFind(resourcePath); it != copies.constEnd()) return *it;
    if (!dir.isValid()) return QString();
    const QString target = dir.filePath(QString::number(copies.size()) + QStringLiteral(".wav"));
    if (!QFile::copy(resourcePath, target)) return QString();
    copies.insert(resourcePath, target);
    return target;
}
}  // namespace

void SoundPlayer::play(const QString& name, const QString& type) {
    {
        QMutexLocker lock(&gMutex);
        ++gCount;
        gLast = name + QLatin1Char('.') + type;
    }
    // Muting and a missing application skip only the sound, never the record above.
    if (gMuted.load() || !QCoreApplication::instance()) return;
    const QString path = Bundle::pathForResource(name, type);
    if (path.isEmpty()) return;
    runOnMain([path] {
        // The media module (and the audio system behind it) loads here, at the first sound.
        MediaModule* media = MediaModule::instance();
        if (!media) return;
        const QString file = playableFile(path);
        if (file.isEmpty()) return;
        media->playSound(file);
    });
}

int SoundPlayer::playCount() {
    QMutexLocker lock(&gMutex);
    return gCount;
}

QString SoundPlayer::lastPlayed() {
    QMutexLocker lock(&gMutex);
    return gLast;
}

// This clears only the record; the muted flag stays as it was.
void SoundPlayer::resetRecord() {
    QMutexLocker lock(&gMutex);
    gCount = 0;
    gLast.clear();
}

void SoundPlayer::setMuted(bool muted) { gMuted.store(muted); }
