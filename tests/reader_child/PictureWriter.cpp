// Writes one picture of a bill's page as the tests' generator makes it
// (support/BillPictures.h), built with the optimiser and without the
// sanitizers: the largest pictures the reader admits take seconds to make
// so, and minutes instrumented.
//
//   picture_writer KIND WIDTH HEIGHT PATH
//
// KIND: "baseline" or "progressive" (a phone's photo, JPEG), "png" (a
// screenshot: RGB, no noise), "grey-png", "bmp8" or "bmp24" (a scan: a
// scanner's noise). The bill's code spans two fifths of the width.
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
#include <cstdlib>
#include <cstdio>

#include "support/BillPictures.h"
#include "support/UncountedPictures.h"

using namespace bill_pictures;

namespace {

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: picture_writer KIND WIDTH HEIGHT PATH\n");
        return 2;
    }
    const QByteArray kind = argv[1];
    const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
    const QString path = QString::fromLocal8Bit(argv[4]);
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    const int codeWidth = size.width() * 2 / 5;
    const int scanner = PhotoPage::kPhoneNoise / 4;
    bool ok = false;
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
    } else {
        ok = writeCostly(kind, size, path, code);
    }
    return ok ? 0 : 1;
}
