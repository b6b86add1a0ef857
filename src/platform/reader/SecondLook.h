#pragma once
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include "platform/core/PictureFile.h"
#include "platform/reader/ZBarScan.h"

class QIODevice;

// The reader's second look at a picture larger than its scan side, where
// the first scan (at most that side) found no code: a bill's code that
// spans a sixth of a 50-megapixel frame has fewer than two pixels a module
// once scaled to 2048, and zbar reads it only at full size. The scaled
// picture still shows where bars are: a band of bars has strong contrast
// across them and almost none along them, which neither print nor paper
// nor a sensor's noise has. Those places, mapped to the full picture, are
// decoded at full size, at most PictureBounds::secondLookPixels of them
// (the densest first), averaged along their bars (a phone's noise breaks
// zbar at full size) and scanned.
namespace second_look {

// A place of bar-like texture in the scanned picture: its rectangle there,
// how strongly it looks like bars, and whether the bars stand upright (a
// code read across the picture) or lie (a code read down it).
struct Band {
    QRect rect;
    double density = 0;
    bool upright = true;
};

// The bar-like places of `scanned` (the first look's picture, upright),
// densest first, each already widened by the code's quiet zones.
QList<Band> findBands(const QImage& scanned);

// The bands mapped to a picture of `full` pixels (upright), in pixels of
// that picture, the densest first, together at most `budgetPixels` once
// decoded as `decodedPixels` counts them (a JPEG's decode crops columns to
// what all the rectangles span). A band larger than the budget alone is
// cut down around its middle.
// `uprights`, when given, gets each rectangle's Band::upright.
QList<QRect> fullRects(const QList<Band>& bands, QSize scanned, QSize full, qint64 budgetPixels,
                       QList<bool>* uprights = nullptr);
// The pixels a decode of `rects` costs: every row any of them covers,
// across the columns all of them span.
qint64 decodedPixels(const QList<QRect>& rects);

// Where rectangle `upright` of the upright picture lies in the pixels a
// file stores turned as EXIF orientation `orientation` says (`stored`: the
// stored picture's size).
QRect storedRect(const QRect& upright, int orientation, QSize stored);

// `rects` (of the upright picture) of a JPEG the walk admitted, decoded at
// full size in grey by libjpeg, each turned upright: one pass over the
// file, only the columns the rectangles span, the rows between them
// skipped. Empty pictures where the decode fails.
QList<QImage> decodeJpegRects(QIODevice& file, const PictureWalk& walk, const QList<QRect>& rects);

// The whole second look: the bands of `scanned`, decoded from the file (a
// JPEG) or cut from `full` (a PNG or BMP, kept from the first look), and
// scanned with `settings`; the texts of the first rectangle that holds a
// code. Nothing when the picture is no larger than the scan side.
QStringList look(const QImage& scanned, QIODevice& file, const PictureWalk& walk, const QImage& full,
                 const PictureBounds& bounds, const QList<ZBarSetting>& settings);

// Loads what the second look uses (libjpeg's own entry points, whose first
// call sets up its SIMD routines), by decoding a small JPEG in memory: the
// reading process does this before its filter stands.
void warmUp();

}  // namespace second_look
