#include "platform/core/ReaderLimits.h"

#include <algorithm>
#include <limits>

namespace {

// A picture file is scanned first at most this many pixels on its longer
// side. A bill's barcode across a third of a phone photo still has two to
// three pixels per bar at this size, which zbar reads well (better than at
// full size, where a phone's noise inside wide bars breaks it), and the
// picture stays under 3 megapixels (12 MB as Qt holds it) however large the
// photo. A code photographed with the whole bill spans a sixth of the frame
// or less, under a pixel a module here: the second look (kLineSide, below)
// reads it at full size. A baseline JPEG, the phone's format, scales while it decodes, a few rows at
// a time, so a 50-megapixel photo never exists in memory at full size. A JPEG
// in several scans (progressive) cannot: libjpeg keeps every coefficient of
// the whole picture until the last scan, two bytes a sample, so its decode is
// measured from its structure first (kMaxJpegScans, kMaxJpegCoefficientBytes,
// kMaxJpegBlockPasses). A PNG or BMP decodes whole before it is scaled, so
// its decoded size, counted in the bytes a pixel takes as Qt decodes it, is
// bounded (kMaxDecodeBytes), and a PNG's inflating and unfiltering too
// (kMaxPngWork). Every picture so admitted, the largest of each kind, reads
// within 335 MiB of address space with the pool at its most, as measured (a
// progressive JPEG of 7472 x 7472 in colour, at the coefficients' bound,
// whose second look and looks light for dark find nothing: 332 to 334 MiB;
// 327 to 330 MiB a 16-bit BMP of 6374 x 6374 holding noise, 8 threads:
// bench/README.md, "The bill reader's worst shapes against its limits"),
// and within the processor time its walk gives it (cpuMs(walk), below).
constexpr int kMaxScanSide = 2048;

// The largest picture file read, checked before it is read: 64 MiB. Phones
// write JPEG photos of 3 to 15 MB, 20 to 50 MB at 200 megapixels; a larger
// file is no photo, and its reading alone would take seconds. A BMP holds
// its pixels as they are: an A4 page scanned at 600 dpi in 24-bit colour is
// 100 MB (99.6 MiB), so a BMP may be up to 112 MiB.
constexpr qint64 kMaxPictureFileBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxBmpFileBytes = 112LL * 1024 * 1024;

// The most scans a JPEG may have. Encoders write few: libjpeg's own
// progressive script (cjpeg -progressive, jpegtran -progressive, and every
// program built on the library) writes 6 for grey, 10 for colour and 18 for
// CMYK; optimising encoders choose from a few more; a sequential picture
// has one scan per component at most. Every scan makes the decoder pass over
// all the blocks of its components, even a scan without data, so a picture
// of thousands of scans takes a minute or more whatever its size. Scans
// libjpeg would reach past a marker it does not know count as well.
constexpr int kMaxJpegScans = 32;

// The most a JPEG in several scans may make libjpeg hold: a 50-megapixel
// photo in several scans with the usual half-resolution colour holds
// 143 MiB (the bound: 55.8 megapixels; 27.9 with colour at full
// resolution, 83.8 of grey). A picture whose structure asks for more is not decoded: a few
// hundred bytes can claim 44000 x 44000 pixels, gigabytes and minutes of
// work. The same bound keeps the largest picture admitted to about two
// seconds of one core, its scans and its output pass included.
constexpr qint64 kMaxJpegCoefficientBytes = 160LL * 1024 * 1024;

// The most blocks a JPEG's decode may pass over, its scans and the output
// pass together. A sequential picture holds no whole-picture buffer, but its
// decode still passes over every block it claims, scaled or not: a few
// hundred bytes claiming 46000 x 46000 colour pixels are 100 million block
// passes, seconds of work. A 200-megapixel phone photo is under 10 million,
// a 50-megapixel one in several scans (under the budget above) 7.4.
constexpr qint64 kMaxJpegBlockPasses = 32LL * 1024 * 1024;

// The most a PNG or BMP's decode may hold: the picture as Qt decodes it
// (1 byte a pixel for grey or a palette, 2 for 16-bit grey, 4 for colour, 8
// for 16-bit colour, an eighth for one bit and the byte of grey it is made
// into), the 32-bit copy Qt's smooth scaling makes of a narrower one but
// grey (which scales in grey), the scaled picture with its grey copies
// (24 MiB), and the second look's lines (8 MiB). 192 MiB: an A4 page
// scanned at 600 dpi (35 megapixels) in 24-bit colour, decoded to 32 bits,
// 165 MB; in 8-bit grey 61 MB; in black and white, one bit a pixel, 65 MB.
// A few hundred bytes of PNG or
// run-length coded BMP can claim far more.
constexpr qint64 kMaxDecodeBytes = 192LL * 1024 * 1024;

// The most work a PNG's decode may take: the bytes its rows inflate to
// (with each row's filter byte, every pass of an interlaced one) plus its
// pixels. libpng unfilters a row at about 20 ns a byte on one core here (an
// interlaced one of filter 4 is the slowest) and Qt stores each pixel, so a
// picture at this bound decodes in about a second and a half: 72 Mi is an
// A4 page scanned at 600 dpi in 8-bit grey (66.4 Mi), 18 megapixels of
// 8-bit colour, 8 of 16-bit colour with alpha. A phone's screenshot is 2 to
// 4 megapixels.
constexpr qint64 kMaxPngWork = 72LL * 1024 * 1024;

// The second look: where the first look's scan finds no bill's code, the
// whole picture at full size (one no larger than kMaxScanSide: the first
// look's own picture) becomes lines, each
// the mean of a few rows (or columns), and zbar scans every line. A line
// is the mean of one row for every kLineSide pixels of the picture's longer
// side, at least two: a code spanning a twelfth of that side has a module
// of a 3000th of it (a bill's code has about 250 modules), and over that
// many rows a code tilted by 5 degrees moves a quarter of that. A line
// down is the mean of as many columns: a code lying across the picture (a
// portrait photo stored sideways, as a phone stores one, or a mirrored
// one's, or a page scanned turned) is read as the same code standing
// upright would be. The lines down the picture are held until its last row
// is in: at most this many pixels of them, which every picture given a
// second look fits (the most, 17.9 million, a picture of 16383 x 16383:
// 17 MiB of the reading's 768 MiB of address space); a smaller bound
// (the caller's) gets a picture wider lines down.
constexpr int kLineSide = 1024;
constexpr qint64 kSecondLookPixels = 18LL * 1000 * 1000;
// The largest picture that gets a second look: 268 megapixels, past the
// largest phone photo (200). Its pass over every pixel at full size is
// seconds of work for a gigapixel, and a JPEG of that size (a flat one is a
// few MB) holds no phone's photo of a bill: it gets the first look.
constexpr qint64 kMaxSecondLookPixels = qint64(1) << 28;

// The reading process's processor time for a picture whose decode is
// small, its start included: the start (0.05 to 0.2 s here, up to 0.5 s on
// a loaded machine), the scan of a picture of the largest scan side (up to
// 0.7 s on noise, every pixel an edge) and the preview, with room for a
// machine two and a half times slower or busier. What the walks do not
// count gets only this (what a PNG's stream inflates to past its rows; the
// stream's bytes themselves are counted), and ends within 3 s on a quiet
// core with the app's own part. Under the sanitizers the walks run instrumented and a
// test machine of two busy cores stretches everything further: 6 s there.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
constexpr int kCpuMs = 6000;
#else
constexpr int kCpuMs = 2700;
#endif

// A picture's decode gets this many times what it costs at most here, on
// top of kCpuMs: the same room as the rest.
constexpr double kRoom = 2.5;

// What a decode costs, by what its walk counted: the most seen on one core
// of this machine with transparent huge pages off and other work beside it
// (`git show 1ffd2bf:bench/README.md`, "Room for every real photo"). A
// first touch of memory is dear there, 3 to 11 ns a byte, the more the
// busier the machine (each 4 KiB page faulted in, and a virtual machine's
// page tables filled): it is the larger part of a progressive photo's
// decode without huge pages, and of a large PNG's or BMP's.
constexpr double kNsPerHeldByte = 12;
// libjpeg's Huffman decoding of a scan's data: a sequential (baseline)
// photo's, a few rows at a time; a progressive one's, whose refining scans
// read the held coefficients back, several times slower a byte.
constexpr double kSequentialNsPerCodedByte = 16;
constexpr double kProgressiveNsPerCodedByte = 50;
// Arithmetic decoding's, sequential or progressive, a progressive one's
// held coefficients included (a 50-megapixel photo of 13.7 MB in 3.5 s).
constexpr double kArithmeticNsPerCodedByte = 250;
// And each block a scan of it goes over, whatever the file holds: where the
// coded bytes run out libjpeg decodes on, every block claimed as dearly as
// one of noise (2.1 us a block measured: 2 KB of noise coded arithmetically
// claiming 4096 x 4096 pixels take 1.4 s, 8192 x 8192 past 2.7 s).
constexpr double kArithmeticNsPerScanBlock = 2500;
// The most the decode of a file that asks for work its picture does not
// may cost, counted so: an arithmetic-coded JPEG, and a PNG or run-length
// coded BMP holding more stream or data than any encoder writes for its
// pixels (deflate blocks or escapes that draw nothing). With the start and the scan of the first look (0.8 s at most,
// on a picture of noise) it ends within 3 s of one core, on a busy machine
// too (the largest claim of noise admitted at 2 s took 2.0 s on a quiet
// core, 3.0 s with the machine loaded; at 1.5 s, 1.6 to 2.5 s loaded, and
// 2.7 to 3.9 s with the pool's 8 threads on two busy cores). Such
// a JPEG gets the first look alone: a second decode, and the lines' scan,
// would pass that. No camera or phone writes arithmetic coding, and no
// encoder such a stream or escapes; a larger file is told too large.
constexpr double kMaxArithmeticDecodeMs = 1500;
// Each block a scan or the output pass goes over, whatever its data holds.
constexpr double kNsPerBlockPass = 20;
// libpng's inflating and unfiltering, and Qt's storing, counted as the
// walk counts a PNG's work (inflated bytes and pixels).
constexpr double kNsPerPngWork = 20;
// zlib's inflating of a PNG's compressed stream, a byte of it, at its
// worst: deflate blocks that hold nothing, each with a complete code of
// every literal, length and distance, for which zlib builds its full tables
// (30 bytes a block; up to 132 ns a byte measured on a busy machine, the
// start included, where stored blocks take 6 and fixed ones 9, and a
// stream of real rows a few). Every byte of the IDAT chunks is counted so,
// whatever its rows inflate to (counted besides).
constexpr double kNsPerPngStreamByte = 140;
// A BMP's rows read from the file and stored.
constexpr double kNsPerBmpByte = 2;
// Qt's reading of a run-length coded BMP's data, a byte of it, at its
// worst: escapes that draw nothing (a run or an absolute run past the
// row's end, a move of nothing), a byte at a time through the reading's
// device (up to 65 ns a byte measured, the program built unoptimised, on a
// busy machine). Every byte past the headers is counted so.
constexpr double kNsPerRleByte = 70;
// The most bytes an encoder writes for a PNG's rows: deflate's fixed code
// (9 bits for some bytes) or its stored blocks, a flush after every row,
// and a little more; and for a run-length coded BMP's pixels: a run of
// each pixel alone (2 bytes), the end of every row, and a little more. A
// file that holds more is made to cost more than its picture.
constexpr double kMostStreamBytesPerInflatedByte = 9.0 / 8;
constexpr qint64 kMostStreamBytesPerRow = 16;
constexpr qint64 kMostRleBytesPerPixel = 2;
constexpr qint64 kMostRleBytesPerRow = 2;
constexpr qint64 kMostEncoderSlackBytes = 64 * 1024;
// Each row of a PNG or BMP, whatever its width: the decoder's read and
// conversion of it, its narrowing and scaling, and the second look's pass
// (45 to 80 ns a row measured on pictures a pixel wide and 4 to 18
// million rows tall; 7.6 s for 4 million when each row was a read of the
// file and a colour conversion).
constexpr double kNsPerRow = 100;

// The most a picture's decode is given on top of kCpuMs. The largest real
// pictures the walks admit stay under it (a 56-megapixel progressive photo,
// 7.4 s; a 200-megapixel baseline one, 3.1 s; the largest PNG, 7.4 s); a
// picture whose structure claims more work still ends here.
constexpr int kMaxDecodeMs = 7500;

// The second look, on top: every
// pixel passed once more (into the sums of both kinds of line, and for a
// PNG or BMP its row turned grey first), and zbar's scan of the lines, at
// its worst (every pixel an edge), with the same room; and for a JPEG, its
// decode again (libjpeg reads the whole file once more, in grey: for a
// progressive one every scan again), counted as the first decode is. A PNG
// or BMP's pixels are held from the first look.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
// The pass runs instrumented and unoptimised there (zbar does not).
constexpr double kSecondLookNsPerPixel = 150;
#else
constexpr double kSecondLookNsPerPixel = 8;
#endif
// zbar's scan of a line, a pixel of it (each line is scanned at twice its
// length): a picture of noise, every pixel an edge, takes 140 here.
constexpr double kSecondLookNsPerScannedPixel = 200;
// A picture no larger than kMaxScanSide, which the first look saw whole,
// gets its lines in seven shapes in turn (SecondLook.cpp): doubled,
// tripled, doubled with thin dark runs filled, doubled through a Lanczos
// kernel, doubled in black and white, tripled each the mean of 24 rows
// and doubled each of 48 (a shaken photo's); every pixel passed seven
// times, the lines of the picture's own few rows scanned at eleven times
// their length in all, the tall ones at three and two times theirs; then
// its copy smoothed through a tent, scanned whole.
constexpr int kSmallLookPasses = 7;
constexpr int kSmallLookStretches = 2 + 3 + 2 + 2 + 2;
constexpr struct {
    int rows, stretch;
} kSmallLookTallLines[] = {{24, 3}, {48, 2}};
// The look at the picture made light for dark, where nothing else found a
// bill's code: zbar's scan for Interleaved 2 of 5 alone, a pixel of it, at
// its worst (28 to 30 ns on lines of black and white noise here, where
// every decoder takes 100), with the same margin as the rest; the first
// look's picture scanned along every second row and column, then the lines
// again (a small picture's in every shape, its pixels passed again for
// each, and its smoothed copy; a larger one's scaled copy and its lines in
// black and white).
constexpr double kInvertedNsPerScannedPixel = 60;
// Every line of every look is scanned once more the other way along it,
// for the bill's code alone (SecondLook.cpp), at the same price a pixel.
constexpr double kBackNsPerScannedPixel = kInvertedNsPerScannedPixel;
// The second look's copy through a tent filter is made where the picture
// is at most this many times the scan side (secondLookCopy()).
constexpr int kMaxCopyStep = 4;
// The most the second look is given on top of the rest: a 200-megapixel
// photo's, with its room; a picture claiming more ends here, and past a
// few megapixels every picture does: this bound, not the count, is what
// such a picture gets. Its copy scaled through a tent filter and its lines
// in black and white are counted within it, and each again light for
// dark. Each line's scan the other way along it (kBackNsPerScannedPixel)
// added 16 to 40 % to pictures of noise (the most to a picture no larger
// than the scan side, whose lines are made in many shapes): the bound grew
// by 40 % with it. The largest picture of noise a file's bound admits (12
// megapixels, every pixel an edge) and a noisy photo of 2048 x 1536
// without a bill's code, as measured: docs/READER.md, "Time".
constexpr int kMaxSecondLookMs = 10500;
// A JPEG with fewer coded bytes than one for this many pixels gets no
// second look (secondLook()): every block of a picture with anything in it
// costs a few bits, a blank one's at least one in all.
constexpr qint64 kMaxPixelsPerCodedByte = 1024;

// The reading process's address space: Qt Gui, libjpeg and zbar mapped
// (about 60 MiB), glibc's one arena (the program allows no more: each
// thread's own would reserve 64 MiB), its pool's thread stacks (8 MiB
// reserved each, up to 8), and the largest decode the walks admit (a
// progressive photo of 160 MiB of coefficients, then the scaled picture
// and its copies; PNG and BMP within their 192 MiB budget). The largest
// picture of each kind peaks at 335 MiB at most with the pool at 8
// threads, as measured (a progressive JPEG of 7472 x 7472 in colour read
// by every look; a 16-bit BMP of 6374 x 6374 holding noise, 330 MiB;
// bench/README.md).
constexpr qint64 kAddressSpaceBytes = 768LL * 1024 * 1024;

// The wall time to the answer. The process works for at most its
// processor time (28.2 s for the largest work a walk admits, both looks; a
// real photo's reading takes under 4 s of it here), so this is reached only by a process
// that waits (none should: it opens nothing and reads a regular file) or one
// starved by a loaded machine, where the slowest admitted picture has taken
// 5 s of wall time; a test run under the sanitizers on two busy cores takes
// longer still.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
constexpr int kDeadlineMs = 90000;
#else
constexpr int kDeadlineMs = 40000;
#endif

double decodeNs(const PictureWalk& walk);

}  // namespace

