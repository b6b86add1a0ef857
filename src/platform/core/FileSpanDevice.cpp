/*
 * Presents a list of file spans as one contiguous device. A span's start in the device is the sum
 * of the lengths before it, and reads map the device position onto the file by that. A read-ahead
 * block, when set, answers small reads from memory, and only large reads or misses go to the
 * spans.
 */
#include "platform/core/FileSpanDevice.h"

#include <algorithm>
#include <cstring>

// Spans of zero or negative length are dropped; {0,10} then {10,5} become one span {0,15}, while
// {0,10} then {20,5} stay two.
void appendSpan(QList<FileSpan>& spans, FileSpan span) {
    if (span.length <= 0) return;
    if (!spans.isEmpty() && spans.last().offset + spans.last().length == span.offset)
        spans.last().length += span.length;
    else
        spans.append(span);
}

FileSpanDevice::FileSpanDevice(QIODevice& file, QList<FileSpan> spans, const std::atomic<bool>* cancel)
    : file_(file), spans_(std::move(spans)), cancel_(cancel) {
    // Spans {100,10} and {300,5} give starts 0 and 10, and a size of 15.
    starts_.reserve(spans_.size());
    for (const FileSpan& s : spans_) {
        starts_.append(size_);
        size_ += s.length;
    }
}

bool FileSpanDevice::cancelled() const {
    return cancel_ && cancel_->load(std::memory_order_relaxed);
}

bool FileSpanDevice::seek(qint64 pos) {
    if (pos < 0 || !QIODevice::seek(pos)) return false;
    // at_ is this device's own position, which readSpans uses to find the span; QIODevice's seek
    // is left to handle its buffer.
    at_ = pos;
    return true;
}

void FileSpanDevice::setReadAhead(qint64 bytes) {
    // A new block discards whatever was read ahead before, so the next small read fills it again.
    ahead_ = QByteArray(qsizetype(std::max<qint64>(bytes, 0)), Qt::Uninitialized);
    aheadSize_ = 0;
}

qint64 FileSpanDevice::readData(char* data, qint64 maxSize) {
    if (cancelled()) {
        setErrorString(QStringLiteral("cancelled"));
        return -1;
    }
    const qint64 block = ahead_.size();
    if (block == 0) return readSpans(data, maxSize);
    qint64 done = 0;
    while (done < maxSize) {
        // The position lies inside the block held, so the bytes are copied from memory until the
        // block or the request runs out.
        if (at_ >= aheadAt_ && at_ < aheadAt_ + aheadSize_) {
            const qint64 n = std::min(maxSize - done, aheadAt_ + aheadSize_ - at_);
            std::memcpy(data + done, ahead_.constData() + (at_ - aheadAt_), size_t(n));
            done += n;
            at_ += n;
            continue;
        }
        // A large read goes to the file directly.
        if (maxSize - done >= block) return done + std::max<qint64>(readSpans(data + done, maxSize - done), 0);
        const qint64 from = at_;
        const qint64 got = readSpans(ahead_.data(), block);
        // readSpans advanced at_ past the whole block, but only the block was filled and nothing
        // was handed out yet, so the position goes back to where the block starts.
        at_ = from;
        aheadAt_ = from;
        aheadSize_ = std::max<qint64>(got, 0);
        // Nothing more could be read, at the device's end or on a failed read, so the bytes copied
        // so far are answered.
        if (aheadSize_ == 0) break;
    }
    return done;
}

qint64 FileSpanDevice::readSpans(char* data, qint64 maxSize) {
    qint64 done = 0;
    // The span holding at_: the last one that starts at or before it.
    qsizetype i = std::upper_bound(starts_.cbegin(), starts_.cend(), at_) - starts_.cbegin() - 1;
    while (done < maxSize && i >= 0 && i < spans_.size()) {
        const FileSpan& span = spans_.at(i);
        const qint64 into = at_ - starts_.at(i);
        // A span of no length, or a position already past this span's end, moves on to the next
        // span.
        if (into >= span.length) {
            ++i;
            continue;
        }
        const qint64 want = qMin(maxSize - done, span.length - into);
        // The file is sought only when it is not already where the span's bytes lie, so reading on
        // through one span costs no seek.
        if (file_.pos() != span.offset + into && !file_.seek(span.offset + into)) break;
        const qint64 got = file_.read(data + done, want);
        if (got <= 0) break;
        done += got;
        at_ += got;
        if (got < want) break;  // the file is shorter than it was
    }
    return done;
}

// The device is read-only; every write fails.
qint64 FileSpanDevice::writeData(const char*, qint64) {
    return -1;
}
