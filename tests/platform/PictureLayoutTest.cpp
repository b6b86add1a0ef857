// The walks of a picture file's structure, on small files made here: what
// they count, which bytes they keep for the decoder, and what they refuse,
// each beside what Qt's decoder does with the same bytes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <csetjmp>
#include <limits>

#include "platform/core/BmpLayout.h"
#include "platform/core/FileSpanDevice.h"
#include "platform/core/JpegLayout.h"
#include "platform/core/PngLayout.h"
#include "support/BillPictures.h"
#include "support/UncountedPictures.h"

using namespace bill_pictures;

namespace {

// The bytes `spans` keep of `file`, one after the other.
QByteArray keptBytes(const QByteArray& file, const QList<FileSpan>& spans) {
    QByteArray out;
    for (const FileSpan& s : spans) out.append(file.mid(s.offset, s.length));
    return out;
}

template <typename Layout>
Layout walk(const QByteArray& bytes) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return Layout::read(in);
}

JpegLayout walkJpeg(const QByteArray& bytes, int maxScans = 32) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return JpegLayout::read(in, maxScans);
}

bool decodes(const QByteArray& bytes, const char* format) {
    return !QImage::fromData(bytes, format).isNull();
}

// How many scans libjpeg itself reads in `bytes` up to the end of the
// picture, or -1 when it refuses them.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
[[noreturn]] void jumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}
int decoderScans(const QByteArray& bytes) {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&cinfo);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return -1;
    }
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()), (unsigned long)bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    // Scan by scan, as a viewer showing a progressive picture as it comes.
    cinfo.buffered_image = TRUE;
    jpeg_start_decompress(&cinfo);
    while (jpeg_consume_input(&cinfo) != JPEG_REACHED_EOI) {
    }
    const int scans = cinfo.input_scan_number;
    jpeg_destroy_decompress(&cinfo);
    return scans;
}

// `jpeg` with `tail` after its last scan's data, before the end of the picture.
QByteArray afterLastScan(const QByteArray& jpeg, const QByteArray& tail) {
    const qsizetype end = jpegTail(jpeg).end;
    return end < 0 ? QByteArray() : jpeg.left(end) + tail + jpeg.mid(end);
}

}  // namespace

