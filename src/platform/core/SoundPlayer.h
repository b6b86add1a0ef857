#pragma once
#include <QString>

// Plays a short bundled sound (the reply sound) through the media module,
// which loads at the first sound. A machine without an audio device, or
// without the module, simply stays silent; that is not an error. Every request is also
// counted, so tests on a machine without speakers can see it was asked for.
class SoundPlayer {
public:
    static void play(const QString& name, const QString& type);
    static int playCount();
    static QString lastPlayed();
    static void resetRecord();
    // Tests (and CI, which has no speaker) switch the real playback off.
    static void setMuted(bool muted);
};
