#include "platform/core/FileSpanDevice.h"

#include <algorithm>

void appendSpan(QList<FileSpan>& spans, FileSpan span) {
    if (span.length <= 0) return;
    if (!spans.isEmpty() && spans.last().offset + spans.last().length == span.offset)
        spans.last().length += span.length;
    else
        spans.append(span);
}

FileSpanDevice::FileSpanDevice(QIODevice& file, QList<FileSpan> spans, const std::atomic<bool>* cancel)
    : file_(file), spans_(std::move(spans)), cancel_(cancel) {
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
    at_ = pos;
    return true;
}

qint64 FileSpanDevice::readData(char* data, qint64 maxSize) {
    if (cancelled()) {
        setErrorString(QStringLiteral("cancelled"));
        return -1;
    }
    qint64 done = 0;
    // The span holding at_: the last one that starts at or before it.
    qsizetype i = std::upper_bound(starts_.cbegin(), starts_.cend(), at_) - starts_.cbegin() - 1;
    while (done < maxSize && i >= 0 && i < spans_.size()) {
        const FileSpan& span = spans_.at(i);
        const qint64 into = at_ - starts_.at(i);
        if (into >= span.length) {
            ++i;
            continue;
        }
        const qint64 want = qMin(maxSize - done, span.length - into);
        if (file_.pos() != span.offset + into && !file_.seek(span.offset + into)) break;
        const qint64 got = file_.read(data + done, want);
        if (got <= 0) break;
        done += got;
        at_ += got;
        if (got < want) break;  // the file is shorter than it was
    }
    return done;
}

qint64 FileSpanDevice::writeData(const char*, qint64) {
    return -1;
}
