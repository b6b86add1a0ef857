#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

// One setting of zbar's image scanner: symbology, configuration and value
// (e.g. 12, 0, 0: UPC-A off).
struct ZBarSetting {
    int symbology = 0, config = 0, value = 0;
};

// `image` as the grey zbar's own tools scan (Y800: a byte a pixel, rows
// without padding): each pixel's red, green and blue as stored, weighed 11,
// 16 and 5 in 32 (Qt's qGray, the usual luma weights), whatever colour
// space the picture names. Qt's own conversion to grey goes through the
// colour space, in linear light: a saturated colour comes out several
// levels apart from this, and a code in such colours can lose its contrast
// there. A premultiplied pixel is unpremultiplied first. Empty for a null
// picture.
QByteArray scanGrey(const QImage& image);

// The decoded texts of every symbol zbar finds in `image` (scanned in
// scanGrey's grey) with `settings` applied over the library's defaults, in the order
// it reports them. Any thread: each call makes a scanner of its own.
QStringList zbarScan(const QImage& image, const QList<ZBarSetting>& settings);

// The same for `rows` rows of `width` 8-bit grey pixels held at `grey`
// without padding, scanned where they are (no copy).
QStringList zbarScanGrey(const uchar* grey, int width, int rows, const QList<ZBarSetting>& settings);
