#pragma once
#include <QIODevice>
#include <QList>
#include <atomic>

// A run of bytes of a file: where it starts and how many.
struct FileSpan {
    qint64 offset = 0;
    qint64 length = 0;
    bool operator==(const FileSpan&) const = default;
};

// Appends `span` to `spans`, joined to the last one when it follows it
// directly, so that a file kept whole stays one span.
void appendSpan(QList<FileSpan>& spans, FileSpan span);

// Some spans of an open file, read one after the other as if they were the
// whole file: a decoder is handed only the parts of a picture it needs. Every
// read fails (answers -1) once `cancel` is set, so a decode that reads as it
// goes ends at its next read. The file stays open and is read from this
// device only while the device is in use.
class FileSpanDevice : public QIODevice {
public:
    FileSpanDevice(QIODevice& file, QList<FileSpan> spans, const std::atomic<bool>* cancel = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }
    bool seek(qint64 pos) override;
    bool cancelled() const;
    // Reads of fewer than `bytes` are answered from a block of that many
    // read ahead: a decoder that reads a row, or a byte, at a time (Qt's
    // BMP reader does) makes one read of the file a block, not one a row.
    // 0 (the default): every read goes to the file.
    void setReadAhead(qint64 bytes);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    QIODevice& file_;
    QList<FileSpan> spans_;
    QList<qint64> starts_;  // where each span begins in this device
    qint64 size_ = 0;
    qint64 at_ = 0;
    const std::atomic<bool>* cancel_ = nullptr;
    // The block read ahead: `aheadSize_` bytes of this device from `aheadAt_`.
    QByteArray ahead_;
    qint64 aheadAt_ = 0;
    qint64 aheadSize_ = 0;

    qint64 readSpans(char* data, qint64 maxSize);
};
