#include "platform/core/SoundPlayer.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Where the sources and the build are, for tests that read fixtures or start programs.
    if (qEnvironmentVariableIsEmpty("TAVESH_SOURCE_DIR")) qputenv("TAVESH_SOURCE_DIR", TAVESH_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("TAVESH_BINARY_DIR")) qputenv("TAVESH_BINARY_DIR", TAVESH_BINARY_DIR);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SoundPlayer::setMuted(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
