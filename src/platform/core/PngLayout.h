#pragma once
#include <QList>
#include <QtGlobal>

#include "platform/core/FileSpanDevice.h"

class QIODevice;

// A PNG file's chunks, walked without inflating anything: the picture's
// header, how many bytes its pixels inflate to, and which chunks the decode
// needs. Only the header, the palette, the transparency and the pixels
// (IHDR, PLTE, tRNS, IDAT) and the end (IEND) are handed to the decoder:
// libpng inflates every compressed text chunk it is given (up to 8 MB each)
// and Qt keeps them all, though nothing of them is shown or scanned; colour
// profiles, gamma and the like change no pixel Qt decodes.
struct PngLayout {
    // The most chunks a file may have. libpng writes its pixels in chunks of
    // 8 KiB, so the largest file the reader takes holds 8,192 of them;
    // editors write a few dozen others at most.
    static constexpr int kMaxChunks = 65536;
    // The most bytes of chunks other than the pixels: a colour profile is a
    // few kilobytes (rarely half a megabyte), EXIF and XMP text tens of kilobytes.
    static constexpr qint64 kMaxOtherBytes = 4LL * 1024 * 1024;
    // The longest side libpng decodes (the format itself allows 2^31 - 1):
    // a larger header is refused before anything is counted from it.
    static constexpr quint32 kMaxSide = 1000000;

    // The signature, a well-formed header of at most kMaxSide a side first,
    // at least one IDAT, IEND, no critical chunk libpng does not know, and
    // the bounds above kept.
    bool valid = false;
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
    // A transparency chunk (tRNS): Qt then decodes grey or colour with alpha.
    bool transparency = false;
    int chunks = 0;
    // The data bytes of every chunk but IDAT, those not kept included.
    qint64 otherBytes = 0;
    // The data bytes of the IDAT chunks: the compressed stream zlib works
    // through, up to the last row at least, whatever its rows inflate to.
    qint64 streamBytes = 0;
    // The chunks the decode needs, in order (offsets from where the walk began).
    QList<FileSpan> kept;

    // The bytes the pixels inflate to: every row (of every pass, when
    // interlaced) with its filter byte, as libpng unfilters them. Saturates
    // at the largest qint64 rather than overflow, whatever the fields hold.
    qint64 inflatedBytes() const;

    // Reads `in` from its current position to the end chunk.
    static PngLayout read(QIODevice& in);
};
