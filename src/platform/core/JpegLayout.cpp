#include "platform/core/JpegLayout.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <cstring>

namespace {

// The file a buffer at a time, knowing where in it each byte is.
class ByteReader {
public:
    explicit ByteReader(QIODevice& in) : in_(in) {}
    // Where the next byte is, from where the reading began.
    qint64 offset() const { return base_ + pos_; }
    // The next byte, or -1 at the end of the file.
    int next() {
        if (pos_ == buffer_.size() && !fill()) return -1;
        return quint8(buffer_.at(pos_++));
    }
    int next16() {
        const int high = next();
        const int low = next();
        return high < 0 || low < 0 ? -1 : (high << 8) | low;
    }
    // The next `count` bytes; fewer at the end of the file.
    QByteArray take(qsizetype count) {
        QByteArray out;
        out.reserve(count);
        while (out.size() < count) {
            if (pos_ == buffer_.size() && !fill()) break;
            const qsizetype here = qMin(count - out.size(), buffer_.size() - pos_);
            out.append(buffer_.constData() + pos_, here);
            pos_ += here;
        }
        return out;
    }
    bool skip(qint64 count) {
        const qint64 here = qMin<qint64>(count, buffer_.size() - pos_);
        pos_ += here;
        count -= here;
        if (count == 0) return true;
        base_ += buffer_.size();
        buffer_.clear();
        pos_ = 0;
        const qint64 skipped = qMax<qint64>(0, in_.skip(count));
        base_ += skipped;
        return skipped == count;
    }
    // Where the 0xFF bytes before the last marker read began: the first
    // fill byte, when there were any.
    qint64 markerRunAt() const { return runAt_; }
    // Looks for the next marker as a decoder does between segments: any
    // other bytes are passed over, then 0xFF fill bytes. Answers the code
    // after them, or -1 at the end of the file.
    int nextMarker() {
        int c = next();
        while (c >= 0 && c != 0xff) c = next();
        runAt_ = offset() - 1;
        while (c == 0xff) c = next();
        return c;
    }
    // Passes over a scan's data: answers the code of the marker that ends it
    // (its 0xFF read), or -1 at the end of the file. A stuffed 0xFF and a
    // restart marker never end it; with `restarts` (a restart interval is
    // set), neither does a marker below 0xC0 (see the header).
    int skipScanData(bool restarts) {
        for (;;) {
            const char* start = buffer_.constData() + pos_;
            const void* ff = std::memchr(start, 0xff, size_t(buffer_.size() - pos_));
            if (!ff) {
                pos_ = buffer_.size();
                if (!fill()) return -1;
                continue;
            }
            pos_ += static_cast<const char*>(ff) - start + 1;
            runAt_ = offset() - 1;
            int c = next();
            while (c == 0xff) c = next();  // fill bytes
            if (c < 0) return -1;
            if (c == 0x00 || (c >= 0xd0 && c <= 0xd7)) continue;  // a stuffed 0xFF, a restart
            // libjpeg meets such a marker while it decodes, and at the next
            // restart looks past it for the next marker it knows.
            if (restarts && c < 0xc0) continue;
            return c;
        }
    }

private:
    bool fill() {
        base_ += buffer_.size();
        buffer_ = in_.read(1 << 16);
        pos_ = 0;
        return !buffer_.isEmpty();
    }
    QIODevice& in_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qint64 base_ = 0;
    qint64 runAt_ = 0;
};

struct Component {
    int id = 0;
    int h = 1, v = 1;
    qint64 blocksAcross = 0, blocksDown = 0;  // as a scan of this component alone covers them
};

qint64 roundUp(qint64 value, int unit) {
    return (value + unit - 1) / unit * unit;
}

// The frames libjpeg decodes: baseline, extended and progressive, Huffman
// or arithmetic coded.
bool isFrameMarker(int marker) {
    return marker == 0xc0 || marker == 0xc1 || marker == 0xc2 || marker == 0xc9 || marker == 0xca;
}

// What libjpeg stops on when it meets it between segments: the reserved
// markers, the lossless and hierarchical frames it does not decode, and
// markers it does not know.
bool isRefusedMarker(int marker) {
    switch (marker) {
    case 0xc3: case 0xc5: case 0xc6: case 0xc7:  // lossless and hierarchical frames
    case 0xc8:                                   // reserved
    case 0xcb: case 0xcd: case 0xce: case 0xcf:  // the same, arithmetic coded
    case 0xde: case 0xdf:                        // hierarchical progression, expansion
        return true;
    default:
        return (marker >= 0x02 && marker <= 0xbf) || (marker >= 0xf0 && marker <= 0xfd);
    }
}

// Segments the decode needs none of: comments and application data but
// JFIF (APP0) and Adobe's (APP14).
bool isDroppedMarker(int marker) {
    return marker == 0xfe || (marker >= 0xe1 && marker <= 0xef && marker != 0xee);
}

// The orientation an EXIF block (after its "Exif\0\0") gives its picture:
// IFD0's tag 0x0112, a SHORT of 1 to 8; 1 when there is none.
int exifOrientation(const QByteArray& tiff) {
    if (tiff.size() < 8) return 1;
    const bool little = tiff.startsWith(QByteArray("II\x2a\x00", 4));
    if (!little && !tiff.startsWith(QByteArray("MM\x00\x2a", 4))) return 1;
    const auto u16 = [&](qint64 at) -> int {
        const int a = quint8(tiff.at(at)), b = quint8(tiff.at(at + 1));
        return little ? a | (b << 8) : (a << 8) | b;
    };
    const auto u32 = [&](qint64 at) -> qint64 {
        return little ? qint64(u16(at)) | (qint64(u16(at + 2)) << 16) : (qint64(u16(at)) << 16) | u16(at + 2);
    };
    const qint64 ifd = u32(4);
    if (ifd < 8 || ifd + 2 > tiff.size()) return 1;
    const int count = u16(ifd);
    for (int i = 0; i < count; ++i) {
        const qint64 entry = ifd + 2 + qint64(i) * 12;
        if (entry + 12 > tiff.size()) break;
        if (u16(entry) != 0x0112) continue;
        const int value = u16(entry + 8);
        return u16(entry + 2) == 3 && u32(entry + 4) == 1 && value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

}  // namespace

JpegLayout JpegLayout::read(QIODevice& in, int maxScans) {
    JpegLayout out;
    ByteReader bytes(in);
    if (bytes.next() != 0xff || bytes.next() != 0xd8) return out;
    bool frame = false, progressive = false, exifSeen = false;
    QList<Component> components;
    qint64 mcusAcross = 0, mcusDown = 0;
    int restartInterval = 0;
    qint64 keptFrom = 0;  // the start of the bytes kept since the last dropped segment
    int pending = -1;     // a marker already read, at the end of a scan's data
    for (;;) {
        int marker = pending;
        pending = -1;
        if (marker < 0) {
            const int c = bytes.nextMarker();
            if (c < 0) break;  // the end of the file stands for the end of the picture
            if (c == 0x00) continue;
            marker = c;
        }
        if (marker == 0xd9) break;
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) continue;  // no length
        if (marker == 0xd8 || isRefusedMarker(marker)) return out;
        const int length = bytes.next16();
        if (length < 2 || ++out.segments > kMaxSegments) return out;
        if (isFrameMarker(marker)) {
            if (frame || length < 8) return out;
            frame = true;
            progressive = marker == 0xc2 || marker == 0xca;
            out.arithmetic = marker == 0xc9 || marker == 0xca;
            bytes.next();  // sample precision
            const int height = bytes.next16();
            const int width = bytes.next16();
            const int count = bytes.next();
            if (height <= 0 || width <= 0 || count < 1 || count > 10 || length != 8 + 3 * count) return out;
            out.width = width;
            out.height = height;
            int maxH = 1, maxV = 1;
            for (int i = 0; i < count; ++i) {
                Component c;
                c.id = bytes.next();
                const int sampling = bytes.next();
                bytes.next();  // quantisation table
                c.h = sampling >> 4;
                c.v = sampling & 15;
                if (c.id < 0 || sampling < 0 || c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4) return out;
                maxH = qMax(maxH, c.h);
                maxV = qMax(maxV, c.v);
                components.append(c);
            }
            for (Component& c : components) {
                c.blocksAcross = (qint64(width) * c.h + 8 * maxH - 1) / (8 * maxH);
                c.blocksDown = (qint64(height) * c.v + 8 * maxV - 1) / (8 * maxV);
                out.blocks += roundUp(c.blocksAcross, c.h) * roundUp(c.blocksDown, c.v);
            }
            mcusAcross = (qint64(width) + 8 * maxH - 1) / (8 * maxH);
            mcusDown = (qint64(height) + 8 * maxV - 1) / (8 * maxV);
            continue;
        }
        if (marker == 0xdd) {
            // libjpeg takes a restart interval only in a segment of exactly four bytes.
            if (length != 4) return out;
            restartInterval = bytes.next16();
            if (restartInterval < 0) break;
            continue;
        }
        if (marker == 0xda) {
            const int count = bytes.next();
            if (!frame || count < 1 || count > 4 || length != 6 + 2 * count) return out;
            qint64 blocks = 0;
            for (int i = 0; i < count; ++i) {
                const int id = bytes.next();
                bytes.next();  // entropy tables
                const Component* c = nullptr;
                for (const Component& k : components)
                    if (k.id == id) c = &k;
                if (!c) return out;
                // One component alone: its own blocks; several: whole
                // units of each, MCU by MCU.
                blocks += count == 1 ? c->blocksAcross * c->blocksDown : mcusAcross * mcusDown * c->h * c->v;
            }
            if (!bytes.skip(3)) return out;  // spectral selection, successive approximation
            if (out.scans == 0) out.wholeImageBuffer = progressive || count < components.size();
            ++out.scans;
            out.scanBlocks += blocks;
            if (out.scans > maxScans) return out;
            const qint64 dataAt = bytes.offset();
            pending = bytes.skipScanData(restartInterval > 0);
            out.scanBytes += bytes.offset() - dataAt;
            if (pending < 0) break;
            continue;
        }
        if (!isDroppedMarker(marker)) {
            if (!bytes.skip(length - 2)) break;
            continue;
        }
        // Not handed to the decoder, and its 0xFF fill bytes with it: one
        // left behind would join whatever follows the segment into a marker
        // this walk never saw (a scan header's code, say), and the decoder
        // would read a scan that was never counted. Without them the kept
        // bytes before the join end a segment (read to its length), other
        // bytes or a scan's data (neither ends in 0xFF): the decoder then
        // looks for the next marker from where the segment ended, as this
        // walk did, or reads on in the scan's data, which ends at the same
        // markers (and passes over only those this walk refuses). So the
        // kept bytes, walked again, come to the same work. The first EXIF
        // segment is read for the orientation (at most 64 KiB, a segment's
        // length).
        appendSpan(out.kept, {keptFrom, bytes.markerRunAt() - keptFrom});
        keptFrom = bytes.offset() + length - 2;
        if (marker == 0xe1 && !exifSeen && length >= 8) {
            const QByteArray data = bytes.take(length - 2);
            if (data.startsWith(QByteArray("Exif\0\0", 6))) {
                exifSeen = true;
                out.orientation = exifOrientation(data.mid(6));
            }
        } else if (!bytes.skip(length - 2)) {
            break;
        }
    }
    appendSpan(out.kept, {keptFrom, bytes.offset() - keptFrom});
    out.valid = frame && out.scans > 0;
    return out;
}
