#include "platform/core/PictureFile.h"

#include "platform/core/ReaderLimits.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/BmpLayout.h"
#include "platform/core/FileSpanDevice.h"
#include "platform/core/JpegLayout.h"
#include "platform/core/PngLayout.h"
#include "platform/core/ReaderLimits.h"

namespace {

// The picture's format, from its first bytes: only what the picture button
// offers is read, whatever the file is called.
QByteArray pictureFormat(const QByteArray& head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
    if (head.startsWith("\xff\xd8\xff")) return "jpeg";
    if (head.startsWith("BM")) return "bmp";
    return QByteArray();
}

// The name of a picture's kind the reader does not read, told by its
// first bytes, or empty: HEIC and HEIF (a phone's photos), AVIF, WebP
// (saved from the web, a messenger's stickers), GIF and TIFF. HEIF and AVIF are ISO media files: an 'ftyp' box whose brands
// (the major one, then the compatible ones the box lists) tell the kind;
// a video in the same box is not a picture.
QByteArray otherKind(const QByteArray& head) {
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return "GIF";
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") return "WebP";
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4))) return "TIFF";
    if (head.size() < 16 || head.mid(4, 4) != "ftyp") return QByteArray();
    const qint64 boxSize = qFromBigEndian<quint32>(head.constData());
    QList<QByteArray> brands{head.mid(8, 4)};
    for (qint64 at = 16; at + 4 <= std::min<qint64>(boxSize, head.size()); at += 4) brands.append(head.mid(at, 4));
    const auto any = [&brands](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&brands](const char* n) { return brands.contains(n); });
    };
    // The major brand decides where it names a kind; a generic one
    // ('mif1', 'msf1') leaves it to the compatible brands.
    const QByteArray major = brands.first();
    const auto heic = {"heic", "heix", "heim", "heis", "hevc", "hevx", "hevm", "hevs"};
    const auto avif = {"avif", "avis"};
    if (std::any_of(avif.begin(), avif.end(), [&major](const char* n) { return major == n; })) return "AVIF";
    if (std::any_of(heic.begin(), heic.end(), [&major](const char* n) { return major == n; })) return "HEIC";
    if (any(avif)) return "AVIF";
    if (any(heic)) return "HEIC";
    if (any({"mif1", "msf1"})) return "HEIF";
    return QByteArray();
}

// The decoder's small reads are answered from blocks of this many bytes.
constexpr qint64 kReadAheadBytes = 64 * 1024;

