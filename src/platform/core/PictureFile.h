#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <atomic>

#include "platform/core/BmpLayout.h"
#include "platform/core/FileSpanDevice.h"
#include "platform/core/JpegLayout.h"
#include "platform/core/PngLayout.h"

class QIODevice;

// What a picture file may ask of its decode before it is refused.
struct PictureBounds {
    // The largest file read at all, checked before anything is read; a
    // BMP, whose size is its pixels, may be up to maxBmpFileBytes.
    qint64 maxFileBytes = 0;
    qint64 maxBmpFileBytes = 0;
    // The picture handed back is at most this many pixels on its longer side.
    int maxSide = 0;
    // JPEG: the most scans, the most bytes of the whole-picture coefficient
    // buffer, and the most 8 x 8 blocks the scans and the output pass
    // together pass over (JpegLayout).
    int maxJpegScans = 0;
    qint64 maxJpegCoefficientBytes = 0;
    qint64 maxJpegBlockPasses = 0;
    // PNG and BMP, decoded whole: the most bytes the decoded picture and the
    // copies made of it on the way to the scan may hold together.
    qint64 maxDecodeBytes = 0;
    // PNG: the most bytes its pixels may inflate to plus its pixel count
    // (libpng's time goes on inflating and unfiltering the rows, Qt's on
    // storing the pixels).
    qint64 maxPngWork = 0;
    // The reader's second look at a picture larger than maxSide: the most
    // pixels of lines down the picture it holds (ReaderLimits::secondLookLines).
    qint64 secondLookPixels = 0;
    // Whether the walk also refuses a picture whose decode, counted at what
    // it costs (ReaderLimits::withinPrice), would not fit the reading's
    // processor time.
    bool priced = false;
};

// What a picture's walk found: its format, the bytes its decoder is given,
// a JPEG's EXIF orientation, and the layout its format's walk read (what
// the decode will cost). Not valid when the file is refused; `tooLarge`
// then says whether it was refused for its size alone (a well-formed file
// whose bytes, pixels or decode pass a bound), which the reader tells the
// customer apart: a smaller copy would be read.
struct PictureWalk {
    bool valid = false;
    bool tooLarge = false;
    QByteArray format;  // "png", "jpeg" or "bmp", as the first bytes tell it, admitted or not
    // A picture of a kind not read, as its first bytes tell it ("HEIC",
    // "HEIF", "AVIF", "WebP", "GIF" or "TIFF"; the format then empty): the
    // customer is told the kind, and how to make one that is read.
    QByteArray otherKind;
    QList<FileSpan> kept;
    int orientation = 1;
    JpegLayout jpeg;
    PngLayout png;
    BmpLayout bmp;  // a BMP's headers, for the size Qt must agree with

    // The bytes a PNG or BMP's decode holds at its peak (decodeBytes, with
    // the picture as Qt decodes its kind); 0 for a JPEG.
    qint64 decodeBytes(int maxSide, qint64 secondLookPixels = 0) const;
    // The picture's size upright (a JPEG's sides swapped where its
    // orientation turns it a quarter).
    QSize uprightSize() const;
};

// Reads a picture file for the barcode reader: PNG, JPEG or BMP, told by the
// file's content (not its name), decoded at most `maxSide` pixels on its
// longer side, and turned upright where a JPEG's EXIF orientation says its
// pixels are stored turned.
//
// The file's structure is walked first (JpegLayout, PngLayout, BmpLayout)
// and the file refused when it asks for more than the bounds allow; the
// decoder is then handed only the parts it needs. Null when the file cannot
// be read, is refused, or `cancel` is set during the read: the decoder reads
// through a device that fails once it is set, and no step between its reads
// runs long, so the read ends soon after. Any thread.
class PictureFile {
public:
    static QImage read(const QString& path, const PictureBounds& bounds, const std::atomic<bool>* cancel = nullptr);
    // The same for a file already open (from its start; it stays open).
    // A device works as well, as long as it is random access: the reading
    // process reads its descriptor through one that never asks the system
    // about a file.
    static QImage read(QIODevice& file, const PictureBounds& bounds, const std::atomic<bool>* cancel = nullptr);
    // The same for a file already walked (`walk`, from walk() on this file
    // with the same bounds): the file is not walked again.
    // With `full`, a PNG or BMP larger than maxSide also hands back the
    // picture as decoded (upright, 8 bits a channel or grey), for the
    // reader's second look; its decode budget counts it.
    static QImage read(QIODevice& file, const PictureWalk& walk, const PictureBounds& bounds,
                       const std::atomic<bool>* cancel = nullptr, QImage* full = nullptr);
    // Whether a picture the walk admitted, reported by Qt's decoder as
    // `size` and `format`, is decoded: `read` refuses it otherwise. The
    // walk refuses whatever this would (its decode counted the same way).
    static bool decodeAdmitted(const PictureWalk& walk, QSize size, QImage::Format format,
                               const PictureBounds& bounds);
    // Only the walk of the file's structure: what the file asks for,
    // without decoding anything (milliseconds, a few reads of the file).
    static PictureWalk walk(QIODevice& file, const PictureBounds& bounds, const std::atomic<bool>* cancel = nullptr);
    // Opens `path` for reading without blocking (O_NONBLOCK, close-on-exec,
    // never a controlling terminal) and keeps it only when it is a regular
    // file: a FIFO, a device, a socket or a folder is refused. Answers the
    // descriptor, its O_NONBLOCK cleared, or -1; the caller closes it.
    static int openRegular(const QString& path);

    // What the decode of a PNG or BMP of `size` pixels, decoded by Qt as
    // `format`, holds at its peak on the way to a picture of at most
    // `maxSide`: the decoded picture, the 32-bit copy Qt's smooth scaling
    // makes of a picture of fewer bits but grey (a 64-bit or 16-bit grey
    // one is first narrowed in place, one of one bit a pixel made 8-bit grey
    // beside it; a grey one scales in grey), the scaled picture and its grey
    // copies for the scan, and the second look's lines where it has one
    // (its lines down, ReaderLimits::secondLookLines within
    // `secondLookPixels`, and no more again of their doubled copies for
    // zbar; and what it holds by the
    // picture's width and height: 8 bytes a pixel of width, 3 of height).
    // Every row is counted padded to whole 4 bytes, as Qt pads it.
    static qint64 decodeBytes(QSize size, QImage::Format format, int maxSide, qint64 secondLookPixels = 0);

    // `picture` turned as EXIF orientation `orientation` (1 to 8) asks, so
    // that it shows as it was seen.
    static QImage oriented(const QImage& picture, int orientation);
};
