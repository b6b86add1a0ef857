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
// "cmyk" or "ycck": a photo of a printed page in inks (JPEG, Adobe's
// inverted inks), its code a tenth of the width (under a pixel a module at
// the scan side: the second look reads it), "cmyk-progressive" in the
// encoder's own scans; "page": the same in RGB.
#include <cstdlib>
#include <cstdio>

#include "support/BillPictures.h"

using namespace bill_pictures;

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
    }
    if (kind == "cmyk" || kind == "ycck" || kind == "cmyk-progressive" || kind == "page") {
        PrintedPhoto page(code, size, size.width() / 10, QPoint(size.width() / 2, size.height() * 3 / 4),
                          Print{});
        ok = kind == "page" ? writeJpeg(page, path)
                            : writeInkJpeg(page, path, kind == "ycck" ? InkCoding::Ycck : InkCoding::Cmyk,
                                           kind == "cmyk-progressive");
    }
    return ok ? 0 : 1;
}
