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
// without padding), as the picture shows on white: each pixel laid over
// white by its alpha (a picture saved with a transparent background shows
// so in every viewer; its stored colour there is mostly black), then its
// red, green and blue weighed 11, 16 and 5 in 32 (Qt's qGray, the usual
// luma weights), whatever colour space the picture names. Qt's own
// conversion to grey goes through the colour space, in linear light: a
// saturated colour comes out several levels apart from this, and a code in
// such colours can lose its contrast there. An opaque pixel is weighed as
// stored. Empty for a null picture.
QByteArray scanGrey(const QImage& image);

// One row of `width` pixels of `format` (RGB32, ARGB32 or
// ARGB32_Premultiplied) in scanGrey's grey, into `out`.
void greyRow(const QRgb* in, uchar* out, int width, QImage::Format format);

// The decoded texts of every symbol zbar finds in `image` (scanned in
// scanGrey's grey) with `settings` applied over the library's defaults, in the order
// it reports them. Any thread: each call makes a scanner of its own.
QStringList zbarScan(const QImage& image, const QList<ZBarSetting>& settings);

// The same for `rows` rows of `width` 8-bit grey pixels held at `grey`
// without padding, scanned where they are (no copy).
QStringList zbarScanGrey(const uchar* grey, int width, int rows, const QList<ZBarSetting>& settings);
