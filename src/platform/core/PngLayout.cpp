/*
 * Walks a PNG's chunks from the signature to IEND without inflating anything, reading only the
 * IHDR data and skipping every other chunk's data and CRC through the device. Each chunk is
 * checked and counted as it comes, and the chunks the decode needs are recorded as spans measured
 * from where the walk began. Any early return leaves valid false; only reaching IEND after at
 * least one IDAT sets it. inflatedBytes then sizes the unfiltered rows from the header fields
 * alone.
 */
#include "platform/core/PngLayout.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <limits>

namespace {

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Bit depths the format allows for each colour type.
bool validDepth(int colourType, int depth) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;  // grey
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;                 // palette
    case 2: case 4: case 6: return depth == 8 || depth == 16;  // colour, grey and alpha, colour and alpha
    default: return false;
    }
}

// Samples a pixel: grey (0) and palette (3) have one sample each, a grey sample or a palette
// index.
int channels(int colourType) {
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

}  // namespace

qint64 PngLayout::inflatedBytes() const {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // A side of 2^31 at 64 bits a pixel is 2^34 bytes a row: the row fits,
    // the rows times the height need not.
    const auto rows = [this](qint64 width, qint64 height) {
        if (width <= 0 || height <= 0) return qint64(0);
        // Bytes a row with its filter byte, e.g. width 100, colour (3 channels), depth 8: 1 +
        // (2400 + 7) / 8 = 301; width 3, grey, depth 1: 1 + 10 / 8 = 2.
        const qint64 row = 1 + (width * channels(colourType) * qBound(0, bitDepth, 16) + 7) / 8;
        // height * row would overflow exactly when height > most / row, so that case returns most
        // instead.
        return height > most / row ? most : height * row;
    };
    if (!interlaced) return rows(width, height);
    // Adam7: seven passes over a grid of 8 x 8.
    static constexpr int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
    static constexpr int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    qint64 total = 0;
    for (int p = 0; p < 7; ++p) {
        // A pass's columns and rows, rounded up: width 10 gives pass 0 (10 + 7) / 8 = 2 columns
        // and pass 1 (10 - 4 + 7) / 8 = 1; width 1 gives pass 1 (1 - 4 + 7) / 8 = 0, and rows()
        // counts that empty pass as no bytes, filter byte included.
        const qint64 pass =
            rows((qint64(width) - x0[p] + dx[p] - 1) / dx[p], (qint64(height) - y0[p] + dy[p] - 1) / dy[p]);
        // Saturating add: stays at most once the sum would pass it.
        total = pass > most - total ? most : total + pass;
    }
    return total;
}

PngLayout PngLayout::read(QIODevice& in) {
    PngLayout out;
    if (in.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8)) return out;
    appendSpan(out.kept, {0, 8});
    qint64 at = 8;  // where the next chunk starts
    bool header = false, pixels = false;
    for (;;) {
        const QByteArray head = in.read(8);
        if (head.size() != 8) return out;  // no end chunk
        // A chunk starts with its 4-byte big-endian data length and then its 4-letter type.
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4);
        if (length > 0x7fffffffu || !std::all_of(type.cbegin(), type.cend(), isLetter)) return out;
        if (++out.chunks > kMaxChunks) return out;
        // An uppercase first letter marks a critical chunk.
        const bool critical = type.at(0) >= 'A' && type.at(0) <= 'Z';
        if (!header) {
            // The first chunk must be IHDR with exactly 13 bytes of data; its data is read, unlike
            // every later chunk's.
            if (type != "IHDR" || length != 13) return out;
            const QByteArray ihdr = in.read(13);
            if (ihdr.size() != 13) return out;
            const quint32 width = qFromBigEndian<quint32>(ihdr.constData());
            const quint32 height = qFromBigEndian<quint32>(ihdr.constData() + 4);
            out.bitDepth = quint8(ihdr.at(8));
            out.colourType = quint8(ihdr.at(9));
            const int interlace = quint8(ihdr.at(12));
            // Bytes 10 and 11 (compression and filter method) must be 0, and the interlace byte 0
            // or 1.
            if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
                !validDepth(out.colourType, out.bitDepth) || ihdr.at(10) != 0 || ihdr.at(11) != 0 || interlace > 1)
                return out;
            // Fits an int, since both sides were checked to be at most kMaxSide.
            out.width = int(width);
            out.height = int(height);
            out.interlaced = interlace == 1;
            header = true;
            // The CRC is skipped, not checked.
            if (in.skip(4) != 4) return out;  // CRC
        } else if (in.skip(qint64(length) + 4) != qint64(length) + 4) {
            return out;
        }
        if (type != "IDAT") {
            // IHDR's own 13 bytes are counted here as well.
            out.otherBytes += length;
            if (out.otherBytes > kMaxOtherBytes) return out;
        } else {
            out.streamBytes += length;
        }
        const bool needed = type == "IHDR" || type == "PLTE" || type == "tRNS" || type == "IDAT" || type == "IEND";
        // libpng refuses a critical chunk it does not know.
        if (critical && !needed) return out;
        // A span covers length, type, data and CRC, 12 + length bytes: IEND, with no data, is 12.
        if (needed) appendSpan(out.kept, {at, 12 + qint64(length)});
        // The offset advances past dropped chunks too, so every kept span stays an offset into the
        // source.
        at += 12 + qint64(length);
        pixels = pixels || type == "IDAT";
        out.transparency = out.transparency || type == "tRNS";
        if (type == "IEND") break;
    }
    out.valid = pixels;
    return out;
}
