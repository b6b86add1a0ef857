#include "platform/ui/JpegLayout.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <cstring>

namespace {

// The file a buffer at a time.
class ByteReader {
public:
    explicit ByteReader(QIODevice& in) : in_(in) {}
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
    bool skip(qint64 count) {
        const qint64 here = qMin<qint64>(count, buffer_.size() - pos_);
        pos_ += here;
        count -= here;
        if (count == 0) return true;
        buffer_.clear();
        pos_ = 0;
        return in_.skip(count) == count;
    }
    // Passes over a scan's data: answers the code of the marker that ends it
    // (its 0xFF read), or -1 at the end of the file.
    int skipScanData() {
        for (;;) {
            const char* start = buffer_.constData() + pos_;
            const void* ff = std::memchr(start, 0xff, size_t(buffer_.size() - pos_));
            if (!ff) {
                pos_ = buffer_.size();
                if (!fill()) return -1;
                continue;
            }
            pos_ += static_cast<const char*>(ff) - start + 1;
            int c = next();
            while (c == 0xff) c = next();  // fill bytes
            if (c < 0) return -1;
            if (c == 0x00 || (c >= 0xd0 && c <= 0xd7)) continue;  // a stuffed 0xFF, a restart
            return c;
        }
    }

private:
    bool fill() {
        buffer_ = in_.read(1 << 16);
        pos_ = 0;
        return !buffer_.isEmpty();
    }
    QIODevice& in_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
};

struct Component {
    int id = 0;
    int h = 1, v = 1;
    qint64 blocksAcross = 0, blocksDown = 0;  // as a scan of this component alone covers them
};

qint64 roundUp(qint64 value, int unit) {
    return (value + unit - 1) / unit * unit;
}

bool isFrameMarker(int marker) {
    // SOF0-3, 5-7, 9-11, 13-15 (0xC4 defines Huffman tables, 0xC8 is
    // reserved, 0xCC defines arithmetic conditioning).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

}  // namespace

JpegLayout JpegLayout::read(QIODevice& in, int maxScans) {
    JpegLayout out;
    ByteReader bytes(in);
    if (bytes.next() != 0xff || bytes.next() != 0xd8) return out;
    bool frame = false, progressive = false;
    QList<Component> components;
    qint64 mcusAcross = 0, mcusDown = 0;
    int pending = -1;  // a marker already read, at the end of a scan's data
    for (;;) {
        int marker = pending;
        pending = -1;
        if (marker < 0) {
            // As a decoder looks for a marker: any other bytes first are
            // passed over, then 0xFF fill bytes.
            int c = bytes.next();
            while (c >= 0 && c != 0xff) c = bytes.next();
            while (c == 0xff) c = bytes.next();
            if (c < 0) break;  // the end of the file stands for the end of the picture
            if (c == 0x00) continue;
            marker = c;
        }
        if (marker == 0xd9) break;
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) continue;  // no length
        if (marker == 0xd8) return out;
        const int length = bytes.next16();
        if (length < 2) return out;
        if (isFrameMarker(marker)) {
            if (frame || length < 8) return out;
            frame = true;
            progressive = marker == 0xc2 || marker == 0xc6 || marker == 0xca || marker == 0xce;
            bytes.next();  // sample precision
            const int height = bytes.next16();
            const int width = bytes.next16();
            const int count = bytes.next();
            if (height <= 0 || width <= 0 || count < 1 || count > 10 || length != 8 + 3 * count) return out;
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
            pending = bytes.skipScanData();
            if (pending < 0) break;
            continue;
        }
        if (!bytes.skip(length - 2)) break;
    }
    out.valid = frame && out.scans > 0;
    return out;
}