int ReaderLimits::maxScanSide() {
    return kMaxScanSide;
}

PictureBounds ReaderLimits::pictureBounds() {
    PictureBounds b;
    b.maxFileBytes = kMaxPictureFileBytes;
    b.maxBmpFileBytes = kMaxBmpFileBytes;
    b.maxSide = kMaxScanSide;
    b.maxJpegScans = kMaxJpegScans;
    b.maxJpegCoefficientBytes = kMaxJpegCoefficientBytes;
    b.maxJpegBlockPasses = kMaxJpegBlockPasses;
    b.maxDecodeBytes = kMaxDecodeBytes;
    b.maxPngWork = kMaxPngWork;
    b.secondLookPixels = kSecondLookPixels;
    b.priced = true;
    return b;
}

int ReaderLimits::cpuMs() {
    return kCpuMs;
}

ReaderLimits::SecondLookLines ReaderLimits::secondLookLines(QSize size, qint64 heldPixels) {
    SecondLookLines lines;
    const qint64 w = std::max(size.width(), 1), h = std::max(size.height(), 1);
    lines.rows = int(std::max<qint64>(2, std::max(w, h) / kLineSide));
    // The lines down, w / columns of them rounded up, each h pixels long:
    // as many as the bound holds, at least one.
    const qint64 most = std::max<qint64>(heldPixels / h, 1);
    lines.columns = int(std::max<qint64>(lines.rows, (w + most - 1) / most));
    return lines;
}

