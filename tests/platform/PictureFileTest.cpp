// A picture file read for the barcode reader, through the walks and Qt's
// decoders, with bounds small enough that small files made here meet them:
// the file-size cap, the decode budget counted in the bytes a pixel decodes
// to, a PNG's work, text that never reaches the decoder, a photo's
// orientation, a BMP stored top row first, a phone's photo of the bill, and
// a read cancelled.
#include <gtest/gtest.h>

#include <algorithm>

#include <QBuffer>
#include <zbar.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "platform/core/PictureFile.h"
#include "support/BillPictures.h"
#include "support/TempDataDir.h"

using namespace bill_pictures;

namespace {

// The largest difference, in grey levels, between `read` and `original`
// scaled to `read`'s size as Qt's smooth scaling makes it, in 8-bit grey.
int mostGreyDifference(const QImage& read, const QImage& original) {
    const QImage smooth = original.scaled(read.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_Grayscale8);
    int most = 0;
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x)
            most = qMax(most, qAbs(int(read.constScanLine(y)[x]) - int(smooth.constScanLine(y)[x])));
    return most;
}

PictureBounds roomy() {
    PictureBounds b;
    b.maxFileBytes = 64LL << 20;
    b.maxSide = 2048;
    b.maxJpegScans = 32;
    b.maxJpegCoefficientBytes = 160LL << 20;
    b.maxJpegBlockPasses = 32LL << 20;
    b.maxDecodeBytes = 160LL << 20;
    b.maxPngWork = 48LL << 20;
    return b;
}

class PictureFileTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.file(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    QImage read(const QByteArray& bytes, const PictureBounds& bounds, const std::atomic<bool>* cancel = nullptr) {
        return PictureFile::read(write(QStringLiteral("picture"), bytes), bounds, cancel);
    }
    TempDataDir dir_;
};

// Four quadrants of distinct colours: which way up a picture is shows.
QImage quadrants(QSize size) {
    QImage out(size, QImage::Format_RGB32);
    const int w = size.width(), h = size.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.setPixel(x, y, y < h / 2 ? (x < w / 2 ? qRgb(220, 30, 30) : qRgb(30, 200, 30))
                                         : (x < w / 2 ? qRgb(30, 30, 220) : qRgb(240, 240, 40)));
    return out;
}

bool near(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) < 48 && qAbs(qGreen(a) - qGreen(b)) < 48 && qAbs(qBlue(a) - qBlue(b)) < 48;
}

// The codes zbar finds in `picture`, every symbology it knows enabled.
QStringList scannedCodes(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray y800;
    for (int y = 0; y < grey.height(); ++y)
        y800.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    zbar::zbar_image_t* image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, unsigned(grey.width()), unsigned(grey.height()));
    zbar::zbar_image_set_data(image, y800.constData(), unsigned(y800.size()), nullptr);
    QStringList out;
    if (zbar::zbar_scan_image(scanner, image) > 0)
        for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(image); s; s = zbar::zbar_symbol_next(s))
            out.append(QString::fromLatin1(zbar::zbar_symbol_get_data(s)));
    zbar::zbar_image_destroy(image);
    zbar::zbar_image_scanner_destroy(scanner);
    return out;
}

}  // namespace

