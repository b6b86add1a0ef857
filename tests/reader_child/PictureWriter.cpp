// Writes one picture of a bill's page as the tests' generator makes it
// (support/BillPictures.h), built with the optimiser and without the
// sanitizers: the largest pictures the reader admits take seconds to make
// so, and minutes instrumented.
//
//   picture_writer KIND WIDTH HEIGHT PATH [CODE]
//
// KIND: "baseline" or "progressive" (a phone's photo, JPEG), "png" (a
// screenshot: RGB, no noise), "grey-png", "bmp8" or "bmp24" (a scan: a
// scanner's noise). The bill's code spans two fifths of the width, or CODE
// pixels.
//
// Phone photos whose code only the reader's second look reads (a code
// spanning a tenth of the frame, under a pixel a module at the scan side):
// "sideways6" and "sideways8", a portrait photo stored sideways as a phone
// held upright stores it (WIDTH x HEIGHT as stored, landscape), with the
// EXIF orientation that turns it upright, its code lying across as stored
// (the bars along the stored rows); "tilted", the code tilted by 3 degrees,
// its edges soft, in a photo taken in dim light (half as much noise again
// as a phone's in daylight: zbar reads no single row of it);
// "stored-oN" and "stored-oN-tag", a photo in dim light of a code tilted
// by 12 degrees, WIDTH x HEIGHT upright, stored as EXIF orientation N (1 to
// 8) shows it upright, without the tag and with it;
// "denoised-oN" and "denoised-oN-tag", a phone's photo, WIDTH x HEIGHT
// upright, after its heavy noise reduction and over-sharpening (strong
// noise smoothed away, every edge given a halo), its code across 15 % of
// the width, stored so (zbar reads a line of it one way along it and not
// the other);
// "laptop-screen", a photo of a laptop's screen showing the bill of
// billCodeFor(21), the screen's pixel grid in it; "laptop-screen-fine", the
// bill of billCodeFor(41), its code's narrow bar one of the screen's pixels;
// "laptop-screen-dark", the bill of billCodeFor(144), the screen's pixels
// 3.7 of the photo's and its grid darker, which neither look's grey nor
// any scaled copy of it reads; "laptop-screen-close", the bill of
// billCodeFor(61), the code's narrow bar two of the screen's pixels, each
// 2.93 of the photo's, the grid's lines dark enough to cross the code's
// spaces in black and white; "laptop-screen-dark-mode", the bill of
// billCodeFor(38) light on dark, as a viewer's dark mode shows it, each of
// the screen's pixels two of the photo's, the grid's lines dark across its
// light bars; "laptop-screen-dark-mode-fine", the bill of billCodeFor(42)
// so, as "laptop-screen-fine" shows it (moire in the first look's copy);
// "night-phone-dark-mode", a photo at night of a phone's screen showing the
// bill of billCodeFor(43) in dark mode, overexposed (nightScreenPhoto);
// "shaken-dim", the bill of billCodeFor(44) shaken along its bars, dim,
// quality 50 (shakenPhoto: a small photo, 2048 x 1536).
//
// "cmyk" or "ycck": a photo of a printed page in inks (JPEG, Adobe's
// inverted inks), its code a tenth of the width (under a pixel a module at
// the scan side: the second look reads it), "cmyk-progressive" in the
// encoder's own scans; "page": the same in RGB.
//
// Pictures that cost more than their bytes tell (support/BillPictures.h,
// costly_pictures): "bmp1-bands", "bmp8-bands" (a palette of colours),
// "bmp8-grey-bands" (of greys),
// "bmp16-bands", "bmp24-bands" (bands of black and white), "bmp-rle8-tall"
// (one pixel wide, WIDTH ignored), "png-blank" (8-bit grey, every sample
// 0), "jpeg-flat" (grey, a dark square in the
// middle), "arithmetic-zeros" (a sequential grey JPEG coded arithmetically,
// claiming the size, its data a MiB of zeros), "arithmetic-progressive",
// "arithmetic-progressive-grey", "arithmetic-photo" (sequential colour:
// the photo coded arithmetically),
// "arithmetic-claim" (2 KB of noise coded arithmetically, claiming the size).
//
// Pictures whose decode works through bytes that draw nothing, CODE
// giving how many KiB of them: "png-empty-stored", "png-empty-fixed",
// "png-empty-dynamic" (8-bit grey, its zlib stream beginning with deflate
// blocks that hold nothing); "bmp-rle8-empty-absolute", "-move", "-run"
// and the same of "bmp-rle4" (16 x 16, WIDTH and HEIGHT ignored: its bottom
// row drawn, then escapes at the row's end that draw nothing).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <numbers>
#include <vector>

#include <QFile>
#include <QPainter>

#include "support/BillPictures.h"
#include "support/UncountedPictures.h"

