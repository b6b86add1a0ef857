#include "platform/core/SoundPlayer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Where the sources and the build are, for tests that read fixtures or start programs.
    if (qEnvironmentVariableIsEmpty("TAVESH_SOURCE_DIR")) qputenv("TAVESH_SOURCE_DIR", TAVESH_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("TAVESH_BINARY_DIR")) qputenv("TAVESH_BINARY_DIR", TAVESH_BINARY_DIR);
    QCoreApplication app(argc, argv);
    SoundPlayer::setMuted(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