// The budget counts the bytes a pixel takes as Qt decodes it, the 32-bit
// copy smooth scaling makes of a narrower picture but grey (8-bit grey
// scales in grey; 16-bit grey is narrowed to it first, one bit a pixel is
// made grey beside it, its rows of 100 pixels padded to 16 bytes), and the
// scaled picture with its grey copies: a picture exactly at the budget is
// read (scaled to the side), one byte less of budget refuses it, in the
// walk already. Alpha is laid over white where the picture is held, in
// place: no byte more.
TEST_F(PictureFileTest, TheDecodeBudgetCountsDepthAndChannels) {
    const int side = 64;
    const qint64 pixels = 100 * 100, scanned = qint64(side) * side * 6;
    struct Case {
        const char* name;
        QByteArray bytes;
        QImage::Format decoded;
        qint64 budget;
    };
    const Case cases[] = {
        {"PNG 16-bit grey", blankPng(QSize(100, 100), 16, 0), QImage::Format_Grayscale16, pixels * (2 + 1) + scanned},
        {"PNG 8-bit grey", blankPng(QSize(100, 100), 8, 0), QImage::Format_Grayscale8, pixels * 1 + scanned},
        {"PNG 1-bit grey", blankPng(QSize(100, 100), 1, 0), QImage::Format_Mono, 100 * 16 + pixels + scanned},
        {"PNG palette", blankPng(QSize(100, 100), 8, 3), QImage::Format_Indexed8, pixels * (1 + 4) + scanned},
        {"PNG 8-bit colour", blankPng(QSize(100, 100), 8, 2), QImage::Format_RGB32, pixels * 4 + scanned},
        {"PNG 16-bit colour", blankPng(QSize(100, 100), 16, 2), QImage::Format_RGBX64, pixels * 8 + scanned},
        {"PNG 16-bit colour and alpha", blankPng(QSize(100, 100), 16, 6), QImage::Format_RGBA64, pixels * 8 + scanned},
        {"BMP 16 bits", bmpFile(QSize(100, 100), 16, 3, QByteArray(100 * 200, '\0')), QImage::Format_RGB32,
         pixels * 4 + scanned},
        {"BMP 8 bits, run-length", bmpFile(QSize(100, 100), 8, 1, QByteArray("\0\1", 2)), QImage::Format_Indexed8,
         pixels * (1 + 4) + scanned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureFile::decodeBytes(QSize(100, 100), c.decoded, side), c.budget);
        PictureBounds bounds = roomy();
        bounds.maxSide = side;
        bounds.maxDecodeBytes = c.budget;
        const QImage read = this->read(c.bytes, bounds);
        EXPECT_EQ(read.size(), QSize(side, side));
        bounds.maxDecodeBytes = c.budget - 1;
        EXPECT_TRUE(this->read(c.bytes, bounds).isNull());
        QBuffer file;
        file.setData(c.bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PictureWalk walked = PictureFile::walk(file, bounds);
        EXPECT_FALSE(walked.valid);
        EXPECT_TRUE(walked.tooLarge);
        // The second look's lines are counted where the picture is larger
        // than the side: two bytes a pixel of their bound (the lines held and
        // the copies zbar scans), and 8 a pixel of its width (a row's sums,
        // its grey, the lines across and their copies), 3 of its height (a
        // line down as long as the picture is tall, and its copy). They are
        // made once the first look's copies are gone, beside the picture
        // narrowed for the scan (one bit a pixel made grey, any other at its
        // decoded depth): whichever of the two moments holds more.
        const int heldBits = c.decoded == QImage::Format_Mono ? 8 : QImage::toPixelFormat(c.decoded).bitsPerPixel();
        const qint64 held = pixels * heldBits / 8;
        EXPECT_EQ(PictureFile::decodeBytes(QSize(100, 100), c.decoded, side, 1000),
                  std::max(c.budget - scanned, held + 2000 + 800 + 300) + scanned);
    }
    // A picture within the side is handed back at its size, narrowed to 8
    // bits a channel.
    PictureBounds bounds = roomy();
    bounds.maxDecodeBytes = PictureFile::decodeBytes(QSize(100, 100), QImage::Format_Grayscale16, 2048);
    EXPECT_EQ(bounds.maxDecodeBytes, pixels * 3 + pixels * 6);
    const QImage grey = read(blankPng(QSize(100, 100), 16, 0), bounds);
    EXPECT_EQ(grey.size(), QSize(100, 100));
    EXPECT_EQ(grey.format(), QImage::Format_Grayscale8);
    // Every sample 0 with an alpha channel: all transparent, shown on white.
    const QImage clear = read(blankPng(QSize(100, 100), 16, 6), roomy());
    EXPECT_EQ(clear.format(), QImage::Format_RGB32);
    EXPECT_EQ(clear.pixel(50, 50), qRgb(255, 255, 255));
}

// A picture of one bit a pixel (a document scanner's black and white, here
// an A4 page's width at 600 dpi) is made 8-bit grey before anything else,
// without the 32-bit copy Qt's own conversion makes: the budget counts what
// the read holds, Qt's decoded picture and the grey beside it as Qt pads
// their rows, and the scaled picture with its grey copies, whatever the two
// colours and however the file stores them. At that budget the picture
// reads as Qt's own grey of it, scaled; one byte less refuses it in the
// walk. Qt's allocation limit, which reckons every picture at 32 bits a
// pixel, refuses none the budget admits.
TEST_F(PictureFileTest, AOneBitPictureIsCountedAsTheGreyItIsMadeInto) {
    const QSize size(4961, 600);
    const int side = 2048;
    const QSize target = size.scaled(side, side, Qt::KeepAspectRatio);
    QImage mono(size, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = mono.scanLine(y);
        std::memset(line, 0, size_t(mono.bytesPerLine()));
        for (int x = 0; x < size.width(); ++x)
            if ((x / 7 + y / 5) % 2) line[x / 8] = uchar(line[x / 8] | (0x80 >> (x % 8)));
    }
    QImage coloured = mono;
    coloured.setColorTable({qRgb(20, 40, 160), qRgb(250, 230, 60)});
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"1-bit grey PNG", oneBitGreyPng(mono)},
        {"1-bit PNG of two colours", pngOf(coloured)},
        {"1-bit BMP", oneBitBmp(mono)},
        {"1-bit BMP, top row first", oneBitBmp(mono, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer file;
        file.setData(c.bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage decoded = QImageReader(&file).read();
        ASSERT_EQ(decoded.format(), QImage::Format_Mono);
        ASSERT_EQ(decoded.size(), size);
        const QImage grey = decoded.convertToFormat(QImage::Format_Grayscale8);
        const qint64 held = decoded.sizeInBytes() + grey.sizeInBytes() + qint64(target.width()) * target.height() * 6;
        EXPECT_EQ(PictureFile::decodeBytes(size, QImage::Format_Mono, side), held);

        PictureBounds bounds = roomy();
        bounds.maxSide = side;
        bounds.maxDecodeBytes = held;
        // Reckoned at 32 bits a pixel, the picture is past Qt's allocation
        // limit set from this budget alone.
        ASSERT_GT(qint64(size.width()) * size.height() * 4, ((held >> 20) + 1) << 20);
        const QImage read = this->read(c.bytes, bounds);
        ASSERT_EQ(read.size(), target);
        EXPECT_EQ(read.format(), QImage::Format_Grayscale8);
        EXPECT_LE(mostGreyDifference(read, grey), 2);

        bounds.maxDecodeBytes = held - 1;
        file.seek(0);
        const PictureWalk walked = PictureFile::walk(file, bounds);
        EXPECT_FALSE(walked.valid);
        EXPECT_TRUE(walked.tooLarge);
        EXPECT_TRUE(this->read(c.bytes, bounds).isNull());
    }
}

// A PNG's work (the bytes its rows inflate to and its pixels) and the file's
// size are bounded; a JPEG's scans too, counted where they hide.
TEST_F(PictureFileTest, TheFileSizeAndTheStructureAreBounded) {
    const QByteArray rgb = blankPng(QSize(100, 100), 8, 2);
    const qint64 work = 100 * (1 + 300) + 100 * 100;
    const QByteArray restarts = plainJpeg(QSize(64, 64), false, true, false, 1);
    const QByteArray bmp = bmpFile(QSize(16, 16), 24, 0, QByteArray(16 * 48, '\0'));
    struct Case {
        const char* name;
        QByteArray bytes;
        PictureBounds bounds;
        bool read;
    };
    PictureBounds atWork = roomy(), pastWork = roomy(), atSize = roomy(), pastSize = roomy();
    atWork.maxPngWork = work;
    pastWork.maxPngWork = work - 1;
    atSize.maxFileBytes = rgb.size();
    pastSize.maxFileBytes = rgb.size() - 1;
    const Case cases[] = {
        {"PNG at its work", rgb, atWork, true},
        {"PNG past its work", rgb, pastWork, false},
        {"a file at the size cap", rgb, atSize, true},
        {"a file past it", rgb, pastSize, false},
        {"a JPEG at the cap", plainJpeg(QSize(64, 64), true, false), [&] {
             PictureBounds b = roomy();
             b.maxFileBytes = plainJpeg(QSize(64, 64), true, false).size();
             return b;
         }(), true},
        // A BMP holds its pixels as they are: its cap is its own.
        {"a BMP past the others' cap, at its own", bmp, [&] {
             PictureBounds b = roomy();
             b.maxFileBytes = 100;
             b.maxBmpFileBytes = bmp.size();
             return b;
         }(), true},
        {"a BMP past its own cap", bmp, [&] {
             PictureBounds b = roomy();
             b.maxFileBytes = 100;
             b.maxBmpFileBytes = bmp.size() - 1;
             return b;
         }(), false},
        {"a PNG within the BMP's cap, past its own", rgb, [&] {
             PictureBounds b = roomy();
             b.maxFileBytes = rgb.size() - 1;
             b.maxBmpFileBytes = rgb.size();
             return b;
         }(), false},
        {"progressive, restart markers", restarts, roomy(), true},
        {"hidden scans, restart interval", withHiddenScans(restarts, 40), roomy(), false},
        {"hidden scans, no restart interval", withHiddenScans(plainJpeg(QSize(64, 64), false, true), 3), roomy(),
         false},
        {"not a picture", QByteArray("GIF89a"), roomy(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!read(c.bytes, c.bounds).isNull(), c.read);
    }
}

// A picture of a kind the reader does not read is told by its first bytes,
// whatever it is called and whatever its size: the kinds as the usual tools
// write them, the brands a phone writes in a HEIF file's box, and files
// that only look alike (a video in the same box, a sound in RIFF) told as
// no picture. A PNG or JPEG names no other kind.
TEST_F(PictureFileTest, AKindNotReadIsToldByItsFirstBytes) {
    const auto ftyp = [](const char* major, const QByteArray& compatible) {
        QByteArray box(4, '\0');
        qToBigEndian<quint32>(quint32(16 + compatible.size()), box.data());
        return box + "ftyp" + major + QByteArray(4, '\0') + compatible + QByteArray(64, '\0');
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* kind;  // "" when none
    };
    QList<Case> cases;
    for (const PictureOfKind& p : picturesNotRead()) cases.append({p.kind, p.bytes, p.kind});
    cases += QList<Case>{
        {"HEIF with HEIC's brand among the compatible", ftyp("mif1", "miafheic"), "HEIC"},
        {"HEIF, no codec's brand", ftyp("mif1", "miaf"), "HEIF"},
        {"HEIF of an AVIF", ftyp("mif1", "miafavif"), "AVIF"},
        {"a burst of HEIC", ftyp("hevc", "msf1"), "HEIC"},
        {"a sequence of AVIF", ftyp("avis", "msf1"), "AVIF"},
        {"a brand past the box", ftyp("isom", "").replace(16, 4, "heic"), ""},
        {"an MP4 video", ftyp("isom", "iso2mp41"), ""},
        {"GIF87a", QByteArray("GIF87a") + QByteArray(20, '\0'), "GIF"},
        {"a big-endian TIFF", QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray(20, '\0'), "TIFF"},
        {"a WAV sound", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16) + QByteArray(20, '\0'), ""},
        {"a PNG", pngOf(quadrants(QSize(8, 8))), ""},
        {"a JPEG", jpegOf(quadrants(QSize(8, 8))), ""},
        {"empty", QByteArray(), ""},
    };
    // A HEIC photo past the largest file read is still told by its kind.
    PictureBounds small = roomy();
    small.maxFileBytes = small.maxBmpFileBytes = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer file;
        file.setData(c.bytes);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PictureWalk walked = PictureFile::walk(file, roomy());
        EXPECT_EQ(walked.otherKind.toStdString(), std::string(c.kind));
        if (*c.kind) {
            EXPECT_FALSE(walked.valid);
            EXPECT_TRUE(walked.format.isEmpty());
            EXPECT_EQ(PictureFile::walk(file, small).otherKind.toStdString(), std::string(c.kind));
        }
    }
}

// Text chunks and comment segments never reach the decoder, so Qt keeps
// none of them; decoded directly, the same files give their text.
TEST_F(PictureFileTest, TextNeverReachesTheDecoder) {
    const QImage picture = quadrants(QSize(32, 32));
    const QByteArray text = pngChunk("tEXt", QByteArray("Title\0bill", 10)) + zTxtChunk(100000);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"PNG", withPngChunks(pngOf(picture), text, text)},
        {"JPEG", withSegments(jpegOf(picture), jpegSegment(0xfe, "a comment") + jpegSegment(0xe1, exifOrientation(1)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(QImage::fromData(c.bytes).textKeys().isEmpty());
        const QImage read = this->read(c.bytes, roomy());
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), picture.size());
        EXPECT_TRUE(read.textKeys().isEmpty()) << read.textKeys().join(QLatin1Char(',')).toStdString();
    }
}