using namespace bill_pictures;

namespace {

// The code `length` pixels long in grey, turned by `degrees` about its
// centre on white paper (smoothly: its edges grey).
QImage turnedCode(const QImage& code, int length, double degrees) {
    const QImage flat = scaledGrey(code, length).convertToFormat(QImage::Format_RGB32);
    const QRect box = QTransform().rotate(degrees).mapRect(flat.rect());
    QImage paper(box.size() + QSize(4, 4), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(paper.width() / 2.0, paper.height() / 2.0);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-flat.width() / 2.0, -flat.height() / 2.0), flat);
    painter.end();
    return paper.convertToFormat(QImage::Format_Grayscale8);
}

// `picture` (`width` pixels a row) through a Gaussian of `sigma` pixels,
// across and down, the edges held.
std::vector<float> gaussian(const std::vector<float>& picture, int width, double sigma) {
    const int height = int(picture.size() / size_t(width));
    const int reach = int(3 * sigma + 1);
    std::vector<float> taps(size_t(2 * reach + 1));
    float total = 0;
    for (int i = -reach; i <= reach; ++i)
        total += taps[size_t(i + reach)] = float(std::exp(-0.5 * i * i / (sigma * sigma)));
    for (float& t : taps) t /= total;
    std::vector<float> across(picture.size()), out(picture.size());
    for (int y = 0; y < height; ++y) {
        const float* in = picture.data() + size_t(y) * size_t(width);
        float* row = across.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int i = -reach; i <= reach; ++i)
                sum += taps[size_t(i + reach)] * in[std::clamp(x + i, 0, width - 1)];
            row[x] = sum;
        }
    }
    for (int y = 0; y < height; ++y) {
        float* row = out.data() + size_t(y) * size_t(width);
        for (int i = -reach; i <= reach; ++i) {
            const float t = taps[size_t(i + reach)];
            const float* in = across.data() + size_t(std::clamp(y + i, 0, height - 1)) * size_t(width);
            for (int x = 0; x < width; ++x) row[x] += t * in[x];
        }
    }
    return out;
}

// A phone's photo, `size`, of a bill whose code spans `share` of its width,
// after the phone's heavy noise reduction and over-sharpening: the lens's
// blur, the sensor's noise (`noise` levels, Gaussian), then the phone's
// smoothing of it (a Gaussian of 1.2 pixels) and its unsharp mask (three
// times the detail a Gaussian of 1.5 pixels takes away, added back). Grey,
// its light falling off towards the corners.
QImage denoisedPhoto(const QImage& code, QSize size, double share, double noise, quint32 seed) {
    const QImage bars = scaledGrey(code, int(size.width() * share));
    const int w = size.width(), h = size.height();
    const QPoint origin((w - bars.width()) / 2, (h - bars.height()) / 2);
    std::vector<float> picture(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int dx = 2 * x - w, dy = 2 * y - h;
            const float light = 215 - float((double(dx) * dx / w + double(dy) * dy / h) * 24 / (w + h));
            const QPoint at = QPoint(x, y) - origin;
            const float ink =
                bars.rect().contains(at) ? (255 - bars.constScanLine(at.y())[at.x()]) / 255.0f : 0;
            picture[size_t(y) * size_t(w) + size_t(x)] = light - ink * (light - 35);
        }
    }
    picture = gaussian(picture, w, 1.0);
    quint32 state = seed * 2654435761u + 11;
    const auto uniform = [&state] {
        state = state * 1664525u + 1013904223u;
        return (double(state >> 8) + 0.5) / double(1 << 24);
    };
    for (float& p : picture) {
        const double radius = std::sqrt(-2 * std::log(uniform()));
        p += float(noise * radius * std::cos(2 * std::numbers::pi * uniform()));
    }
    picture = gaussian(picture, w, 1.2);
    const std::vector<float> soft = gaussian(picture, w, 1.5);
    QImage out(size, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            row[x] = uchar(std::clamp(int(std::lround(picture[i] + 3 * (picture[i] - soft[i]))), 0, 255));
        }
    }
    return out;
}

