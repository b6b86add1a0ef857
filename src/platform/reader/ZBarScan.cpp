#include "platform/reader/ZBarScan.h"

#include <zbar.h>

#include <QByteArray>
#include <cstring>

QByteArray scanGrey(const QImage& image) {
    if (image.isNull()) return {};
    QImage source = image;
    const QImage::Format format = image.format();
    // 32-bit pictures are weighed where they are; anything else (a palette,
    // 16 bits a channel) is widened to 32 bits first, a change of layout
    // that leaves the values as stored.
    if (format != QImage::Format_Grayscale8 && format != QImage::Format_RGB32 &&
        format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
        source = image.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) return {};
    const int w = source.width();
    const int h = source.height();
    QByteArray out(qsizetype(w) * h, Qt::Uninitialized);
    uchar* line = reinterpret_cast<uchar*>(out.data());
    const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < h; ++y, line += w) {
        if (source.format() == QImage::Format_Grayscale8) {
            std::memcpy(line, source.constScanLine(y), size_t(w));
            continue;
        }
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        if (premultiplied) {
            for (int x = 0; x < w; ++x)
                line[x] = uchar(qGray(qAlpha(in[x]) == 255 ? in[x] : qUnpremultiply(in[x])));
        } else {
            // qGray's own arithmetic, in a loop the compiler can widen.
            for (int x = 0; x < w; ++x) {
                const quint32 pixel = in[x];
                line[x] = uchar(
                    (((pixel >> 16) & 0xff) * 11 + ((pixel >> 8) & 0xff) * 16 + (pixel & 0xff) * 5) / 32);
            }
        }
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