// A JPEG stored turned, with the EXIF orientation that says how, is handed
// back as it was seen, also when it is scaled down. Each stored picture is
// made from the orientation's definition (where its first row and column
// are shown), not from the code under test.
TEST_F(PictureFileTest, APhotoIsTurnedAsItsOrientationSays) {
    const QImage seen = quadrants(QSize(64, 32));
    const int W = seen.width(), H = seen.height();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(testing::Message() << "orientation " << orientation);
        const bool across = orientation >= 5;  // stored with rows and columns exchanged
        QImage stored(across ? QSize(H, W) : QSize(W, H), QImage::Format_RGB32);
        for (int sy = 0; sy < stored.height(); ++sy) {
            for (int sx = 0; sx < stored.width(); ++sx) {
                QPoint at;
                switch (orientation) {
                case 1: at = {sx, sy}; break;
                case 2: at = {W - 1 - sx, sy}; break;             // first column shown on the right
                case 3: at = {W - 1 - sx, H - 1 - sy}; break;     // upside down
                case 4: at = {sx, H - 1 - sy}; break;             // first row shown at the bottom
                case 5: at = {sy, sx}; break;                     // first row shown as the left column
                case 6: at = {W - 1 - sy, sx}; break;             // ... as the right column
                case 7: at = {W - 1 - sy, H - 1 - sx}; break;     // ... right, from the bottom
                default: at = {sy, H - 1 - sx}; break;            // ... left, from the bottom
                }
                stored.setPixel(sx, sy, seen.pixel(at));
            }
        }
        const QByteArray file = withSegments(jpegOf(stored), jpegSegment(0xe1, exifOrientation(orientation)));
        PictureBounds bounds = roomy();
        bounds.maxSide = 48;
        const QImage read = this->read(file, bounds);
        ASSERT_EQ(read.size(), QSize(48, 24));
        for (const QPoint& p : {QPoint(12, 6), QPoint(36, 6), QPoint(12, 18), QPoint(36, 18)})
            EXPECT_TRUE(near(read.pixel(p), seen.pixel(p * 64 / 48)))
                << p.x() << "," << p.y() << ": " << std::hex << read.pixel(p) << " for " << seen.pixel(p * 64 / 48);
    }
}