bool ReaderLimits::secondLook(const PictureWalk& walk) {
    if (!walk.valid) return false;
    const QSize size = walk.uprightSize();
    if (qint64(size.width()) * size.height() > kMaxSecondLookPixels) return false;
    if (walk.format != "jpeg") return true;
    // Arithmetic coding is bounded to one decode (kMaxArithmeticDecodeMs).
    if (walk.jpeg.arithmetic) return false;
    // A JPEG of fewer coded bytes than that is flat: no encoder spends so
    // little on a picture with anything in it, while a few hundred bytes
    // can claim a gigapixel.
    return qint64(size.width()) * size.height() <= walk.jpeg.scanBytes * kMaxPixelsPerCodedByte;
}

bool ReaderLimits::secondLookCopy(QSize size) {
    const int longer = std::max(size.width(), size.height());
    return longer > kMaxScanSide && longer <= kMaxCopyStep * kMaxScanSide;
}

namespace {

// What one decode of the picture `walk` found costs at most here, in
// nanoseconds, by what the walk counted.
double decodeNs(const PictureWalk& walk) {
    double ns = 0;
    if (walk.format == "jpeg") {
        const JpegLayout& jpeg = walk.jpeg;
        if (jpeg.arithmetic) {
            // Arithmetic decoding works through its coded bytes, slowly,
            // and a progressive one's held coefficients with them (a photo
            // has a coded byte for a few pixels); where they run out it
            // goes on decoding every block claimed, far more slowly than a
            // block pass of Huffman decoding (a few hundred bytes claiming
            // 32768 x 32768 pixels take a minute): every block of every
            // scan is counted at that rate, and the output pass as usual.
            ns = double(jpeg.scanBytes) * kArithmeticNsPerCodedByte +
                 double(jpeg.scanBlocks) * kArithmeticNsPerScanBlock + double(jpeg.blocks) * kNsPerBlockPass +
                 double(jpeg.coefficientBytes()) * kNsPerHeldByte;
        } else {
            ns = double(jpeg.scanBytes) *
                     (jpeg.wholeImageBuffer ? kProgressiveNsPerCodedByte : kSequentialNsPerCodedByte) +
                 double(jpeg.scanBlocks + jpeg.blocks) * kNsPerBlockPass +
                 double(jpeg.coefficientBytes()) * kNsPerHeldByte;
        }
    } else if (walk.format == "png") {
        const PngLayout& png = walk.png;
        ns = double(png.inflatedBytes() + qint64(png.width) * png.height) * kNsPerPngWork;
        ns += double(png.streamBytes) * kNsPerPngStreamByte;
        ns += double(walk.decodeBytes(kMaxScanSide, kSecondLookPixels)) * kNsPerHeldByte;
        ns += double(png.height) * kNsPerRow;
    } else if (walk.format == "bmp") {
        const BmpLayout& bmp = walk.bmp;
        const qint64 rowBytes = (qint64(bmp.width) * bmp.bitCount + 31) / 32 * 4;
        ns = double(rowBytes * bmp.height) * kNsPerBmpByte;
        if (bmp.compression == 1 || bmp.compression == 2) ns += double(bmp.dataBytes) * kNsPerRleByte;
        ns += double(walk.decodeBytes(kMaxScanSide, kSecondLookPixels)) * kNsPerHeldByte;
        ns += double(bmp.height) * kNsPerRow;
    }
    return ns;
}

// Whether the file holds more for the decoder to work through than any
// encoder writes for its picture: a PNG's stream, or a run-length coded
// BMP's data, longer than its pixels need at most.
bool holdsMoreThanItsPicture(const PictureWalk& walk) {
    if (walk.format == "png") {
        const PngLayout& png = walk.png;
        return double(png.streamBytes) > double(png.inflatedBytes()) * kMostStreamBytesPerInflatedByte +
                                             double(png.height) * kMostStreamBytesPerRow + kMostEncoderSlackBytes;
    }
    if (walk.format == "bmp" && (walk.bmp.compression == 1 || walk.bmp.compression == 2)) {
        const BmpLayout& bmp = walk.bmp;
        return double(bmp.dataBytes) > double(bmp.width) * bmp.height * kMostRleBytesPerPixel +
                                           double(bmp.height) * kMostRleBytesPerRow + kMostEncoderSlackBytes;
    }
    return false;
}

}  // namespace