// Between segments, and where a scan's data ends, a marker libjpeg refuses
// makes the walk refuse the file. Inside a scan's data, where a restart
// interval is set, libjpeg passes over such a marker to the next one it
// knows, and decodes the scans found there: the walk counts them. The
// decoder's answer is checked beside the walk's.
TEST(PictureWalks, JpegMarkersAreReadAsTheDecoderReadsThem) {
    const QByteArray baseline = plainJpeg(QSize(16, 16), false, false);
    const QByteArray progressive = plainJpeg(QSize(64, 64), false, true);
    const QByteArray restarts = plainJpeg(QSize(64, 64), false, true, false, 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
        int scans;  // when valid
        bool decodes;
    };
    const Case cases[] = {
        {"baseline", baseline, true, 1, true},
        {"progressive", progressive, true, 6, true},
        {"progressive, restart markers", restarts, true, 6, true},
        {"a comment and application segments", withSegments(baseline, jpegSegment(0xfe, "note") +
                                                                          jpegSegment(0xe3, "app3") +
                                                                          jpegSegment(0xef, "app15")),
         true, 1, true},
        {"TEM between segments", withSegments(baseline, QByteArray("\xff\x01", 2)), true, 1, true},
        {"0x02 between segments", withSegments(baseline, jpegSegment(0x02, "xx")), false, 0, false},
        {"0xBF between segments", withSegments(baseline, jpegSegment(0xbf, "xx")), false, 0, false},
        {"0xC8 between segments", withSegments(baseline, jpegSegment(0xc8, "xx")), false, 0, false},
        {"0xF0 between segments", withSegments(baseline, jpegSegment(0xf0, "xx")), false, 0, false},
        {"0xFD between segments", withSegments(baseline, jpegSegment(0xfd, "xx")), false, 0, false},
        {"0xDE between segments", withSegments(baseline, jpegSegment(0xde, "xx")), false, 0, false},
        // Three scans behind 0xFF 0x02, after an empty scan: with no restart
        // interval the marker ends the empty scan's data and is refused;
        // with one, the decoder reaches the hidden scans, and so does the walk.
        {"hidden scans, no restart interval", withHiddenScans(progressive, 3), false, 0, false},
        {"hidden scans, restart interval", withHiddenScans(restarts, 3), true, 6 + 1 + 3, true},
        {"40 hidden scans, restart interval", withHiddenScans(restarts, 40), false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const JpegLayout layout = walkJpeg(c.bytes);
        EXPECT_EQ(layout.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(layout.scans, c.scans);
        }
        EXPECT_EQ(decodes(c.bytes, "JPEG"), c.decodes);
    }
    // The 40 hidden scans are counted past the bound, as the decoder would pass over them.
    EXPECT_GT(walkJpeg(withHiddenScans(restarts, 40), 1000).scans, 32);
}

// The decoder is handed the file without its comments and the application
// segments it does not use (EXIF, XMP, colour profiles, Photoshop's), and
// without anything after the end of the picture; JFIF and Adobe's segment
// stay. The orientation is read from the first EXIF segment.
TEST(PictureWalks, JpegKeepsWhatThePixelsNeedAndReadsTheOrientation) {
    const QByteArray baseline = plainJpeg(QSize(16, 16), true, false);
    const QByteArray adobe = jpegSegment(0xee, QByteArray("Adobe\0\x64\0\0\0\0\x01", 12));
    const QByteArray littleEndian8 = QByteArray("Exif\0\0II\x2a\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x08\0\0\0\0\0\0\0", 32);
    QByteArray long6 = exifOrientation(6);
    long6[6 + 10 + 3] = 4;  // the tag as a LONG, not the SHORT it is
    struct Case {
        const char* name;
        QByteArray segments;
        QByteArray kept;  // the segments that stay
        int orientation;
    };
    const Case cases[] = {
        {"none", QByteArray(), QByteArray(), 1},
        {"comments", jpegSegment(0xfe, QByteArray(60000, 'c')) + jpegSegment(0xfe, "two"), QByteArray(), 1},
        {"EXIF, orientation 6", jpegSegment(0xe1, exifOrientation(6)), QByteArray(), 6},
        {"EXIF little-endian, orientation 8", jpegSegment(0xe1, littleEndian8), QByteArray(), 8},
        {"XMP, then EXIF", jpegSegment(0xe1, "http://ns.adobe.com/xap/1.0/\0<x/>") + jpegSegment(0xe1, exifOrientation(3)),
         QByteArray(), 3},
        {"two EXIF segments: the first counts", jpegSegment(0xe1, exifOrientation(5)) + jpegSegment(0xe1, exifOrientation(7)),
         QByteArray(), 5},
        {"orientation 9", jpegSegment(0xe1, exifOrientation(9)), QByteArray(), 1},
        {"orientation as a LONG", jpegSegment(0xe1, long6), QByteArray(), 1},
        {"truncated EXIF", jpegSegment(0xe1, exifOrientation(6).left(14)), QByteArray(), 1},
        {"colour profile, Photoshop, APP15", jpegSegment(0xe2, "ICC_PROFILE") + jpegSegment(0xed, "Photoshop 3.0") +
                                                 jpegSegment(0xef, "x"),
         QByteArray(), 1},
        {"Adobe's segment stays", jpegSegment(0xfe, "a") + adobe + jpegSegment(0xfe, "b"), adobe, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A motion photo's video, say, after the end of the picture.
        const QByteArray file = withSegments(baseline, c.segments) + QByteArray(5000, 'v');
        const JpegLayout layout = walkJpeg(file);
        ASSERT_TRUE(layout.valid);
        EXPECT_EQ(layout.orientation, c.orientation);
        const QByteArray kept = keptBytes(file, layout.kept);
        EXPECT_EQ(kept, withSegments(baseline, c.kept));
        EXPECT_TRUE(decodes(kept, "JPEG"));
    }
}

// The walk counts the bytes of every scan's data, what the decoder's
// Huffman or arithmetic decoding works through: a sequential picture's are
// the file's from its scan header to its end, a noisy picture has more of
// them than a flat one, and segments beside the scans add none. It tells
// an arithmetic-coded frame.
TEST(PictureWalks, JpegCountsItsScansDataAndTellsArithmeticCoding) {
    QImage noise(256, 256, QImage::Format_RGB32);
    quint32 seed = 256;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    const QByteArray flat = plainJpeg(QSize(256, 256), true, false);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool arithmetic;
    };
    const Case cases[] = {
        {"flat, baseline", flat, false},
        {"flat, progressive", plainJpeg(QSize(256, 256), true, true), false},
        {"noise, baseline", jpegOf(noise), false},
        {"noise, progressive", jpegOf(noise, true), false},
        {"arithmetic", uncounted_pictures::claimingArithmeticJpeg(QSize(64, 64), false), true},
        {"arithmetic, progressive", uncounted_pictures::claimingArithmeticJpeg(QSize(64, 64), true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JpegLayout layout = walkJpeg(c.bytes);
        ASSERT_TRUE(layout.valid);
        EXPECT_EQ(layout.arithmetic, c.arithmetic);
        EXPECT_GT(layout.scanBytes, 0);
        EXPECT_LT(layout.scanBytes, c.bytes.size());
    }
    const qsizetype scan = flat.indexOf("\xff\xda");
    ASSERT_GT(scan, 0);
    const qsizetype data =
        scan + 2 + ((qsizetype(quint8(flat.at(scan + 2))) << 8) | quint8(flat.at(scan + 3)));
    EXPECT_EQ(walkJpeg(flat).scanBytes, flat.size() - data);
    EXPECT_EQ(walkJpeg(withSegments(flat, jpegSegment(0xfe, QByteArray(5000, 'c')))).scanBytes,
              walkJpeg(flat).scanBytes);
    EXPECT_GT(walkJpeg(jpegOf(noise)).scanBytes, 10 * walkJpeg(flat).scanBytes);
}

// The number of segments is bounded; comment segments count.
TEST(PictureWalks, JpegSegmentsAreBounded) {
    const QByteArray baseline = plainJpeg(QSize(16, 16), false, false);
    const int own = walkJpeg(baseline).segments;
    ASSERT_GT(own, 3);
    QByteArray comments;
    for (int i = own; i < JpegLayout::kMaxSegments; ++i) comments.append(jpegSegment(0xfe, QByteArray()));
    EXPECT_TRUE(walkJpeg(withSegments(baseline, comments)).valid);
    comments.append(jpegSegment(0xfe, QByteArray()));
    EXPECT_FALSE(walkJpeg(withSegments(baseline, comments)).valid);
}

// A PNG's chunks: the decoder is handed the header, palette, transparency,
// pixels and end only; a critical chunk libpng does not know, a malformed
// header or chunk, a missing end, and too many chunks or bytes besides the
// pixels refuse the file.
TEST(PictureWalks, PngChunksAreWalkedAndOnlyThePixelsKept) {
    const QByteArray rgb = blankPng(QSize(8, 8), 8, 2);
    const QByteArray palette = blankPng(QSize(8, 8), 8, 3);
    const QByteArray trns = pngChunk("tRNS", QByteArray(1, '\0'));
    const qsizetype afterPalette = 8 + 25 + 12 + 3 * 256;  // the signature, the header, the palette
    const QByteArray text = pngChunk("tEXt", QByteArray("Title\0bill", 10)) + zTxtChunk(100000) +
                            pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0<x/>", 23)) +
                            pngChunk("iCCP", QByteArray("icc\0\0", 5)) + pngChunk("gAMA", QByteArray(4, '\1')) +
                            pngChunk("eXIf", exifOrientation(6).mid(6));
    QByteArray depth3 = rgb;
    depth3[8 + 8 + 8] = 3;
    QByteArray digit = withPngChunks(rgb, pngChunk("tE5t", "x"), QByteArray());
    QByteArray huge = withPngChunks(rgb, pngChunk("tEXt", "x"), QByteArray());
    huge[33] = char(0x80);  // the chunk's length now 2^31 and more
    const qint64 otherOwn = 13;  // the header's
    QByteArray manyChunks;
    for (int i = 3; i < PngLayout::kMaxChunks; ++i) manyChunks.append(pngChunk("teSt", QByteArray()));
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
        QByteArray kept;  // when valid
        bool decodes;
    };
    const Case cases[] = {
        {"plain", rgb, true, rgb, true},
        {"text, profile, gamma, EXIF before and after the pixels", withPngChunks(rgb, text, text), true, rgb, true},
        {"palette and transparency stay", palette.left(afterPalette) + trns + text + palette.mid(afterPalette),
         true, palette.left(afterPalette) + trns + palette.mid(afterPalette), true},
        {"unknown critical chunk", withPngChunks(rgb, pngChunk("ABCD", "x"), QByteArray()), false, {}, false},
        {"a chunk name with a digit", digit, false, {}, false},
        {"a chunk of 2 GiB", huge, false, {}, false},
        {"no pixels", rgb.left(33) + pngChunk("IEND", QByteArray()), false, {}, false},
        {"no end", rgb.left(rgb.size() - 12), false, {}, false},
        {"depth 3", depth3, false, {}, false},
        {"not a header first", QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("tEXt", "x") + rgb.mid(8), false, {},
         false},
        {"the most bytes besides the pixels",
         withPngChunks(rgb, pngChunk("tEXt", QByteArray(PngLayout::kMaxOtherBytes - otherOwn, 'a')), QByteArray()), true,
         rgb, true},
        {"a byte more",
         withPngChunks(rgb, pngChunk("tEXt", QByteArray(PngLayout::kMaxOtherBytes - otherOwn + 1, 'a')), QByteArray()),
         false, {}, true},
        {"the most chunks", withPngChunks(rgb, manyChunks, QByteArray()), true, rgb, true},
        {"a chunk more", withPngChunks(rgb, manyChunks + pngChunk("teSt", QByteArray()), QByteArray()), false, {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PngLayout layout = walk<PngLayout>(c.bytes);
        EXPECT_EQ(layout.valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(keptBytes(c.bytes, layout.kept), c.kept);
        }
        EXPECT_EQ(decodes(c.bytes, "PNG"), c.decodes);
    }
}

// How many bytes a PNG's rows inflate to: a filter byte and the packed
// samples of every row, of every pass when interlaced.
TEST(PictureWalks, PngInflatedBytesFollowDepthChannelsAndInterlace) {
    struct Case {
        QSize size;
        int depth, colourType;
        bool interlaced;
        qint64 bytes;
    };
    const Case cases[] = {
        {QSize(8, 8), 8, 2, false, 8 * (1 + 24)},
        {QSize(5, 3), 16, 0, false, 3 * (1 + 10)},
        {QSize(9, 2), 1, 0, false, 2 * (1 + 2)},
        {QSize(4, 4), 16, 6, false, 4 * (1 + 32)},
        {QSize(6, 1), 4, 3, false, 1 + 3},
        {QSize(7, 7), 8, 4, false, 7 * (1 + 14)},
        // Passes of 1x1, 1x1, 2x1, 2x2, 4x2, 4x4, 8x4 rows of one byte a pixel.
        {QSize(8, 8), 8, 0, true, 2 + 2 + 3 + 2 * 3 + 2 * 5 + 4 * 5 + 4 * 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " depth " << c.depth
                                        << " type " << c.colourType << (c.interlaced ? " interlaced" : ""));
        const PngLayout layout = walk<PngLayout>(blankPng(c.size, c.depth, c.colourType, 0, c.interlaced));
        ASSERT_TRUE(layout.valid);
        EXPECT_EQ(layout.inflatedBytes(), c.bytes);
    }
}

// A BMP's headers: the depths and compressions Qt's reader takes, and no
// other; rows stored top row first (a negative height) where the format has
// them, uncompressed or in bit fields of a Windows header.
TEST(PictureWalks, BmpHeadersAreBounded) {
    const auto patched = [](QByteArray bytes, int at, QByteArray with) {
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    const QByteArray grey8 = bmpFile(QSize(4, 2), 8, 0, QByteArray(8, '\0'));
    QByteArray os2 = QByteArray("BM", 2) + QByteArray("\0\0\0\0\0\0\0\0\x1a\0\0\0", 12) +
                     QByteArray("\x0c\0\0\0\x04\0\x02\0\x01\0\x18\0", 12) + QByteArray(24, '\0');
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
        QSize size;  // when valid
        int bits;
        bool topDown = false;
    };
    const Case cases[] = {
        {"8 bits", grey8, true, QSize(4, 2), 8},
        {"1 bit", bmpFile(QSize(4, 2), 1, 0, QByteArray(8, '\0')), true, QSize(4, 2), 1},
        {"run-length, 8 bits", bmpFile(QSize(300, 200), 8, 1, QByteArray("\0\1", 2)), true, QSize(300, 200), 8},
        {"bit fields, 16 bits", bmpFile(QSize(4, 2), 16, 3, QByteArray(16, '\0')), true, QSize(4, 2), 16},
        {"bit fields, 32 bits", bmpFile(QSize(4, 2), 32, 3, QByteArray(32, '\0')), true, QSize(4, 2), 32},
        {"24 bits", bmpFile(QSize(4, 2), 24, 0, QByteArray(24, '\0')), true, QSize(4, 2), 24},
        {"stored top row first", patched(grey8, 22, QByteArray("\xfe\xff\xff\xff", 4)), true, QSize(4, 2), 8, true},
        {"24 bits, top row first", bmpFile(QSize(4, -2), 24, 0, QByteArray(24, '\0')), true, QSize(4, 2), 24, true},
        {"bit fields, 16 bits, top row first", bmpFile(QSize(4, -2), 16, 3, QByteArray(16, '\0')), true, QSize(4, 2),
         16, true},
        {"bit fields, 32 bits, top row first", bmpFile(QSize(4, -2), 32, 3, QByteArray(32, '\0')), true, QSize(4, 2),
         32, true},
        {"one row, top first", bmpFile(QSize(4, -1), 32, 0, QByteArray(16, '\0')), true, QSize(4, 1), 32, true},
        {"OS/2 header", os2, true, QSize(4, 2), 24},
        // Run-length coded rows go bottom row first; Qt would decode such a
        // file as if its runs were stored top first.
        {"run-length, 8 bits, top row first", bmpFile(QSize(4, -2), 8, 1, QByteArray("\0\1", 2)), false, {}, 0},
        {"run-length, 4 bits, top row first", bmpFile(QSize(4, -2), 4, 2, QByteArray("\0\1", 2)), false, {}, 0},
        {"a height of -2^31", patched(grey8, 22, QByteArray("\0\0\0\x80", 4)), false, {}, 0},
        // OS/2's sides are unsigned; Qt reads 32768 rows or more as a
        // negative height, and a width of as many as a negative width.
        {"OS/2, 65535 rows", patched(os2, 20, QByteArray("\xff\xff", 2)), false, {}, 0},
        {"OS/2, 32768 rows", patched(os2, 20, QByteArray("\0\x80", 2)), false, {}, 0},
        {"OS/2, 32768 columns", patched(os2, 18, QByteArray("\0\x80", 2)), false, {}, 0},
        {"short", grey8.left(30), false, {}, 0},
        {"header of 20 bytes", patched(grey8, 14, QByteArray("\x14\0\0\0", 4)), false, {}, 0},
        {"two planes", patched(grey8, 26, QByteArray("\x02\0", 2)), false, {}, 0},
        {"7 bits", patched(grey8, 28, QByteArray("\x07\0", 2)), false, {}, 0},
        {"JPEG inside", patched(grey8, 30, QByteArray("\x04\0\0\0", 4)), false, {}, 0},
        {"run-length at 24 bits", bmpFile(QSize(4, 2), 24, 1, QByteArray(24, '\0')), false, {}, 0},
        {"1000 colours", patched(grey8, 46, QByteArray("\xe8\x03\0\0", 4)), false, {}, 0},
        {"no width", patched(grey8, 18, QByteArray(4, '\0')), false, {}, 0},
        {"no height", patched(grey8, 22, QByteArray(4, '\0')), false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BmpLayout layout = walk<BmpLayout>(c.bytes);
        EXPECT_EQ(layout.valid, c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(QSize(layout.width, layout.height), c.size);
        EXPECT_EQ(layout.bitCount, c.bits);
        EXPECT_EQ(layout.topDown, c.topDown);
        EXPECT_TRUE(decodes(c.bytes, "BMP"));
    }
}

// A dropped comment or application segment goes with the 0xFF fill bytes
// before its marker: left behind, one would join what follows the segment (a
// scan header without its own 0xFF, say) into a marker the walk never saw.
// The kept bytes, walked again, come to the same work, and libjpeg reads the
// scans the walk counted in both the file and the kept bytes.
TEST(PictureWalks, DroppedSegmentsTakeTheirFillBytesWithThem) {
    const QByteArray progressive = plainJpeg(QSize(64, 64), false, true);
    const QByteArray restarts = plainJpeg(QSize(64, 64), false, true, false, 1);
    // The last scan's header without its 0xFF: other bytes to a walk
    // looking for a marker, a scan to a decoder that finds 0xFF before it.
    const QByteArray bare = jpegTail(progressive).lastScanHeader.mid(1);
    ASSERT_FALSE(bare.isEmpty());
    ASSERT_FALSE(bare.contains('\xff'));
    const QByteArray app1 = QByteArray("\xff\xe1\x00\x02", 4);
    const auto times = [](const QByteArray& bytes, int count) { return bytes.repeated(count); };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool valid;
        int scans;  // when valid
    };
    const Case cases[] = {
        {"plain", progressive, true, 6},
        {"a fill byte, an empty APP1, a bare scan header, three times",
         afterLastScan(progressive, times("\xff" + app1 + bare, 3)), true, 6},
        {"five fill bytes", afterLastScan(progressive, times(QByteArray(5, '\xff') + app1 + bare, 3)), true, 6},
        {"a comment", afterLastScan(progressive, "\xff" + jpegSegment(0xfe, "ab") + bare), true, 6},
        {"other bytes before the fill", afterLastScan(progressive, "\x11\x22\xff" + app1 + bare), true, 6},
        {"restart interval", afterLastScan(restarts, times("\xff" + app1 + bare, 3)), true, 6},
        {"right after the start", withSegments(progressive, "\xff" + app1 + bare), true, 6},
        {"a kept segment ending in 0xFF before it",
         withSegments(progressive, jpegSegment(0xe0, QByteArray("xy\xff", 3)) + "\xff" + app1 + bare), true, 6},
        {"a refused marker behind it", afterLastScan(progressive, "\xff" + app1 + "\xff\x02\x00\x02"), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const JpegLayout layout = walkJpeg(c.bytes);
        EXPECT_EQ(layout.valid, c.valid);
        if (!c.valid) {
            EXPECT_EQ(decoderScans(c.bytes), -1);
            continue;
        }
        EXPECT_EQ(layout.scans, c.scans);
        EXPECT_EQ(decoderScans(c.bytes), c.scans);
        const QByteArray kept = keptBytes(c.bytes, layout.kept);
        const JpegLayout again = walkJpeg(kept);
        EXPECT_TRUE(again.valid);
        EXPECT_EQ(again.scans, layout.scans);
        EXPECT_EQ(again.blocks, layout.blocks);
        EXPECT_EQ(again.scanBlocks, layout.scanBlocks);
        EXPECT_EQ(decoderScans(kept), c.scans);
    }
}

// A PNG's header at the extremes of each side, in every colour type and
// depth, interlaced or not: a side over the largest libpng decodes is
// refused, and nothing counted from a header overflows.
TEST(PictureWalks, PngHeadersAtTheExtremes) {
    // The header (any size), an empty IDAT and IEND; CRCs zero (the walk
    // reads none).
    const auto header = [](quint32 width, quint32 height, int depth, int colourType, bool interlaced) {
        QByteArray ihdr(13, '\0');
        qToBigEndian<quint32>(width, ihdr.data());
        qToBigEndian<quint32>(height, ihdr.data() + 4);
        ihdr[8] = char(depth);
        ihdr[9] = char(colourType);
        ihdr[12] = char(interlaced ? 1 : 0);
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", QByteArray()) +
               pngChunk("IEND", QByteArray());
    };
    const quint32 most = PngLayout::kMaxSide;
    const quint32 sides[] = {0, 1, most, most + 1, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    const struct {
        int colourType, channels;
        QList<int> depths;
    } types[] = {{0, 1, {1, 2, 4, 8, 16}}, {2, 3, {8, 16}}, {3, 1, {1, 2, 4, 8}}, {4, 2, {8, 16}}, {6, 4, {8, 16}}};
    for (const auto& type : types)
        for (const int depth : type.depths)
            for (const bool interlaced : {false, true})
                for (const quint32 width : sides)
                    for (const quint32 height : sides) {
                        SCOPED_TRACE(testing::Message() << width << "x" << height << " type " << type.colourType
                                                        << " depth " << depth << (interlaced ? " interlaced" : ""));
                        const PngLayout layout = walk<PngLayout>(header(width, height, depth, type.colourType, interlaced));
                        const bool fits = width >= 1 && width <= most && height >= 1 && height <= most;
                        ASSERT_EQ(layout.valid, fits);
                        if (!fits) continue;
                        // At least every row's packed samples; no more than
                        // a filter byte and a partly filled byte besides on
                        // each row of each of the seven passes.
                        const qint64 samples = (qint64(width) * type.channels * depth + 7) / 8 * height;
                        EXPECT_GE(layout.inflatedBytes(), samples);
                        EXPECT_LE(layout.inflatedBytes(), samples + qint64(height) * 2 * 7);
                    }
    // Whatever a layout holds, the count saturates rather than overflow.
    for (const bool interlaced : {false, true}) {
        PngLayout huge;
        huge.width = huge.height = std::numeric_limits<int>::max();
        huge.bitDepth = 16;
        huge.colourType = 6;
        huge.interlaced = interlaced;
        EXPECT_EQ(huge.inflatedBytes(), std::numeric_limits<qint64>::max());
    }
}

// Qt's decoder takes a side of the largest the walk admits and no more (a
// wide picture of one row: a tall one would take a million rows to show it).
TEST(PictureWalks, PngLargestSideIsTheDecoders) {
    const int most = int(PngLayout::kMaxSide);
    EXPECT_TRUE(walk<PngLayout>(blankPng(QSize(most, 1), 1, 0)).valid);
    EXPECT_TRUE(decodes(blankPng(QSize(most, 1), 1, 0), "PNG"));
    EXPECT_FALSE(walk<PngLayout>(blankPng(QSize(most + 1, 1), 1, 0)).valid);
    EXPECT_FALSE(decodes(blankPng(QSize(most + 1, 1), 1, 0), "PNG"));
}

// Spans read through a block read ahead give the bytes they give without
// one, however the reads fall: a byte or a row at a time, across the
// spans' joins and the blocks' edges, after a seek back or forward, in
// reads larger than a block; and the file is read a block at a time.
TEST(PictureWalks, SpansReadAheadGiveTheSameBytes) {
    QByteArray file(100000, '\0');
    for (qsizetype i = 0; i < file.size(); ++i) file[i] = char((i * 7919) >> 3);
    const QList<FileSpan> spans{{10, 30000}, {40000, 5}, {50000, 49990}};
    const QByteArray whole = keptBytes(file, spans);
    struct Step {
        qint64 seek;  // -1: read on from where the last read ended
        qint64 bytes;
    };
    struct Case {
        const char* name;
        QList<Step> steps;
    };
    const Case cases[] = {
        {"a byte at a time", QList<Step>(2000, Step{-1, 1})},
        {"rows of 3 across the joins", QList<Step>(1000, Step{-1, 3}) + QList<Step>{{29990, 40}}},
        {"seeks back and on", {{5, 10}, {29995, 20}, {3, 4}, {60000, 100}, {59990, 30}, {79000, 8}}},
        {"larger than a block", {{0, 1}, {-1, 5000}, {-1, 70000}, {-1, 2}}},
        {"to the end and past it", {{whole.size() - 5, 100}, {-1, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer(&file);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        FileSpanDevice ahead(buffer, spans);
        ahead.setReadAhead(1024);
        ASSERT_TRUE(ahead.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        qint64 at = 0;
        for (const Step& step : c.steps) {
            if (step.seek >= 0) {
                ASSERT_TRUE(ahead.seek(step.seek));
                at = step.seek;
            }
            const QByteArray got = ahead.read(step.bytes);
            ASSERT_EQ(got, whole.mid(at, step.bytes));
            at += got.size();
        }
    }
    // A row at a time reads the file a block at a time.
    struct Counting : QBuffer {
        using QBuffer::QBuffer;
        int reads = 0;
        qint64 readData(char* data, qint64 maxSize) override {
            ++reads;
            return QBuffer::readData(data, maxSize);
        }
    };
    Counting counted(&file);
    ASSERT_TRUE(counted.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    FileSpanDevice rows(counted, {{0, 64 * 1024}});
    rows.setReadAhead(16 * 1024);
    ASSERT_TRUE(rows.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    for (int i = 0; i < 16 * 1024; ++i) ASSERT_EQ(rows.read(4), file.mid(4 * i, 4));
    EXPECT_LE(counted.reads, 4 + 1);
}

// Every byte a decoder may work through is counted, whatever it draws: a
// PNG's compressed stream (its IDAT chunks' data, however little it inflates
// to; no other chunk's), and a BMP's bytes past its headers (a run-length
// coded one's escapes may draw nothing). Qt decodes each of these files.
TEST(PictureWalks, EveryByteADecoderWorksThroughIsCounted) {
    using namespace costly_pictures;
    for (const EmptyBlocks kind : {EmptyBlocks::Stored, EmptyBlocks::Fixed, EmptyBlocks::Dynamic}) {
        SCOPED_TRACE(int(kind));
        for (const qint64 empty : {qint64(0), qint64(100000), qint64(3) << 20}) {
            SCOPED_TRACE(empty);
            const QByteArray png = pngAfterEmptyBlocks(QSize(16, 16), kind, empty);
            const QByteArray withText = withPngChunks(png, zTxtChunk(1000), pngChunk("tEXt", "after"));
            // The IDAT chunks' data: the file less its signature, its header,
            // its end and each IDAT chunk's own 12 bytes.
            const qint64 chunks = (png.size() - 8 - 25 - 12 + (1 << 20) + 11) / ((1 << 20) + 12);
            const qint64 stream = png.size() - 8 - 25 - 12 - 12 * chunks;
            EXPECT_GE(stream, empty - 300);
            for (const QByteArray& bytes : {png, withText}) {
                const PngLayout layout = walk<PngLayout>(bytes);
                ASSERT_TRUE(layout.valid);
                EXPECT_EQ(layout.streamBytes, stream);
            }
            EXPECT_TRUE(decodes(png, "PNG"));
        }
    }
    for (const int bits : {8, 4}) {
        for (const EmptyEscapes kind : {EmptyEscapes::Absolute, EmptyEscapes::ZeroMove, EmptyEscapes::Run}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, escapes " << int(kind));
            const QByteArray bmp = rleBmpAfterEmptyEscapes(bits, kind, 100000);
            const BmpLayout layout = walk<BmpLayout>(bmp);
            ASSERT_TRUE(layout.valid);
            EXPECT_EQ(layout.dataBytes, bmp.size() - 14 - 40);
            EXPECT_GE(layout.dataBytes, 100000);
            const QImage picture = QImage::fromData(bmp, "BMP");
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(qGray(picture.pixel(5, 15)), 255);  // the bottom row, drawn
            EXPECT_EQ(qGray(picture.pixel(5, 0)), 0);
        }
    }
    const QByteArray grey8 = bmpFile(QSize(4, 2), 8, 0, QByteArray(8, '\0'));
    EXPECT_EQ(walk<BmpLayout>(grey8).dataBytes, 256 * 4 + 8);
}