// Once the cancel flag is set, the read hands back nothing: the decoder's
// reads fail.
TEST_F(PictureFileTest, ACancelledReadHandsBackNothing) {
    const QImage picture = quadrants(QSize(32, 32));
    const QByteArray files[] = {pngOf(picture), jpegOf(picture), bmpFile(QSize(32, 32), 8, 0, QByteArray(32 * 32, '\0'))};
    for (const QByteArray& bytes : files) {
        std::atomic<bool> cancel = false;
        EXPECT_FALSE(read(bytes, roomy(), &cancel).isNull());
        cancel = true;
        EXPECT_TRUE(read(bytes, roomy(), &cancel).isNull());
    }
}

// Scan headers hidden behind dropped segments whose markers follow fill
// bytes (each 0xFF 0xFF 0xE1 0x00 0x02, then a scan header without its
// 0xFF): the decoder is handed none of them as scans, so the picture reads
// within the scans and block passes the plain file takes.
TEST_F(PictureFileTest, ScansBehindADroppedSegmentStayOtherBytes) {
    const QByteArray plain = plainJpeg(QSize(256, 256), false, true);
    const JpegTail tail = jpegTail(plain);
    ASSERT_GE(tail.end, 0);
    const QByteArray hidden = QByteArray("\xff\xff\xe1\x00\x02", 5) + tail.lastScanHeader.mid(1);
    const QByteArray hostile = plain.left(tail.end) + hidden.repeated(3000) + plain.mid(tail.end);
    // Exactly the plain file's six scans, and its blocks passed over in
    // them and in the output pass: 32 x 32 blocks, seven times.
    PictureBounds exact = roomy();
    exact.maxJpegScans = 6;
    exact.maxJpegBlockPasses = 32 * 32 * 7;
    PictureBounds fewer = exact;
    fewer.maxJpegScans = 5;
    const QImage expected = read(plain, exact);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(read(hostile, exact), expected);
    EXPECT_TRUE(read(hostile, fewer).isNull());
}

