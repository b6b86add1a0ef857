#include "platform/reader/ZBarScan.h"

#include <zbar.h>

#include <QByteArray>
#include <cstring>

QStringList zbarScan(const QImage& image, const QList<ZBarSetting>& settings) {
    QStringList out;
    if (image.isNull()) return out;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width();
    const int h = grey.height();
    // Y800: one byte per pixel, rows without padding.
    QByteArray y800(qsizetype(w) * h, Qt::Uninitialized);
    for (int row = 0; row < h; ++row)
        std::memcpy(y800.data() + qsizetype(row) * w, grey.constScanLine(row), size_t(w));
    return zbarScanGrey(reinterpret_cast<const uchar*>(y800.constData()), w, h, settings);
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