bool isCancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// `full` fitted to `maxSide` on its longer side (at least a pixel each way).
QSize scanSize(QSize full, int maxSide) {
    if (full.width() <= maxSide && full.height() <= maxSide) return full;
    return full.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// `grey` (one byte a pixel; a palette's index, whose grey level `levels`
// gives) scaled down to `target`: each pixel the mean of the source pixels
// it covers, parts of pixels at its edges weighed by the part covered, as
// Qt's smooth scaling averages when it scales down. It reads the picture a
// row at a time and holds two rows of sums: no copy of the whole picture.
QImage greyScaledDown(const QImage& grey, QSize target, const uchar* levels) {
    const qint64 W = grey.width(), H = grey.height();
    const int w = target.width(), h = target.height();
    QImage out(target, QImage::Format_Grayscale8);
    if (out.isNull()) return out;
    // Source column x covers [x * w, (x + 1) * w) of the target's columns
    // in units of 1 / W: `split` of it falls in column `column[x]`, the
    // rest in the next one. Every target column so gathers a weight of W.
    // The loops below work on plain pointers: they run over every pixel of
    // the largest scans, and a test build runs them unoptimised.
    QList<int> columns(W);
    QList<quint32> splits(W);
    int* column = columns.data();
    quint32* split = splits.data();
    for (qint64 x = 0; x < W; ++x) {
        const qint64 from = x * w, to = from + w, edge = (from / W + 1) * W;
        column[x] = int(from / W);
        split[x] = quint32(qMin(to, edge) - from);
    }
    QList<quint32> acrossRow(w + 1);
    quint32* across = acrossRow.data();
    QList<quint64> sums(2 * (w + 1), 0);
    quint64* rowSum = sums.data();        // the target row being gathered
    quint64* nextSum = rowSum + (w + 1);  // the one after it
    int row = 0;
    const quint64 total = quint64(W) * quint64(H);
    const auto finishRow = [&](int r) {
        uchar* line = out.scanLine(r);
        for (int i = 0; i < w; ++i) line[i] = uchar((rowSum[i] + total / 2) / total);
    };
    for (qint64 y = 0; y < H; ++y) {
        std::fill(across, across + w + 1, 0);
        const uchar* in = grey.constScanLine(int(y));
        const quint32 whole = quint32(w);
        for (qint64 x = 0; x < W; ++x) {
            const quint32 v = levels[in[x]];
            const quint32 part = v * split[x];
            quint32* to = across + column[x];
            to[0] += part;
            to[1] += v * whole - part;
        }
        // The same split down the rows.
        const qint64 from = y * h, to = from + h;
        int r = int(from / H);
        while (row < r) {
            finishRow(row++);
            std::swap(rowSum, nextSum);
            std::fill(nextSum, nextSum + w + 1, 0);
        }
        const qint64 edge = (qint64(r) + 1) * H;
        const quint64 up = quint64(qMin(to, edge) - from), down = quint64(h) - up;
        for (int i = 0; i < w; ++i) {
            rowSum[i] += quint64(across[i]) * up;
            nextSum[i] += quint64(across[i]) * down;
        }
    }
    while (row < h) {
        finishRow(row++);
        std::swap(rowSum, nextSum);
        std::fill(nextSum, nextSum + w + 1, 0);
    }
    return out;
}

// A picture of one bit a pixel as 8-bit grey, eight pixels a byte at a
// time, each of its two colours as the grey Qt's own conversion gives it (an
// index past its colour table black for 0, white for 1). That conversion
// would go through a 32-bit copy of the whole picture, four times the grey
// one: here it converts a picture of two pixels.
QImage greyOfBits(const QImage& bits) {
    QImage out(bits.size(), QImage::Format_Grayscale8);
    if (out.isNull()) return out;
    const QList<QRgb> colours = bits.colorTable();
    QImage pair(2, 1, bits.format());
    pair.setColorTable({colours.value(0, qRgb(0, 0, 0)), colours.value(1, qRgb(255, 255, 255))});
    pair.setColorSpace(bits.colorSpace());
    pair.setPixel(0, 0, 0);
    pair.setPixel(1, 0, 1);
    const QImage greys = pair.convertToFormat(QImage::Format_Grayscale8);
    if (greys.isNull()) return QImage();
    const uchar level[2] = {greys.constScanLine(0)[0], greys.constScanLine(0)[1]};
    const bool lowBitFirst = bits.format() == QImage::Format_MonoLSB;
    uchar eight[256][8];
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i) eight[b][i] = level[(b >> (lowBitFirst ? i : 7 - i)) & 1];
    const int w = bits.width(), whole = w / 8, rest = w % 8;
    const qsizetype stride = out.bytesPerLine();
    uchar* line = out.bits();
    for (int y = 0; y < bits.height(); ++y, line += stride) {
        const uchar* in = bits.constScanLine(y);
        for (int x = 0; x < whole; ++x) std::memcpy(line + 8 * x, eight[in[x]], 8);
        if (rest > 0) std::memcpy(line + 8 * whole, eight[in[whole]], size_t(rest));
    }
    return out;
}

// A colour as it shows over white: its alpha's part of it, the rest white
// (`full` the channels' most, 255 or 65535). Rounded to the nearest.
template <typename T>
T overWhite(T channel, T alpha, quint32 full) {
    return T((quint64(channel) * alpha + full / 2) / full + (full - alpha));
}

// An 8-bit colour as it shows over white, opaque.
QRgb rgbOverWhite(QRgb c) {
    const quint32 a = quint32(qAlpha(c));
    return qRgb(int(overWhite<quint32>(quint32(qRed(c)), a, 255)), int(overWhite<quint32>(quint32(qGreen(c)), a, 255)),
                int(overWhite<quint32>(quint32(qBlue(c)), a, 255)));
}

