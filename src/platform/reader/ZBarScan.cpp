#include "platform/reader/ZBarScan.h"

#include <zbar.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>

void greyRow(const QRgb* in, uchar* out, int width, QImage::Format format) {
    // qGray's own arithmetic, in loops the compiler can widen.
    const auto luma = [](quint32 r, quint32 g, quint32 b) { return uchar((r * 11 + g * 16 + b * 5) / 32); };
    // Every pixel as stored first, a row of a photo, a scan or a
    // screenshot being opaque; a row where some pixel is not is made again.
    quint32 all = 0xffffffffu;
    for (int x = 0; x < width; ++x) {
        const quint32 pixel = in[x];
        all &= pixel;
        out[x] = luma((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
    }
    if (format == QImage::Format_RGB32 || (all >> 24) == 0xff) return;
    if (format == QImage::Format_ARGB32_Premultiplied) {
        // Over white: what the pixel lets through of the white under it
        // (255 less its alpha) added to its colour. A value past its alpha
        // (no premultiplied pixel has one) is taken as white.
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = in[x];
            const quint32 clear = 255 - (pixel >> 24);
            out[x] = luma(std::min<quint32>(((pixel >> 16) & 0xff) + clear, 255),
                          std::min<quint32>(((pixel >> 8) & 0xff) + clear, 255),
                          std::min<quint32>((pixel & 0xff) + clear, 255));
        }
    } else {
        // The same, each channel first premultiplied by its alpha (rounded:
        // the division by 255 of a product below 65536 made exact with
        // shifts).
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = in[x];
            const quint32 alpha = pixel >> 24, clear = 255 - alpha;
            const auto over = [alpha, clear](quint32 c) {
                const quint32 t = c * alpha + 128;
                return ((t + (t >> 8)) >> 8) + clear;
            };
            out[x] = luma(over((pixel >> 16) & 0xff), over((pixel >> 8) & 0xff), over(pixel & 0xff));
        }
    }
}

QByteArray scanGrey(const QImage& image) {
    if (image.isNull()) return {};
    QImage source = image;
    const QImage::Format format = image.format();
    // 32-bit pictures are weighed where they are; anything else (a palette,
    // 16 bits a channel) is widened to 32 bits first, a change of layout
    // that leaves the values (and their alpha) as stored.
    if (format != QImage::Format_Grayscale8 && format != QImage::Format_RGB32 &&
        format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        source = image.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) return {};
    const int w = source.width();
    const int h = source.height();
    QByteArray out(qsizetype(w) * h, Qt::Uninitialized);
    uchar* line = reinterpret_cast<uchar*>(out.data());
    for (int y = 0; y < h; ++y, line += w) {
        if (source.format() == QImage::Format_Grayscale8)
            std::memcpy(line, source.constScanLine(y), size_t(w));
        else
            greyRow(reinterpret_cast<const QRgb*>(source.constScanLine(y)), line, w, source.format());
    }
    return out;
}

QStringList zbarScan(const QImage& image, const QList<ZBarSetting>& settings) {
    const QByteArray y800 = scanGrey(image);
    if (y800.isEmpty()) return {};
    return zbarScanGrey(reinterpret_cast<const uchar*>(y800.constData()), image.width(), image.height(),
                        settings);
}

QStringList zbarScanGrey(const uchar* grey, int width, int rows, const QList<ZBarSetting>& settings) {
    using namespace zbar;
    QStringList out;
    if (!grey || width <= 0 || rows <= 0) return out;
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    for (const ZBarSetting& s : settings)
        zbar_image_scanner_set_config(scanner, zbar_symbol_type_t(s.symbology), zbar_config_t(s.config), s.value);
    zbar_image_t* zimage = zbar_image_create();
    zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage, unsigned(width), unsigned(rows));
    zbar_image_set_data(zimage, grey, (unsigned long)(width) * unsigned(rows), nullptr);
    if (zbar_scan_image(scanner, zimage) > 0) {
        for (const zbar_symbol_t* sym = zbar_image_first_symbol(zimage); sym; sym = zbar_symbol_next(sym)) {
            const char* data = zbar_symbol_get_data(sym);
            const unsigned length = zbar_symbol_get_data_length(sym);
            out.append(QString::fromUtf8(data, qsizetype(length)));
        }
    }
    zbar_image_destroy(zimage);
    zbar_image_scanner_destroy(scanner);
    return out;
}
