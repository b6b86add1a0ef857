#pragma once
#include <QImage>
#include <QList>
#include <QStringList>
#include <memory>

#include "platform/core/PictureFile.h"
#include "platform/reader/ZBarScan.h"

class QIODevice;

// The reader's second look at a picture, where the first scan (at most the
// scan side) found no bill's code: a bill's code
// that spans a tenth of a 50-megapixel frame has fewer than two pixels a
// module once scaled to 2048, and zbar reads it only at full size.
//
// It chooses nothing: the whole picture, at full size, passes once through
// it a row at a time (a JPEG decoded again by libjpeg in grey, a PNG or BMP
// from the picture the first look held), and becomes lines. Every few rows
// are averaged into one line across the picture, and every few columns into
// one line down it; zbar scans each line along its length, both ways (the
// second for the bill's code alone), so that a picture mirrored or turned
// reads as it does upright. A code's bars do
// not change along their length, so the mean of a few rows keeps them
// sharp (few enough that a code tilted by 5 degrees moves well under a
// module) while a phone's noise, which breaks zbar at full size, is averaged
// away; the lines across read a code standing upright, the lines down one
// lying across the picture. Whatever else the page prints (tables, rules,
// grids, text, hatching, a cloth under the page, a second code) takes no
// part of any budget away from the code: every line is scanned.
//
// A picture no larger than the scan side, which the first scan saw pixel
// for pixel, gets lines of that picture where it found no bill's code: a
// forwarded photo or a screenshot whose code has little more than a pixel
// a module, a small photo under heavy noise, a photo of a screen whose
// pixel grid crosses the code's spaces (LineShape).
namespace second_look {

// How each line is made before zbar scans it.
struct LineShape {
    // The line scanned this many times its length (1 to 4), the pixels
    // between every two stepping evenly from one to the next (unless
    // `sharp`).
    int stretch = 2;
    // Dark runs of about a pixel filled in with the light beside them
    // first (a closing of two pixels): the dark lines of a screen's pixel
    // grid, photographed, fall between the bars of a code on it and break
    // its spaces; bars of two pixels or more keep their width.
    bool fillThinDark = false;
    // The pixels between every two drawn through a Lanczos kernel of three
    // lobes instead of stepping evenly: the edges of a code of about a
    // pixel and a fifth a module, blurred by a messenger's scaling and its
    // JPEG, come back steep enough for zbar to tell narrow from wide.
    bool sharp = false;
    // Each line made black and white first, every pixel against the middle
    // of the darkest and lightest within 64 of it (white where those differ
    // by little: paper, or a flat dark): a screen's pixel grid, moire, a
    // photo's noise or shading bend the grey of a code's spaces and bars
    // apart unevenly, which zbar's edges follow; their order of light and
    // dark is what holds.
    bool binarised = false;
    // Each line made light for dark first (255 less each pixel): a code
    // drawn light on dark (a dark-mode viewer's page, a negative scan).
    // Scanned for Interleaved 2 of 5 alone (invertedSettings()).
    bool inverted = false;
    // Where not 0, each line the mean of this many rows (the lines down, of
    // as many columns at least) instead of the picture's own few
    // (ReaderLimits::secondLookLines): a small photo shaken along the
    // bars, dim and coded coarsely, whose noise and blocks two rows leave
    // and as many rows as a bill's bars are tall at the least average away.
    int rows = 0;
};

// A line of `length` pixels made black and white as a LineShape's
// `binarised` makes each line, into `out`: a pixel black (0) where it is no
// lighter than the middle of the darkest and lightest within 64 pixels of
// it, else white (255); and white wherever those differ by less than 24
// levels (paper under a phone's noise, a flat dark), which leaves zbar no
// edge to follow there.
void blackAndWhite(const uchar* line, int length, uchar* out);

// The settings a look at a picture made light for dark is scanned with:
// `settings`, then every symbology off but Interleaved 2 of 5 (a bill's
// code; the look is for the bill's code alone, its other texts are never
// answered), then `settings`' own for it. zbar scans a third as long so.
QList<ZBarSetting> invertedSettings(const QList<ZBarSetting>& settings);

// The texts zbar finds in `picture` made light for dark (scanGrey's grey,
// each pixel 255 less it), with invertedSettings(`settings`), along every
// second row and column.
QStringList scanInverted(const QImage& picture, const QList<ZBarSetting>& settings);
// The shapes the lines of a picture no larger than the scan side are made
// in, in the order look() tries them, each until a bill's code is read.
QList<LineShape> smallPictureShapes();

// Makes and scans the lines of a picture `width` x `height`, fed a row of
// 8-bit grey at a time: the lines across are scanned as each batch of them
// is made, the lines down (held, at most `heldPixels` of them) once the
// last row is in. Stops taking rows once a bill's code is found.
class LineScan {
public:
    LineScan(int width, int height, qint64 heldPixels, const QList<ZBarSetting>& settings, LineShape shape = {});
    // Row `y` (rows come in order, each once): false once the reading is
    // done (a bill's code found), when no more rows are wanted.
    bool take(const uchar* row);
    // Scans what is left, the lines down among it, and answers every text
    // found, each once, in the order found; where the lines found no bill's
    // code, then the scaled copy (scaledAlso()), and where that found none
    // and a look light for dark is to follow (invertedAlso()), the copy
    // made light for dark (LineShape::inverted).
    QStringList finish();
    // Also makes, from the same rows, a copy of the picture scaled down to
    // at most `side` a side through a tent filter (each pixel of the copy
    // the weighted mean of the pixels within a step of the scaling around
    // it), which zbar scans whole with `settings` (the first look's), once
    // the lines found no bill's code. A JPEG's first look is scaled in its
    // decoder by eighths, a filter that lets a screen's pixel grid, finer
    // than the copy's pixels, through as moire over the code; the tent
    // filter averages it away.
    void scaledAlso(int side, const QList<ZBarSetting>& settings);
    // Also scans every batch of lines, where it found no bill's code, once
    // more in black and white (LineShape::binarised).
    void binarisedAlso() { binarisedAlso_ = true; }
    // Also keeps every line across as it is made, for finishInverted().
    void invertedAlso();
    // Once finish() found no bill's code: every line (those across kept by
    // invertedAlso()) made light for dark (LineShape::inverted), in its own
    // shape and, in black and white (binarisedAlso()), again; every text
    // found, each once, in the order found.
    QStringList finishInverted();
    // zbar's settings for the lines, applied in order: the caller's, then the
    // lines' own (no scan down, no square codes).
    const QList<ZBarSetting>& settings() const { return settings_; }

private:
    void scanAcross();
    void scanLines(const uchar* lines, int length, int count);
    void scanLinesAs(const LineShape& shape, const uchar* lines, int length, int count);
    void add(const QStringList& texts);
    int width_, height_;
    LineShape shape_;
    int rowsPerLine_, columnsPerLine_;
    int downLines_;
    int batchLines_;
    QList<ZBarSetting> settings_;
    QList<quint32> sum_;
    int summed_ = 0;
    int y_ = 0;
    QByteArray across_;
    int acrossLines_ = 0;
    QByteArray down_;
    QStringList found_;
    bool done_ = false;
    bool binarisedAlso_ = false;
    bool invertedAlso_ = false;
    QList<ZBarSetting> invertedSettings_;
    QByteArray kept_;
    int keptLines_ = 0;
    // The tent-filtered copy: each output pixel's span and weights across
    // (in 256ths), the rows being summed (a few at a time), the copy.
    struct Scaled {
        int width = 0, height = 0;
        double step = 1;
        QList<int> first;
        QList<int> count;
        QList<quint16> weights;
        QList<quint32> across;
        QList<float> sums;
        float rowWeights[4] = {};
        int rowOf[4] = {-1, -1, -1, -1};
        int flushed = 0;
        QByteArray picture;
        QList<ZBarSetting> settings;
    };
    std::unique_ptr<Scaled> scaled_;
    void scaleRow(const uchar* row, int y);
    void flushScaled(int below);
};

// The whole picture, full size, through a LineScan: a JPEG the walk
// admitted decoded again from `file` (in grey, a row at a time, as stored:
// the lines of a turned picture are the same lines), or `full`, the PNG or
// BMP the first look held; a picture no larger than `scanned` (the first
// look saw every pixel, one pixel a pixel) from `scanned` itself. Every
// text found, each once (from a decode that fails part way, what its rows
// so far held); empty when the picture gets no second look (a JPEG of too
// few coded bytes for its size; one grey everywhere once scaled). Where
// none of it found a bill's code, the picture made light for dark: the
// first look's picture, then the same lines (a larger picture's kept as
// they were made, not decoded again).
QStringList look(const QImage& scanned, QIODevice& file, const PictureWalk& walk, const QImage& full,
                 const PictureBounds& bounds, const QList<ZBarSetting>& settings);

// The same without asking whether the picture gets a second look: every
// pixel of it, through a LineScan; where that found no bill's code,
// `scanned` (the first look's picture, when given) and the lines made light
// for dark.
QStringList scanWhole(QIODevice& file, const PictureWalk& walk, const QImage& full, const PictureBounds& bounds,
                      const QList<ZBarSetting>& settings, const QImage& scanned = QImage());

// The rows of `picture`, held whole, through `scan` in the first look's
// grey; false when a block of them could not be made grey.
bool scanHeld(const QImage& picture, LineScan& scan);

// A JPEG's rows at full size in grey through `scan`, as look() decodes
// them; false when libjpeg fails or the file is no JPEG the walk admitted.
bool scanJpeg(QIODevice& file, const PictureWalk& walk, LineScan& scan);

// A JPEG's rows as scanJpeg hands them to its LineScan (full size, as
// stored, in grey; a picture in inks made grey), kept whole, for a check of
// that decode: every row when `complete`; else the rows before libjpeg
// failed, null when it failed before the first.
QImage decodedGrey(QIODevice& file, const PictureWalk& walk, bool* complete = nullptr);

// Loads what the second look uses (libjpeg's own entry points, whose first
// call sets up its SIMD routines), by decoding a small JPEG in memory: the
// reading process does this before its filter stands.
void warmUp();

}  // namespace second_look