// Whether a pixel of the picture (of ARGB32 or RGBA64 layout) lets
// anything under it show.
bool seeThrough(const QImage& picture) {
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.format() == QImage::Format_RGBA64) {
            const QRgba64* in = reinterpret_cast<const QRgba64*>(picture.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (in[x].alpha() != 65535) return true;
        } else {
            const QRgb* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            quint32 all = 0xffffffffu;
            for (int x = 0; x < w; ++x) all &= in[x];
            if ((all >> 24) != 0xff) return true;
        }
    }
    return false;
}

// A picture with an alpha channel (RGBA or grey and alpha, 8 or 16 bits; a
// palette or one bit a pixel with transparent colours) laid over white in
// place, as every viewer shows it: a code saved from a web page is black
// bars on a transparent background, whose stored colour is mostly black.
// Every look and the preview then see the picture the customer sees. A
// picture whose every pixel is opaque is left as decoded, to be read as it
// always was.
void showOnWhite(QImage& picture) {
    switch (picture.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        if (picture.hasAlphaChannel()) {
            QList<QRgb> colours = picture.colorTable();
            for (QRgb& c : colours) c = rgbOverWhite(c);
            picture.setColorTable(colours);
        }
        break;
    case QImage::Format_ARGB32:
        if (!seeThrough(picture)) break;
        for (int y = 0; y < picture.height(); ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) line[x] = rgbOverWhite(line[x]);
        }
        picture.reinterpretAsFormat(QImage::Format_RGB32);
        break;
    case QImage::Format_RGBA64:
        if (!seeThrough(picture)) break;
        // At 16 bits, before the picture is narrowed to 8.
        for (int y = 0; y < picture.height(); ++y) {
            QRgba64* line = reinterpret_cast<QRgba64*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const QRgba64 c = line[x];
                const quint16 a = c.alpha();
                line[x] = QRgba64::fromRgba64(overWhite<quint16>(c.red(), a, 65535),
                                              overWhite<quint16>(c.green(), a, 65535),
                                              overWhite<quint16>(c.blue(), a, 65535), 65535);
            }
        }
        picture.reinterpretAsFormat(QImage::Format_RGBX64);
        break;
    default:
        // Qt's PNG and BMP readers decode a picture with alpha to one of
        // the layouts above.
        break;
    }
}

// A PNG or BMP decoded whole, shown on white where it has an alpha
// channel, and narrowed in place for the scan: a picture of 64 bits or
// 16-bit grey to 32 or 8 bits (the scan reads 8-bit grey, the preview 8
// bits a channel), one bit a pixel to 8-bit grey (a scanner's black and
// white; the scan reads grey, and two colours show as well as their
// greys).
void narrow(QImage& picture) {
    showOnWhite(picture);
    switch (picture.format()) {
    case QImage::Format_RGBX64:
        picture.convertTo(QImage::Format_RGB32);
        break;
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_ARGB32:
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        break;
    case QImage::Format_Grayscale16:
        picture.convertTo(QImage::Format_Grayscale8);
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        picture = greyOfBits(picture);
        break;
    default:
        break;
    }
}