// Headers claiming the extremes of a side: refused, and nothing counted
// from them overflows (the sanitizer build stops on an overflow).
TEST_F(PictureFileTest, ExtremeHeadersAreRefused) {
    const auto png = [](quint32 width, quint32 height) {
        QByteArray ihdr(13, '\0');
        qToBigEndian<quint32>(width, ihdr.data());
        qToBigEndian<quint32>(height, ihdr.data() + 4);
        ihdr[8] = 16;
        ihdr[9] = 6;
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", QByteArray()) +
               pngChunk("IEND", QByteArray());
    };
    const auto bmp = [](quint32 width, quint32 height, int bits) {
        QByteArray bytes = bmpFile(QSize(1, 1), bits, 0, QByteArray(4, '\0'));
        qToLittleEndian<quint32>(width, bytes.data() + 18);
        qToLittleEndian<quint32>(height, bytes.data() + 22);
        return bytes;
    };
    const quint32 sides[] = {0, 0x7fffffffu, 0x80000000u, 0xffffffffu};
    for (const quint32 width : sides)
        for (const quint32 height : sides) {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            EXPECT_TRUE(read(png(width, height), roomy()).isNull());
            EXPECT_TRUE(read(png(width, 1), roomy()).isNull());
            EXPECT_TRUE(read(png(1, height), roomy()).isNull());
            for (const int bits : {1, 8, 24, 32}) {
                SCOPED_TRACE(bits);
                EXPECT_TRUE(read(bmp(width, height, bits), roomy()).isNull());
                EXPECT_TRUE(read(bmp(width, 1, bits), roomy()).isNull());
                // A height of -1 is one row stored top first.
                if (height != 0xffffffffu) {
                    EXPECT_TRUE(read(bmp(1, height, bits), roomy()).isNull());
                }
            }
        }
}

