// The picture walks on any bytes: JPEG (with its EXIF orientation), PNG and
// BMP, each walk on every input (each looks at its own first bytes). What the
// reader relies on:
//  - the byte ranges a walk keeps for the decoder lie inside the file, in
//    order, none overlapping;
//  - a walk that admits a file admits the kept bytes alone, with the same
//    size and the same work counted (scans and blocks; the bytes the rows
//    inflate to), so nothing the decoder is handed was left uncounted; the
//    kept bytes hold no EXIF orientation (the picture is turned once);
//  - the orientation is one of EXIF's eight;
//  - the decoders agree with the walk on the kept bytes: libjpeg finds the
//    frame's size and no more scans than the walk counted; Qt reports a PNG
//    or BMP of the size the walk read (a BMP stored top row first with its
//    height negative) and decodes a small BMP at that size;
//  - the whole walk (PictureFile::walk, with the reader's own bounds)
//    refuses every file `read` would refuse for a bound: a PNG or BMP that
//    Qt reports at a size and in a format whose decode passes the budget is
//    refused by the walk already, before any reading process starts; and a
//    file the walk refuses is given the base processor limit.
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <jpeglib.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <csetjmp>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/BmpLayout.h"
#include "platform/core/FileSpanDevice.h"
#include "platform/core/JpegLayout.h"
#include "platform/core/PictureFile.h"
#include "platform/core/PngLayout.h"
#include "platform/core/ReaderLimits.h"

namespace {

// The reader's own bound on scans.
constexpr int kMaxScans = 32;

// The spans lie inside `size` bytes, each after the one before it.
void requireInside(const QList<FileSpan>& spans, qint64 size) {
    qint64 end = 0;
    for (const FileSpan& s : spans) {
        FUZZ_REQUIRE(s.length > 0);
        FUZZ_REQUIRE(s.offset >= end);
        FUZZ_REQUIRE(s.offset <= size && s.length <= size - s.offset);
        end = s.offset + s.length;
    }
}

QByteArray keptBytes(const QByteArray& file, const QList<FileSpan>& spans) {
    QByteArray out;
    for (const FileSpan& s : spans) out.append(file.constData() + s.offset, qsizetype(s.length));
    return out;
}

struct Input {
    explicit Input(const QByteArray& bytes) {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
    }
    QBuffer buffer;
};

JpegLayout walkJpeg(const QByteArray& bytes) {
    Input in(bytes);
    return JpegLayout::read(in.buffer, kMaxScans);
}

template <typename Layout>
Layout walk(const QByteArray& bytes) {
    Input in(bytes);
    return Layout::read(in.buffer);
}

// libjpeg on `bytes`, scan by scan as a viewer showing a progressive picture
// as it comes: the frame's size and the scans it reads up to the end of the
// picture, its first error, or one past `most`.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};
[[noreturn]] void jumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}
struct Decoded {
    bool header = false;
    int width = 0, height = 0;
    int scans = 0;
};
Decoded decodeJpeg(const QByteArray& bytes, int most) {
    // volatile: read after a longjmp out of libjpeg.
    volatile Decoded out_;
    jpeg_decompress_struct cinfo{};
    JpegErrors errors{};
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpOut;
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&cinfo);
    if (setjmp(errors.jump) == 0) {
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&cinfo, TRUE);
        out_.header = true;
        out_.width = int(cinfo.image_width);
        out_.height = int(cinfo.image_height);
        cinfo.buffered_image = TRUE;
        jpeg_start_decompress(&cinfo);
        while (cinfo.input_scan_number <= most && jpeg_consume_input(&cinfo) != JPEG_REACHED_EOI) {
        }
    }
    Decoded out;
    out.header = out_.header;
    out.width = out_.width;
    out.height = out_.height;
    out.scans = cinfo.input_scan_number;
    jpeg_destroy_decompress(&cinfo);
    return out;
}

