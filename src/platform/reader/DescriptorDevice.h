#pragma once
#include <QIODevice>

// An open descriptor of a regular file as a random-access device, read by
// pread at the device's own position; its size is told by lseek once, as it
// opens. It never asks the system about a file (no stat of any kind), so it
// reads under the reading process's filter, which refuses them all.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : fd_(fd) {}

    bool open(OpenMode mode) override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    int fd_ = -1;
    qint64 size_ = 0;
    qint64 at_ = 0;
};
