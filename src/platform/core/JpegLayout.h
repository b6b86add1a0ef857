#pragma once
#include <QList>
#include <QtGlobal>

#include "platform/core/FileSpanDevice.h"

class QIODevice;

// What a JPEG file's marker segments say of the work its decode takes, read
// without decoding anything: the frame's components and how many 8 x 8
// blocks each has, and which components every scan covers. A decoder passes
// over every block of a scan's components in each scan, whatever the scan's
// data holds (a scan with no data at all still costs a pass), and, when the
// picture comes in several scans, holds every coefficient of the whole
// picture until the last one.
//
// The walk reads the file as libjpeg does. Scan data runs to the first
// marker that is not a stuffed 0xFF or a restart; where a restart interval is
// set, libjpeg passes over a marker it does not know inside a scan's data
// (looking for the next restart) and decodes whatever scan follows it, so the
// walk does too and counts that scan. Outside scan data, and where a scan's
// data ends, a marker libjpeg refuses between segments (a reserved one, an
// arithmetic or lossless frame it cannot decode) makes the file invalid, as
// the decode would fail on it.
//
// It also tells which bytes the decode needs: the whole file but comment
// segments and application segments other than JFIF (APP0) and Adobe's
// (APP14, which says how the colours are coded), each of those with the 0xFF
// fill bytes before its marker, and nothing after the end-of-image marker. Qt keeps every comment and EXIF or colour-profile
// segment it is given in memory, text and all; the orientation, the one thing
// of EXIF the reader uses, is read here from the first EXIF segment.
struct JpegLayout {
    // The most segments with a length a file may have. An encoder writes a
    // few dozen: JFIF, EXIF and XMP, a colour profile in a few parts, the
    // tables, a Huffman table or two before each of at most a few dozen scans.
    static constexpr int kMaxSegments = 4096;

    // A start-of-image marker, one frame header and at least one scan before
    // the end-of-image marker or the end of the file, no marker the decoder
    // refuses, and at most kMaxSegments segments.
    bool valid = false;
    // The frame's size in pixels, as its header gives it.
    int width = 0;
    int height = 0;
    int scans = 0;
    int segments = 0;
    // The decoder keeps the whole picture's coefficients between scans: a
    // progressive frame, or a sequential one whose first scan does not
    // interleave every component.
    bool wholeImageBuffer = false;
    // 8 x 8 blocks of every component, rounded up to whole sampling units as
    // the decoder sizes its buffers.
    qint64 blocks = 0;
    // Blocks passed over by all the scans together.
    qint64 scanBlocks = 0;
    // The bytes of every scan's data, its coded coefficients: what the
    // decoder's Huffman or arithmetic decoding works through.
    qint64 scanBytes = 0;
    // The frame is arithmetic coded (no encoder of photos writes it).
    bool arithmetic = false;
    // EXIF's orientation of the stored pixels, 1 (as seen) to 8; 1 when the
    // file says nothing or something else.
    int orientation = 1;
    // The bytes the decode needs, in order (offsets from where the walk began).
    QList<FileSpan> kept;

    // The bytes of the whole-image coefficient buffer (two a coefficient, 64
    // a block); 0 when the picture decodes a few rows at a time.
    qint64 coefficientBytes() const { return wholeImageBuffer ? blocks * 64 * 2 : 0; }

    // Reads `in` from its current position. Stops early, with what it has
    // counted so far and `valid` false, once more than `maxScans` scans have
    // been seen.
    static JpegLayout read(QIODevice& in, int maxScans);
};