// The phone photos above; false for another kind.
bool writePhoneShot(const QByteArray& kind, QSize size, const QString& path, bool& ok) {
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    if (kind == "sideways6" || kind == "sideways8") {
        // Upright, the photo is as wide as the stored one is high. As
        // stored, orientation 6 is the upright picture turned a quarter
        // anticlockwise, 8 clockwise.
        const int orientation = kind == "sideways6" ? 6 : 8;
        const QImage stored =
            scaledGrey(code, size.height() / 10).transformed(QTransform().rotate(orientation == 6 ? 270 : 90));
        PhotoPage page(stored, size, stored.width());
        ok = writeJpeg(page, path);
        QFile file(path);
        if (ok && file.open(QIODevice::ReadWrite)) {
            const QByteArray bytes = withSegments(file.readAll(), jpegSegment(0xe1, exifOrientation(orientation)));
            ok = file.seek(0) && file.write(bytes) == bytes.size();
        } else {
            ok = false;
        }
        return true;
    }
    if (kind == "laptop-screen" || kind == "laptop-screen-fine") {
        // The code's narrow bar two of the screen's pixels (one, "fine"),
        // each 2.7 of the photo's.
        const bool fine = kind == "laptop-screen-fine";
        const quint32 seed = fine ? 41 : 21;
        ok = writeFile(path, laptopScreenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(seed)), size, 2.7,
                                               fine ? 1 : 2, fine ? 0.3 : 0.25, 0.3, seed));
        return true;
    }
    if (kind == "laptop-screen-dark") {
        ok = writeFile(path, laptopScreenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(144)), size, 3.7, 2, 0.3,
                                               0.35, 144));
        return true;
    }
    if (kind == "laptop-screen-close") {
        // Held close: each of the screen's pixels 2.93 of the photo's, its
        // grid's lines dark.
        ok = writeFile(path, laptopScreenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(61)), size, 2.93, 2, 0.3,
                                               0.75, 61));
        return true;
    }
    if (kind == "laptop-screen-dark-mode") {
        ok = writeFile(path, laptopScreenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(38)), size, 2, 2, 0.5, 0.5,
                                               38, true));
        return true;
    }
    if (kind == "laptop-screen-dark-mode-fine") {
        // The same light on dark, each of the screen's pixels 2.7 of the
        // photo's as "laptop-screen-fine" (the first look's copy, scaled
        // by its decoder, shows the grid as moire across the code).
        ok = writeFile(path, laptopScreenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(42)), size, 2.7, 1, 0.3,
                                               0.3, 42, true));
        return true;
    }
    if (kind == "night-phone-dark-mode") {
        // The screen 60 % of the photo's height, the code across 80 % of
        // it, its light bars spreading by 0.7 px; the room at 12, the page
        // at 30; noise of 24 levels.
        ok = writeFile(path, nightScreenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(43)), size, 0.6, 0.8, 0.7,
                                              12, 30, 24, 43));
        return true;
    }
    if (kind == "shaken-dim") {
        // The code across a fifth of the width, shaken 4 px, paper at 70,
        // noise of 30 levels, quality 50.
        ok = writeFile(path, shakenPhoto(drawBarcode(BARCODE_C25INTER, billCodeFor(44)), size, 0.2, 4, 70, 30, 50,
                                         44));
        return true;
    }
    if (kind.startsWith("stored-o")) {
        // A phone's photo in dim light, WIDTH x HEIGHT upright, its code
        // tilted by 12 degrees across 11 % of the width, stored as EXIF
        // orientation N shows it upright: "stored-oN", without the tag (it
        // shows as stored), "stored-oN-tag" with it.
        const int orientation = kind.mid(8, 1).toInt();
        const QImage tilted = turnedCode(code, size.width() * 11 / 100, 12);
        PhotoPage page(tilted, size, tilted.width(), 20);
        const QByteArray jpeg = jpegOf(storedAs(pageImage(page), orientation));
        ok = writeFile(path, kind.endsWith("-tag")
                                 ? withSegments(jpeg, jpegSegment(0xe1, exifOrientation(orientation)))
                                 : jpeg);
        return true;
    }
    if (kind.startsWith("denoised-o")) {
        // A phone's photo after its noise reduction and sharpening, its code
        // across 15 % of the width, stored as EXIF orientation N shows it
        // upright, without the tag and with it.
        const int orientation = kind.mid(10, 1).toInt();
        const QByteArray jpeg = jpegOf(storedAs(denoisedPhoto(code, size, 0.15, 26, 1), orientation));
        ok = writeFile(path, kind.endsWith("-tag")
                                 ? withSegments(jpeg, jpegSegment(0xe1, exifOrientation(orientation)))
                                 : jpeg);
        return true;
    }
    if (kind == "tilted") {
        const QImage tilted = turnedCode(code, size.width() / 10, 3);
        PhotoPage page(tilted, size, tilted.width(), PhotoPage::kPhoneNoise * 3 / 2);
        ok = writeJpeg(page, path);
        return true;
    }
    return false;
}

