// The reader's second look on any picture file: the walk (with bounds small
// enough for a quick run), the first look's read holding a PNG or BMP whole,
// then every pixel through the lines: a JPEG decoded again by libjpeg in
// grey, a row at a time, whatever it is (progressive, arithmetic coded,
// truncated, damaged, turned by any EXIF orientation). What the reader
// relies on:
//  - libjpeg's errors end its decode where it jumps out, past no C++
//    object (the sanitizers see no leak and no use of a dead object);
//  - the lines down held never pass their bound;
//  - every text found is answered once, and a bill's code found ends the
//    reading (no text after it).
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <algorithm>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/BillCode.h"
#include "platform/core/PictureFile.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/SecondLook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    PictureBounds bounds = ReaderLimits::pictureBounds();
    // Pictures of up to about two megapixels; the first look's picture at
    // most 64 a side, so that a PNG or BMP is held whole for the second.
    bounds.maxFileBytes = bounds.maxBmpFileBytes = 4 << 20;
    bounds.maxJpegBlockPasses = 1 << 16;
    bounds.maxJpegCoefficientBytes = 8 << 20;
    bounds.maxDecodeBytes = 24 << 20;
    bounds.maxPngWork = 4 << 20;
    bounds.maxSide = 64;
    // Few pixels of lines down held: wide lines on most pictures.
    bounds.secondLookPixels = 1 << 16;
    const PictureWalk walk = PictureFile::walk(file, bounds);
    if (!walk.valid) return 0;
    QImage full;
    if (walk.format != "jpeg") {
        if (PictureFile::read(file, walk, bounds, nullptr, &full).isNull() || full.isNull()) return 0;
    }
    const QSize stored = walk.format == "jpeg" ? QSize(walk.jpeg.width, walk.jpeg.height) : full.size();
    const ReaderLimits::SecondLookLines lines = ReaderLimits::secondLookLines(stored, bounds.secondLookPixels);
    FUZZ_REQUIRE(lines.rows >= 2 && lines.columns >= lines.rows);
    const qint64 down = (qint64(stored.width()) + lines.columns - 1) / lines.columns;
    FUZZ_REQUIRE(down * stored.height() <= std::max<qint64>(bounds.secondLookPixels, stored.height()));
    const QStringList texts = second_look::scanWhole(file, walk, full, bounds, {});
    QStringList once = texts;
    FUZZ_REQUIRE(once.removeDuplicates() == 0);
    for (qsizetype i = 0; i + 1 < texts.size(); ++i) FUZZ_REQUIRE(!BillCode::isValidBarcode(texts[i]));
    return 0;
}