// A BMP stored top row first (a negative height) reads as the same picture
// stored bottom row first does, upright, at every depth the format allows it
// for; its decode is counted at its true height, so the budget holds as for
// any other. A top-down file the format does not allow (run-length coded
// rows), a height of -2^31 or one past any budget are refused.
TEST_F(PictureFileTest, ABmpStoredTopRowFirstReadsUpright) {
    const QImage picture = quadrants(QSize(32, 20));
    QImage grey = picture;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(picture.pixel(x, y));  // as the rows store it
            grey.setPixel(x, y, qRgb(g, g, g));
        }
    struct Case {
        const char* name;
        int bits, compression;
        QImage::Format decoded;
        const QImage& seen;
    };
    const Case cases[] = {
        {"24 bits", 24, 0, QImage::Format_RGB32, picture},
        {"32 bits", 32, 0, QImage::Format_RGB32, picture},
        {"bit fields, 32 bits", 32, 3, QImage::Format_RGB32, picture},
        {"bit fields, 16 bits", 16, 3, QImage::Format_RGB32, picture},
        {"8 bits, grey palette", 8, 0, QImage::Format_Indexed8, grey},
    };
    for (const Case& c : cases) {
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (topDown ? ", top row first" : ", bottom row first"));
            const QSize size = picture.size();
            const QByteArray bytes = bmpFile(topDown ? QSize(size.width(), -size.height()) : size, c.bits,
                                             c.compression, bmpRows(picture, c.bits, topDown));
            PictureBounds bounds = roomy();
            bounds.maxDecodeBytes = PictureFile::decodeBytes(size, c.decoded, bounds.maxSide);
            const QImage read = this->read(bytes, bounds);
            ASSERT_EQ(read.size(), size);
            for (const QPoint& p : {QPoint(8, 5), QPoint(24, 5), QPoint(8, 15), QPoint(24, 15)})
                EXPECT_TRUE(near(read.pixel(p), c.seen.pixel(p)))
                    << p.x() << "," << p.y() << ": " << std::hex << read.pixel(p) << " for " << c.seen.pixel(p);
            bounds.maxDecodeBytes -= 1;
            EXPECT_TRUE(this->read(bytes, bounds).isNull());
        }
    }

    const QByteArray runs("\0\1", 2);  // the end of the picture
    const auto withHeight = [](QByteArray bytes, quint32 height) {
        qToLittleEndian<quint32>(height, bytes.data() + 22);
        return bytes;
    };
    const QByteArray rgb = bmpFile(QSize(32, -20), 24, 0, bmpRows(picture, 24, true));
    struct Refused {
        const char* name;
        QByteArray bytes;
    };
    const Refused refused[] = {
        {"run-length, 8 bits, top row first", bmpFile(QSize(300, -200), 8, 1, runs)},
        {"run-length, 4 bits, top row first", bmpFile(QSize(300, -200), 4, 2, runs)},
        {"a height of -2^31", withHeight(rgb, 0x80000000u)},
        {"a height of -(2^31 - 1)", withHeight(rgb, 0x80000001u)},
        {"two million rows, top first: past the budget", withHeight(rgb, quint32(-2000000))},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(read(r.bytes, roomy()).isNull());
    }
}