// The narrowed picture scaled down to `target` when larger. Qt's smooth
// scaling works on 32 or 64 bits a pixel and converts anything else to that
// first: so it makes no copy of a 32-bit picture, and a 32-bit one of a
// narrower. A grey picture (8-bit grey, or a palette of greys: a scan) is
// scaled down here instead, into 8-bit grey, without that copy.
QImage forScan(const QImage& picture, QSize target) {
    if (picture.size() == target) return picture;
    if (picture.format() == QImage::Format_Grayscale8 ||
        (picture.format() == QImage::Format_Indexed8 && picture.allGray())) {
        uchar levels[256];
        const QList<QRgb> palette = picture.colorTable();
        for (int i = 0; i < 256; ++i)
            levels[i] =
                picture.format() == QImage::Format_Grayscale8 ? uchar(i) : uchar(qGray(palette.value(i)));
        return greyScaledDown(picture, target, levels);
    }
    return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The format Qt's PNG reader decodes a picture of this layout to: a
// transparency chunk makes grey of 2 to 8 bits a palette, and 16-bit grey
// or colour one with alpha.
QImage::Format pngFormat(const PngLayout& png) {
    const bool wide = png.bitDepth == 16;
    const bool alpha = png.transparency;
    switch (png.colourType) {
        case 0:
            if (png.bitDepth == 1) return QImage::Format_Mono;
            if (wide) return alpha ? QImage::Format_RGBA64 : QImage::Format_Grayscale16;
            return png.bitDepth == 8 && !alpha ? QImage::Format_Grayscale8 : QImage::Format_Indexed8;
        case 2:
            if (wide) return alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
            return alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        case 3:
            return png.bitDepth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
        default:
            return wide ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    }
}

// The format Qt's BMP reader decodes a picture of this layout to.
QImage::Format bmpFormat(const BmpLayout& bmp) {
    if (bmp.bitCount == 1) return QImage::Format_Mono;
    return bmp.bitCount <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
}

}  // namespace

qint64 PictureWalk::decodeBytes(int maxSide, qint64 secondLookPixels) const {
    // (The walk counts it before it admits the file: by format, not validity.)
    if (format == "png")
        return PictureFile::decodeBytes(QSize(png.width, png.height), pngFormat(png), maxSide, secondLookPixels);
    if (format == "bmp")
        return PictureFile::decodeBytes(QSize(bmp.width, bmp.height), bmpFormat(bmp), maxSide, secondLookPixels);
    return 0;
}

QSize PictureWalk::uprightSize() const {
    if (format == "jpeg") return orientation >= 5 ? QSize(jpeg.height, jpeg.width) : QSize(jpeg.width, jpeg.height);
    if (format == "png") return QSize(png.width, png.height);
    return QSize(bmp.width, bmp.height);
}

qint64 PictureFile::decodeBytes(QSize size, QImage::Format format, int maxSide, qint64 secondLookPixels) {
    const qint64 pixels = qint64(size.width()) * size.height();
    // A header may claim 2^31 a side: far past any budget, counted as such
    // rather than overflow.
    if (pixels > (qint64(1) << 40)) return std::numeric_limits<qint64>::max();
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    // Every picture as Qt holds it, each row padded to whole 4 bytes (a
    // picture a pixel wide holds 4 bytes a row whatever its depth). One
    // bit a pixel is made 8-bit grey before anything else: both are held
    // while it is.
    const bool oneBit = format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
    const auto rows = [&size](int bitsPerPixel) {
        return (qint64(size.width()) * bitsPerPixel + 31) / 32 * 4 * size.height();
    };
    qint64 total = oneBit ? rows(1) + rows(8) : rows(bits);
    const QSize target = scanSize(size, maxSide);
    // 8-bit grey scales in grey (16-bit grey and one bit a pixel narrowed
    // to it first); any other narrower picture through a 32-bit copy (a
    // palette may hold colours).
    if (format == QImage::Format_Grayscale16)
        total += rows(8);
    else if (target != size && bits < 32 && format != QImage::Format_Grayscale8 && !oneBit)
        total += rows(32);
    // The second look's lines, while the picture is held: those down it
    // (as many as its lines across, within secondLookPixels; one line as
    // long as the picture is tall at the least) and their doubled copy for
    // zbar; and what it holds by the picture's width: a row's sums (4 bytes
    // a pixel), the row in grey, the lines across of a batch and their
    // doubled copy. They are made once the first look's copies are gone:
    // the picture then held is the one narrowed for the scan (one bit a
    // pixel made grey; counted at its decoded depth otherwise), beside
    // these lines, whichever of the two moments holds more.
    if (target != size && secondLookPixels > 0) {
        const ReaderLimits::SecondLookLines lines = ReaderLimits::secondLookLines(size, secondLookPixels);
        const qint64 down = (qint64(size.width()) + lines.columns - 1) / lines.columns * size.height();
        const qint64 held = oneBit ? rows(8) : rows(bits);
        total = std::max(total, held + 2 * std::min(down, secondLookPixels) + 8 * qint64(size.width()) +
                                    3 * qint64(size.height()));
    }
    // The scaled picture (32 bits a pixel at most), the scan's grey copy
    // and the copy zbar reads.
    return total + qint64(target.width()) * target.height() * (4 + 1 + 1);
}