int ReaderLimits::decodeMs(const PictureWalk& walk) {
    return int(std::min(decodeNs(walk) / 1e6, double(std::numeric_limits<int>::max())));
}

bool ReaderLimits::withinPrice(const PictureWalk& walk) {
    const double ns = decodeNs(walk);
    if ((walk.format == "jpeg" && walk.jpeg.arithmetic) || holdsMoreThanItsPicture(walk))
        return ns <= kMaxArithmeticDecodeMs * 1e6;
    return ns <= kMaxDecodeMs * 1e6;
}

int ReaderLimits::cpuMs(const PictureWalk& walk) {
    if (!walk.valid) return kCpuMs;
    const double ns = decodeNs(walk);
    const double decodeMs = qMin(kRoom * ns / 1e6, double(kMaxDecodeMs));
    int ms = kCpuMs + int(decodeMs);
    // The second look: every pixel passed into the lines, and the lines
    // scanned; a JPEG the scan sees smaller than it is decoded again (one no
    // larger than the scan side is taken from the first look's picture).
    if (secondLook(walk)) {
        const QSize size = walk.uprightSize();
        const bool small = size.width() <= kMaxScanSide && size.height() <= kMaxScanSide;
        if (walk.format == "jpeg" && !small) ms += int(decodeMs);
        const SecondLookLines lines = secondLookLines(size, kSecondLookPixels);
        const qint64 w = size.width(), h = size.height();
        // Each line scanned at twice its length; a small picture's lines
        // made and scanned in each of their shapes.
        const qint64 stretches = small ? kSmallLookStretches : 2;
        qint64 scanned =
            stretches * ((h + lines.rows - 1) / lines.rows * w + (w + lines.columns - 1) / lines.columns * h);
        if (small)
            for (const auto& tall : kSmallLookTallLines)
                scanned += tall.stretch * ((h + tall.rows - 1) / tall.rows * w + (w + tall.rows - 1) / tall.rows * h);
        const double passes = small ? kSmallLookPasses : 1;
        // And each line once more the other way along it.
        const double back = double(scanned) * kBackNsPerScannedPixel;
        double lookNs = passes * double(w * h) * kSecondLookNsPerPixel +
                        double(scanned) * kSecondLookNsPerScannedPixel + back;
        // Light for dark: the first look's picture (at most the scan side)
        // made so and scanned along every second row and column, then the
        // lines (each way).
        const double scale = std::max(1.0, double(std::max(w, h)) / kMaxScanSide);
        const double first = std::max(1.0, w / scale) * std::max(1.0, h / scale);
        lookNs += first * kSecondLookNsPerPixel + first * kInvertedNsPerScannedPixel +
                  (small ? passes * double(w * h) * kSecondLookNsPerPixel : 0) +
                  double(scanned) * kInvertedNsPerScannedPixel + back;
        if (small) {
            // Where no line reads a bill's code, the picture smoothed
            // through a tent: every pixel passed once more, and the copy
            // scanned whole, across and down; and the same made light for
            // dark.
            lookNs += double(w * h) * kSecondLookNsPerPixel + 2 * double(w * h) * kSecondLookNsPerScannedPixel;
            lookNs += double(w * h) * kSecondLookNsPerPixel + 2 * double(w * h) * kInvertedNsPerScannedPixel;
        }
        if (secondLookCopy(size)) {
            // The copy scaled through a tent filter: every pixel passed once
            // more, and the copy (at most the scan side) scanned across and
            // down; and every line scanned once more in black and white
            // (each way).
            const double step = double(std::max(w, h)) / kMaxScanSide;
            const double copy = std::max(1.0, w / step) * std::max(1.0, h / step);
            lookNs += double(w * h) * kSecondLookNsPerPixel + 2 * copy * kSecondLookNsPerScannedPixel +
                      double(scanned) * kSecondLookNsPerScannedPixel + back;
            // Both light for dark: the copy passed and scanned again, and
            // every line made light for dark and black and white (each of
            // its pixels passed twice) and scanned again, each way.
            lookNs += copy * kSecondLookNsPerPixel + 2 * copy * kInvertedNsPerScannedPixel +
                      double(scanned) * (kSecondLookNsPerPixel + kInvertedNsPerScannedPixel) + back;
        }
        ms += int(qMin(kRoom * lookNs / 1e6, double(kMaxSecondLookMs)));
    }
    return ms;
}

int ReaderLimits::maxCpuMs() {
    return kCpuMs + 2 * kMaxDecodeMs + kMaxSecondLookMs;
}

qint64 ReaderLimits::addressSpaceBytes() {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
    // AddressSanitizer reserves terabytes of address space for its shadow
    // memory as it starts: no address-space limit can hold under it, and
    // the sanitizer build sets none (the processor time and the deadline
    // still hold, and the walks' bounds on what a decode may allocate).
    return 0;
#else
    return kAddressSpaceBytes;
#endif
}

int ReaderLimits::deadlineMs() {
    return kDeadlineMs;
}