// A JPEG's decode is bounded by what its walk counted from the frame it
// read: a decoder that sees another size is refused. The walk reads the
// frame as libjpeg does, so no file makes them disagree; the walk is
// changed here instead, a side at a time, as a walk that misread the frame
// would hand it on.
TEST_F(PictureFileTest, AJpegWhoseDecoderSeesAnotherSizeIsRefused) {
    const QByteArray bytes = jpegOf(quadrants(QSize(48, 32)));
    QBuffer file;
    file.setData(bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const PictureWalk walked = PictureFile::walk(file, roomy());
    ASSERT_TRUE(walked.valid);
    ASSERT_EQ(QSize(walked.jpeg.width, walked.jpeg.height), QSize(48, 32));
    const struct {
        const char* name;
        QSize walkedSize;
        bool read;
    } cases[] = {
        {"as the frame says", QSize(48, 32), true},
        {"a column fewer", QSize(47, 32), false},
        {"a row more", QSize(48, 33), false},
        {"turned", QSize(32, 48), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PictureWalk changed = walked;
        changed.jpeg.width = c.walkedSize.width();
        changed.jpeg.height = c.walkedSize.height();
        const QImage read = PictureFile::read(file, changed, roomy());
        EXPECT_EQ(read.isNull(), !c.read);
        if (c.read) {
            EXPECT_EQ(read.size(), QSize(48, 32));
        }
    }
}

// The bill's photo, as an editor saves it in a BMP stored top row first,
// larger than the reader's side: read upright, scaled down, its code read.
TEST_F(PictureFileTest, ABillPhotoStoredTopRowFirstIsScanned) {
    const QImage code = drawBarcode(BARCODE_C25INTER, kBillCode);
    ASSERT_FALSE(code.isNull());
    BillPage page(code, QSize(2600, 1734), 1040);
    const QImage photo = pageImage(page);
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top row first" : "bottom row first");
        const QSize size = photo.size();
        const QByteArray bytes =
            bmpFile(topDown ? QSize(size.width(), -size.height()) : size, 24, 0, bmpRows(photo, 24, topDown));
        const QImage read = this->read(bytes, roomy());
        ASSERT_EQ(read.size(), size.scaled(2048, 2048, Qt::KeepAspectRatio));
        EXPECT_EQ(scannedCodes(read), QStringList{QString::fromLatin1(kBillCode)});
    }
}

// A phone's photo of the bill (paper, print and the sensor's noise), larger
// than the reader's side, baseline and progressive: read scaled down, its
// code read; the same when the file, walked once, is read with that walk.
TEST_F(PictureFileTest, APhonePhotoOfTheBillIsScanned) {
    PhotoPage page(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(3000, 2000), 1200, 6);
    const QImage photo = pageImage(page);
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QString path = write(QStringLiteral("photo.jpg"), jpegOf(photo, progressive));
        const QImage read = PictureFile::read(path, roomy());
        ASSERT_EQ(read.size(), QSize(2048, 1365));
        EXPECT_EQ(scannedCodes(read), QStringList{QString::fromLatin1(kBillCode)});

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const PictureWalk walk = PictureFile::walk(file, roomy());
        ASSERT_TRUE(walk.valid);
        EXPECT_EQ(PictureFile::read(file, walk, roomy()), read);
    }
}