bool PictureFile::decodeAdmitted(const PictureWalk& walk, QSize size, QImage::Format format,
                                 const PictureBounds& bounds) {
    if (!walk.valid || format == QImage::Format_Invalid || !size.isValid() || size.isEmpty()) return false;
    // Counted as Qt decodes it, and as the walk counted it: the larger.
    const qint64 bytes = std::max(decodeBytes(size, format, bounds.maxSide, bounds.secondLookPixels),
                                  walk.decodeBytes(bounds.maxSide, bounds.secondLookPixels));
    return bytes <= bounds.maxDecodeBytes;
}

QImage PictureFile::oriented(const QImage& picture, int orientation) {
    // Qt turns clockwise for a positive angle (y grows downwards).
    switch (orientation) {
    case 2: return picture.mirrored(true, false);
    case 3: return picture.mirrored(true, true);
    case 4: return picture.mirrored(false, true);
    case 5: return picture.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6: return picture.transformed(QTransform().rotate(90));
    case 7: return picture.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8: return picture.transformed(QTransform().rotate(270));
    default: return picture;
    }
}

int PictureFile::openRegular(const QString& path) {
    // Without blocking: a FIFO with no writer, or a device, would hold the
    // open for ever. Only a regular file is kept.
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty()) return -1;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never block; the flag goes so that whoever
    // reads it later sees an ordinary descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

PictureWalk PictureFile::walk(QIODevice& file, const PictureBounds& bounds, const std::atomic<bool>* cancel) {
    PictureWalk out;
    if (!file.isOpen() || file.isSequential() || !file.seek(0)) return out;
    // The size first: a file larger than any photo or scan is not read at all.
    const qint64 size = file.size();
    const QByteArray head = file.peek(64);
    const QByteArray format = out.format = pictureFormat(head);
    // A picture of a kind not read is told by its kind, whatever its size.
    if (format.isEmpty() && !(out.otherKind = otherKind(head)).isEmpty()) return out;
    if (size > std::max(bounds.maxFileBytes, bounds.maxBmpFileBytes) ||
        (format != "bmp" && size > bounds.maxFileBytes)) {
        out.tooLarge = !format.isEmpty();
        return out;
    }
    if (format.isEmpty()) return out;

    // What the file's structure asks for decides whether it is decoded at
    // all, and which of its bytes the decoder is given.
    QList<FileSpan> kept{{0, size}};
    {
        FileSpanDevice whole(file, kept, cancel);
        if (!whole.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return out;
        if (format == "jpeg") {
            const JpegLayout& layout = out.jpeg = JpegLayout::read(whole, bounds.maxJpegScans);
            if (!layout.valid || layout.scans > bounds.maxJpegScans) return out;
            if (layout.coefficientBytes() > bounds.maxJpegCoefficientBytes ||
                layout.scanBlocks + layout.blocks > bounds.maxJpegBlockPasses) {
                out.tooLarge = true;
                return out;
            }
            kept = layout.kept;
            out.orientation = layout.orientation;
        } else if (format == "png") {
            const PngLayout& layout = out.png = PngLayout::read(whole);
            if (!layout.valid) return out;
            if (layout.inflatedBytes() + qint64(layout.width) * layout.height > bounds.maxPngWork) {
                out.tooLarge = true;
                return out;
            }
            kept = layout.kept;
        } else {
            out.bmp = BmpLayout::read(whole);
            if (!out.bmp.valid) return out;
        }
    }
    if (isCancelled(cancel)) return out;
    out.kept = kept;
    // A PNG or BMP decodes whole: what its decode holds, counted as `read`
    // counts it, is bounded here already, so that no reading process is
    // started for a picture it would refuse.
    if (format != "jpeg" && out.decodeBytes(bounds.maxSide, bounds.secondLookPixels) > bounds.maxDecodeBytes) {
        out.tooLarge = true;
        return out;
    }
    // And what it costs: rows by the million, or an arithmetic-coded JPEG's
    // blocks, that its reading could not get through in its time.
    if (bounds.priced && !ReaderLimits::withinPrice(out)) {
        out.tooLarge = true;
        return out;
    }
    out.valid = true;
    return out;
}

QImage PictureFile::read(const QString& path, const PictureBounds& bounds, const std::atomic<bool>* cancel) {
    const int fd = openRegular(path);
    if (fd < 0) return QImage();
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QImage();
    }
    return read(file, bounds, cancel);
}

