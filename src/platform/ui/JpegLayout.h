#pragma once
#include <QtGlobal>

class QIODevice;

// What a JPEG file's marker segments say of the work its decode takes, read
// without decoding anything: the frame's components and how many 8 x 8
// blocks each has, and which components every scan covers. A decoder passes
// over every block of a scan's components in each scan, whatever the scan's
// data holds (a scan with no data at all still costs a pass), and, when the
// picture comes in several scans, holds every coefficient of the whole
// picture until the last one.
//
// Scan data is skipped to the next marker as a decoder finds it (a 0xFF not
// followed by a stuffed zero or a restart marker), so bytes in the data that
// look like a marker are not taken for one.
struct JpegLayout {
    // A start-of-image marker, one frame header and at least one scan before
    // the end-of-image marker or the end of the file.
    bool valid = false;
    int scans = 0;
    // The decoder keeps the whole picture's coefficients between scans: a
    // progressive frame, or a sequential one whose first scan does not
    // interleave every component.
    bool wholeImageBuffer = false;
    // 8 x 8 blocks of every component, rounded up to whole sampling units as
    // the decoder sizes its buffers.
    qint64 blocks = 0;
    // Blocks passed over by all the scans together.
    qint64 scanBlocks = 0;

    // The bytes of the whole-image coefficient buffer (two a coefficient, 64
    // a block); 0 when the picture decodes a few rows at a time.
    qint64 coefficientBytes() const { return wholeImageBuffer ? blocks * 64 * 2 : 0; }

    // Reads `in` from its current position. Stops early, with what it has
    // counted so far and `valid` false, once more than `maxScans` scans have
    // been seen.
    static JpegLayout read(QIODevice& in, int maxScans);
};
