/*
 * Presents a file descriptor as a read-only random-access QIODevice: open learns the size by
 * seeking to the end, seek records the position, and readData preads from it.
 */
#include "platform/reader/DescriptorDevice.h"

#include <unistd.h>

#include <cerrno>

bool DescriptorDevice::open(OpenMode mode) {
    if (mode & WriteOnly) return false;
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) return false;
    size_ = end;
    at_ = 0;
    return QIODevice::open(mode);
}

bool DescriptorDevice::seek(qint64 pos) {
    if (pos < 0 || !QIODevice::seek(pos)) return false;
    at_ = pos;
    return true;
}

qint64 DescriptorDevice::readData(char* data, qint64 maxSize) {
    if (at_ >= size_ || maxSize <= 0) return 0;
    ssize_t got;
    do {
        // Clipped to the size open measured: size 100, position 90 and maxSize 64 ask for 10
        // bytes.
        got = ::pread(fd_, data, size_t(qMin(maxSize, size_ - at_)), off_t(at_));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return -1;
    at_ += got;
    return got;
}

qint64 DescriptorDevice::writeData(const char*, qint64) {
    return -1;
}