// A grey scan larger than the reader's side (8-bit grey, an 8-bit BMP's
// palette of greys, 1 bit a pixel) is scaled down in grey, each pixel the
// mean of those it covers, as Qt's smooth scaling makes it: its code read.
TEST_F(PictureFileTest, AGreyScanIsScaledDownInGrey) {
    // A strip of the page around the code: wider than the side, few rows.
    PhotoPage page(drawBarcode(BARCODE_C25INTER, kBillCode), QSize(3000, 640), 1148, PhotoPage::kPhoneNoise / 4);
    const QImage grey = pageImage(page).convertToFormat(QImage::Format_Grayscale8);
    const QImage mono = grey.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const QSize target = grey.size().scaled(2048, 2048, Qt::KeepAspectRatio);
    struct Case {
        const char* name;
        QByteArray bytes;
        QImage seen;  // the picture as decoded, in grey
    };
    const Case cases[] = {
        {"8-bit grey PNG", pngOf(grey), grey},
        {"8-bit BMP", bmpFile(grey.size(), 8, 0, bmpRows(grey, 8, false)), grey},
        {"1-bit PNG", pngOf(mono), mono.convertToFormat(QImage::Format_Grayscale8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage read = this->read(c.bytes, roomy());
        ASSERT_EQ(read.size(), target);
        EXPECT_EQ(read.format(), QImage::Format_Grayscale8);
        EXPECT_EQ(scannedCodes(read), QStringList{QString::fromLatin1(kBillCode)});
        EXPECT_LE(mostGreyDifference(read, c.seen), 2);
    }
}

// A picture's rows are counted as Qt holds them, padded to whole 4 bytes:
// one a pixel wide and a million rows tall holds 4 MB at any depth (its
// 32-bit copy for scaling 4 more), and the second look holds lines as long
// as the picture is tall and as wide, whatever its pixels (3 bytes a pixel
// of height, 8 of width).
TEST_F(PictureFileTest, RowsAreCountedAsQtPadsThem) {
    const qint64 scanned = 1 * 2048 * 6;  // the scaled picture, 1 x 2048, and its copies
    struct Case {
        const char* name;
        QSize size;
        QImage::Format format;
        qint64 secondLookPixels;
        qint64 bytes;
    };
    const Case cases[] = {
        {"8-bit grey, a pixel wide", QSize(1, 1000000), QImage::Format_Grayscale8, 0, 4000000 + scanned},
        {"palette, a pixel wide", QSize(1, 1000000), QImage::Format_Indexed8, 0, 8000000 + scanned},
        {"16-bit grey, a pixel wide", QSize(1, 1000000), QImage::Format_Grayscale16, 0, 8000000 + scanned},
        {"one bit, a pixel wide", QSize(1, 1000000), QImage::Format_Mono, 0, 8000000 + scanned},
        {"24-bit colour, a pixel wide, its second look", QSize(1, 1000000), QImage::Format_RGB32, 1000,
         4000000 + 2000 + 8 + 3000000 + scanned},
        {"16-bit colour, one row, its second look", QSize(1000000, 1), QImage::Format_RGB32, 1000,
         4000000 + 2000 + 8000000 + 3 + scanned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureFile::decodeBytes(c.size, c.format, 2048, c.secondLookPixels), c.bytes);
    }
}