QImage PictureFile::read(QIODevice& file, const PictureBounds& bounds, const std::atomic<bool>* cancel) {
    return read(file, walk(file, bounds, cancel), bounds, cancel);
}

QImage PictureFile::read(QIODevice& file, const PictureWalk& walked, const PictureBounds& bounds,
                         const std::atomic<bool>* cancel, QImage* decoded) {
    if (!walked.valid || isCancelled(cancel)) return QImage();
    const QByteArray& format = walked.format;
    const int orientation = walked.orientation;

    FileSpanDevice stream(file, walked.kept, cancel);
    if (!stream.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return QImage();
    // Qt's BMP reader reads a row (a run-length coded one a byte) at a
    // time: a picture a pixel wide and millions of rows tall would be
    // millions of reads of the file.
    stream.setReadAhead(kReadAheadBytes);
    // The format told above, and no other: Qt would otherwise try every
    // format it knows on a file that is not what it claims.
    QImageReader reader(&stream, format);
    reader.setAutoDetectImageFormat(false);
    QSize full = reader.size();
    if (format == "bmp") {
        // Qt reports a picture stored top row first with its height
        // negative (and decodes it upright). Anything but the size the
        // walk counted is refused.
        if (full != QSize(walked.bmp.width, walked.bmp.topDown ? -walked.bmp.height : walked.bmp.height)) return QImage();
        full = QSize(walked.bmp.width, walked.bmp.height);
    } else if (format == "jpeg" && full != QSize(walked.jpeg.width, walked.jpeg.height)) {
        // Its coefficients and block passes were counted from the frame the
        // walk read: a decoder that sees another size is refused.
        return QImage();
    }
    if (!full.isValid() || full.isEmpty()) return QImage();
    const QSize target = scanSize(full, bounds.maxSide);
    QImage picture;
    if (format == "jpeg") {
        // JPEG scales while it decodes (by eighths, then smoothly), so a
        // phone photo never exists in memory at full size; one in several
        // scans has been measured against the coefficient budget above.
        if (target != full) reader.setScaledSize(target);
        picture = reader.read();
    } else {
        // Other formats decode every pixel even when scaled, so they are
        // read whole and scaled afterwards, within the budget; Qt's own
        // allocation limit is set to it as well. Qt reckons a picture at 32
        // bits a pixel at least, so a picture of one bit a pixel the budget
        // admits (counted as the grey it is made into) is let through at
        // its own size.
        if (!decodeAdmitted(walked, full, reader.imageFormat(), bounds)) return QImage();
        const qint64 reckoned = std::max(bounds.maxDecodeBytes, qint64(full.width()) * full.height() * 4);
        reader.setAllocationLimit(int(qMin<qint64>((reckoned >> 20) + 1, 1 << 30)));
        picture = reader.read();
        if (!picture.isNull() && !isCancelled(cancel)) {
            narrow(picture);
            // Held for the second look only where the scan sees less.
            if (decoded && picture.size() != target) *decoded = picture;
            picture = forScan(picture, target);
        }
    }
    if (picture.isNull() || isCancelled(cancel)) return QImage();
    return oriented(picture, orientation);
}
