#pragma once
#include <QImage>
#include <QList>
#include <QStringList>

// One setting of zbar's image scanner: symbology, configuration and value
// (e.g. 12, 0, 0: UPC-A off).
struct ZBarSetting {
    int symbology = 0, config = 0, value = 0;
};

// The decoded texts of every symbol zbar finds in `image` (scanned as 8-bit
// grey) with `settings` applied over the library's defaults, in the order
// it reports them. Any thread: each call makes a scanner of its own.
QStringList zbarScan(const QImage& image, const QList<ZBarSetting>& settings);

// The same for `rows` rows of `width` 8-bit grey pixels held at `grey`
// without padding, scanned where they are (no copy).
QStringList zbarScanGrey(const uchar* grey, int width, int rows, const QList<ZBarSetting>& settings);
