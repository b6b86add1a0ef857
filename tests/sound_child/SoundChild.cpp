// A run that plays the reply sound as often as its argument says, through the
// media module beside it, as the app does with its replies, and ends; what
// the module did goes to standard output, and standard error is left to what
// the run itself prints. For the media module's test.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/core/SoundPlayer.h"
#include "platform/media/MediaModule.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int sounds = argc > 1 ? std::atoi(argv[1]) : 1;
    for (int i = 0; i < sounds; ++i) SoundPlayer::play(QStringLiteral("message"), QStringLiteral("wav"));
    MediaModule* media = MediaModule::instance();
    if (!media) return 2;
    std::printf("asked %d made %d output %d\n", media->soundsStarted(), media->soundsMade(),
                media->hasAudioOutput() ? 1 : 0);
    std::fflush(stdout);
    // The sounds still loading finish as the app object ends.
    return 0;
}
