#pragma once
// The reading program's answer for a picture file, as the bill form has it
// read (UPC-A off), for the tests that read real files through it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSize>
#include <QString>
#include <optional>

#include "platform/core/PictureFile.h"
#include "platform/core/PictureReaderProcess.h"
#include "platform/core/ReaderAnswer.h"
#include "platform/core/ReaderLimits.h"
#include "support/EventWait.h"

// Waited for past the process's own deadline: the process ends it first.
inline std::optional<ReaderAnswer> readThroughProgram(const QString& path) {
    const int fd = PictureFile::openRegular(path);
    EXPECT_GE(fd, 0);
    if (fd < 0) return std::nullopt;
    bool done = false;
    std::optional<ReaderAnswer> answer;
    PictureReaderProcess::Options options;
    options.previewBox = QSize(100, 80);
    options.settings = {QStringLiteral("12,0,0")};
    PictureReaderProcess reading(fd, options, [&](std::optional<ReaderAnswer> a) {
        answer = std::move(a);
        done = true;
    });
    ::close(fd);
    EXPECT_TRUE(waitUntil([&] { return done; }, ReaderLimits::deadlineMs() + 60000));
    return answer;
}