bool writeCostly(const QByteArray& kind, QSize size, const QString& path, const QImage& code) {
    using namespace costly_pictures;
    if (kind == "bmp1-bands") return writeBandBmp(path, size, 1);
    if (kind == "bmp8-bands") return writeBandBmp(path, size, 8);
    if (kind == "bmp8-grey-bands") return writeBandBmp(path, size, 8, true);
    if (kind == "bmp16-bands") return writeBandBmp(path, size, 16);
    if (kind == "bmp24-bands") return writeBandBmp(path, size, 24);
    if (kind == "bmp-rle8-tall") return writeFile(path, tallRleBmp(size.height()));
    if (kind == "jpeg-flat") return writeFlatJpeg(path, size);
    if (kind == "png-blank") return writeFile(path, blankPng(size, 8, 0));
    if (kind == "arithmetic-zeros") {
        // The scan's data: the encoder's own, then a MiB of zero bytes.
        const QByteArray jpeg = uncounted_pictures::claimingArithmeticJpeg(size, false);
        const qsizetype end = jpeg.lastIndexOf("\xff\xd9");
        if (end < 0) return false;
        return writeFile(path, jpeg.left(end) + QByteArray(1 << 20, '\0') + jpeg.mid(end));
    }
    if (kind == "arithmetic-claim") {
        // Noise coded arithmetically on which libjpeg decodes on past the
        // data, every claimed block: its frame header set to claim the size.
        QByteArray jpeg = uncounted_pictures::arithmeticJpeg32768();
        const qsizetype sof = jpeg.indexOf("\xff\xc9");
        if (sof < 0) return false;
        qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + sof + 5);
        qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + sof + 7);
        return writeFile(path, jpeg);
    }
    if (kind.startsWith("arithmetic-progressive") || kind == "arithmetic-photo") {
        PhotoPage page(code, size, size.width() * 2 / 5);
        return writeArithmeticJpeg(page, path, kind != "arithmetic-photo", kind.endsWith("grey"));
    }
    return false;
}

// Pictures of a little drawing behind much work that draws nothing; false
// for another kind.
bool writeEmptyWork(const QByteArray& kind, QSize size, const QString& path, qint64 bytes, bool& ok) {
    using namespace costly_pictures;
    const struct {
        const char* suffix;
        EmptyBlocks blocks;
        EmptyEscapes escapes;
    } kinds[] = {
        {"stored", EmptyBlocks::Stored, EmptyEscapes::Absolute},
        {"fixed", EmptyBlocks::Fixed, EmptyEscapes::Absolute},
        {"dynamic", EmptyBlocks::Dynamic, EmptyEscapes::Absolute},
        {"absolute", EmptyBlocks::Stored, EmptyEscapes::Absolute},
        {"move", EmptyBlocks::Stored, EmptyEscapes::ZeroMove},
        {"run", EmptyBlocks::Stored, EmptyEscapes::Run},
    };
    for (const auto& k : kinds) {
        if (kind == QByteArray("png-empty-") + k.suffix) {
            ok = writeFile(path, pngAfterEmptyBlocks(size, k.blocks, bytes));
            return true;
        }
        for (int bits : {8, 4}) {
            if (kind == QByteArray("bmp-rle") + QByteArray::number(bits) + "-empty-" + k.suffix) {
                ok = writeFile(path, rleBmpAfterEmptyEscapes(bits, k.escapes, bytes));
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: picture_writer KIND WIDTH HEIGHT PATH [CODE]\n");
        return 2;
    }
    const QByteArray kind = argv[1];
    const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
    const QString path = QString::fromLocal8Bit(argv[4]);
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    const int codeWidth = argc == 6 ? std::atoi(argv[5]) : size.width() * 2 / 5;
    const int scanner = PhotoPage::kPhoneNoise / 4;
    bool ok = false;
    if (writePhoneShot(kind, size, path, ok)) return ok ? 0 : 1;
    if (argc == 6 && writeEmptyWork(kind, size, path, std::atoll(argv[5]) * 1024, ok)) return ok ? 0 : 1;
    if (kind == "baseline" || kind == "progressive") {
        PhotoPage page(code, size, codeWidth);
        ok = writeJpeg(page, path, kind == "progressive");
    } else if (kind == "png") {
        PhotoPage page(code, size, codeWidth, 0);
        ok = writePng(page, path);
    } else if (kind == "grey-png") {
        PhotoPage page(code, size, codeWidth, scanner);
        ok = writePng(page, path, true);
    } else if (kind == "bmp8" || kind == "bmp24") {
        PhotoPage page(code, size, codeWidth, scanner);
        ok = writeBmp(page, path, kind == "bmp8" ? 8 : 24);
    } else if (kind == "cmyk" || kind == "ycck" || kind == "cmyk-progressive" || kind == "page") {
        PrintedPhoto page(code, size, size.width() / 10, QPoint(size.width() / 2, size.height() * 3 / 4),
                          Print{});
        ok = kind == "page" ? writeJpeg(page, path)
                            : writeInkJpeg(page, path, kind == "ycck" ? InkCoding::Ycck : InkCoding::Cmyk,
                                           kind == "cmyk-progressive");
    } else {
        ok = writeCostly(kind, size, path, code);
    }
    return ok ? 0 : 1;
}