void checkJpeg(const QByteArray& bytes) {
    const JpegLayout layout = walkJpeg(bytes);
    FUZZ_REQUIRE(layout.orientation >= 1 && layout.orientation <= 8);
    requireInside(layout.kept, bytes.size());
    if (!layout.valid) return;
    FUZZ_REQUIRE(layout.scans >= 1 && layout.scans <= kMaxScans);
    const QByteArray kept = keptBytes(bytes, layout.kept);
    const JpegLayout again = walkJpeg(kept);
    FUZZ_REQUIRE(again.valid);
    FUZZ_REQUIRE(again.width == layout.width && again.height == layout.height);
    FUZZ_REQUIRE(again.scans == layout.scans);
    FUZZ_REQUIRE(again.blocks == layout.blocks);
    FUZZ_REQUIRE(again.scanBlocks == layout.scanBlocks);
    FUZZ_REQUIRE(again.wholeImageBuffer == layout.wholeImageBuffer);
    FUZZ_REQUIRE(again.orientation == 1);
    // libjpeg holds every coefficient of a picture in several scans: only
    // small ones are decoded here (512 x 512 grey, 128 x 128 blocks).
    if (layout.blocks > 128 * 128 || layout.scanBlocks > 32 * 128 * 128) return;
    const Decoded decoded = decodeJpeg(kept, layout.scans);
    if (decoded.header) FUZZ_REQUIRE(decoded.width == layout.width && decoded.height == layout.height);
    FUZZ_REQUIRE(decoded.scans <= layout.scans);
}

void checkPng(const QByteArray& bytes) {
    const PngLayout layout = walk<PngLayout>(bytes);
    requireInside(layout.kept, bytes.size());
    if (!layout.valid) return;
    const QByteArray kept = keptBytes(bytes, layout.kept);
    const PngLayout again = walk<PngLayout>(kept);
    FUZZ_REQUIRE(again.valid);
    FUZZ_REQUIRE(again.width == layout.width && again.height == layout.height);
    FUZZ_REQUIRE(again.bitDepth == layout.bitDepth && again.colourType == layout.colourType);
    FUZZ_REQUIRE(again.interlaced == layout.interlaced);
    FUZZ_REQUIRE(again.inflatedBytes() == layout.inflatedBytes());
    // Qt reads the header only (libpng stops at the first IDAT).
    Input in(kept);
    QImageReader reader(&in.buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isValid()) FUZZ_REQUIRE(size == QSize(layout.width, layout.height));
}

void checkBmp(const QByteArray& bytes) {
    const BmpLayout layout = walk<BmpLayout>(bytes);
    if (!layout.valid) return;
    FUZZ_REQUIRE(layout.width >= 1 && layout.height >= 1);
    FUZZ_REQUIRE(!layout.topDown || layout.compression == 0 || layout.compression == 3);
    // The decoder is handed the whole file.
    {
        Input in(bytes);
        QImageReader reader(&in.buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        const QSize size = reader.size();
        if (size != QSize()) FUZZ_REQUIRE(size == QSize(layout.width, layout.topDown ? -layout.height : layout.height));
    }
    if (qint64(layout.width) * layout.height > 64 * 64) return;
    Input in(bytes);
    QImageReader reader(&in.buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) FUZZ_REQUIRE(picture.size() == QSize(layout.width, layout.height));
}

void checkPictureWalk(const QByteArray& bytes) {
    const PictureBounds bounds = ReaderLimits::pictureBounds();
    Input in(bytes);
    const PictureWalk walked = PictureFile::walk(in.buffer, bounds);
    // A kind not read is told as such, and never as a format read.
    FUZZ_REQUIRE(walked.otherKind.isEmpty() || (!walked.valid && walked.format.isEmpty() && !walked.tooLarge));
    if (!walked.valid) {
        FUZZ_REQUIRE(ReaderLimits::cpuMs(walked) == ReaderLimits::cpuMs());
        return;
    }
    FUZZ_REQUIRE(!walked.tooLarge);
    FUZZ_REQUIRE(ReaderLimits::cpuMs(walked) <= ReaderLimits::maxCpuMs());
    if (walked.format == "jpeg") return;
    // The decode as the walk counts it (as `read` counts it too)...
    FUZZ_REQUIRE(walked.decodeBytes(bounds.maxSide, bounds.secondLookPixels) <= bounds.maxDecodeBytes);
    // ...and as Qt reports the picture: what `read` asks Qt before it
    // decodes, on the bytes it hands Qt.
    FileSpanDevice kept(in.buffer, walked.kept);
    FUZZ_REQUIRE(kept.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QImageReader reader(&kept, walked.format);
    reader.setAutoDetectImageFormat(false);
    QSize size = reader.size();
    if (walked.format == "bmp") size.setHeight(qAbs(size.height()));
    const QImage::Format format = reader.imageFormat();
    if (!size.isValid() || size.isEmpty() || format == QImage::Format_Invalid) return;
    FUZZ_REQUIRE(PictureFile::decodeAdmitted(walked, size, format, bounds));
}

}  // namespace

// libpng's and Qt's warnings on broken files say nothing a run needs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkJpeg(bytes);
    checkPng(bytes);
    checkBmp(bytes);
    checkPictureWalk(bytes);
    return 0;
}
