#pragma once
// Pictures of a bill for the barcode reader, made at run time: a bill's
// Interleaved 2 of 5 code drawn by libzint, a page around it written as a JPEG
// (baseline or progressive, with restart markers) or a PNG a row at a time,
// and hostile files: JPEGs of a few hundred bytes whose frame header claims
// a giant picture, whose scans are repeated thousands of times or hidden
// behind a marker a decoder passes over; PNGs with compressed text that
// inflates a thousandfold, or blank ones of any depth; BMP headers that claim
// a size; a page in one bit a pixel, as a scanner's black and white, in PNG
// and BMP. The bill tests, the picture walks' tests and the reader probe in
// bench/ share them.
#include <jpeglib.h>
#include <zint.h>
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTransform>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <cstdlib>
#include <cstring>

namespace bill_pictures {

// Bill id 8612345670127 (type 2, electricity; check digit 7), then payment id
// 0002500031292 (25,000,000 rials; check digits 9 and 2).
inline const QByteArray kBillCode = "86123456701270002500031292";

// A barcode drawn by libzint, on a white page with quiet zones.
inline QImage drawBarcode(int symbology, const QByteArray& data) {
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->height = 60;
    symbol->scale = 2;
    symbol->whitespace_width = 12;
    symbol->show_hrt = 0;
    QImage out;
    if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char*>(data.constData()),
                                   int(data.size()), 0) < ZINT_ERROR) {
        const QImage drawn(symbol->bitmap, symbol->bitmap_width, symbol->bitmap_height,
                           3 * symbol->bitmap_width, QImage::Format_RGB888);
        out = QImage(drawn.width() + 80, drawn.height() + 80, QImage::Format_RGB888);
        out.fill(Qt::white);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) out.setPixel(x + 40, y + 40, drawn.pixel(x, y));
    }
    ZBarcode_Delete(symbol);
    return out;
}

// A page of `pageSize` pixels: white, with `code` scaled up to `codeWidth`
// pixels across (sharp edges) in the middle, row by row. With `grain`, every
// sample is off by up to that much, the same for every run, as a camera's
// sensor noise makes a photo of a page (and its file) several times larger.
class BillPage {
public:
    BillPage(const QImage& code, QSize pageSize, int codeWidth, int grain = 0)
        : size_(pageSize), grain_(grain) {
        const int factor = std::max(1, codeWidth / code.width());
        code_ = code.convertToFormat(QImage::Format_RGB888)
                    .scaled(code.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        origin_ = QPoint((size_.width() - code_.width()) / 2, (size_.height() - code_.height()) / 2);
        row_ = QByteArray(qsizetype(size_.width()) * 3, char(0xff));
    }
    QSize size() const { return size_; }
    // Row `y` as RGB bytes (valid until the next call).
    const QByteArray& row(int y) {
        row_.fill(char(0xff));
        if (y >= origin_.y() && y < origin_.y() + code_.height())
            std::memcpy(row_.data() + qsizetype(origin_.x()) * 3, code_.constScanLine(y - origin_.y()),
                        size_t(code_.width()) * 3);
        if (grain_ > 0) {
            quint32 state = quint32(y) * 2654435761u + 1;
            for (char& c : row_) {
                state = state * 1664525u + 1013904223u;
                const int off = int(state >> 24) % (2 * grain_ + 1) - grain_;
                c = char(std::clamp(int(quint8(c)) + off, 0, 255));
            }
        }
        return row_;
    }

private:
    QSize size_;
    int grain_ = 0;
    QImage code_;
    QPoint origin_;
    QByteArray row_;
};

// A drawn code in grey at `width`: scaled up by whole pixels (sharp edges),
// or, narrower than drawn, down smoothly (a code far from the lens, its
// modules a pixel or two and soft).
inline QImage scaledGrey(const QImage& code, int width) {
    const QImage grey = code.convertToFormat(QImage::Format_Grayscale8);
    if (width < grey.width()) return grey.scaledToWidth(width, Qt::SmoothTransformation);
    const int factor = std::max(1, width / grey.width());
    return grey.scaled(grey.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// A phone's photo of a printed bill, `pageSize` pixels, made a row at a
// time: paper lit unevenly across the frame, with its fibres' texture, lines
// of printed text above and below `code` (scaled up to `codeWidth` pixels
// across, in the middle), and the sensor's noise on every pixel, stronger in
// the light than the colour, and shared by neighbouring pixels as a
// camera's demosaicing shares it. Written at quality 90, 50 megapixels come
// to about 16 MB, as phones' photos of a page do; the same for every run.
// `noise` scales the noise in the light, in sixteenths of a phone's: a
// scanner's is a quarter of it, a screenshot has none.
class PhotoPage {
public:
    static constexpr int kPhoneNoise = 13;
    PhotoPage(const QImage& code, QSize pageSize, int codeWidth, int noise = kPhoneNoise)
        : size_(pageSize), noise_(noise) {
        code_ = scaledGrey(code, codeWidth);
        origin_ = QPoint((size_.width() - code_.width()) / 2, (size_.height() - code_.height()) / 2);
        // The text's size follows the page's: a line every 1/40 of its height.
        line_ = std::max(8, size_.height() / 40);
        dot_ = std::max(1, line_ / 12);
        // The paper's fibres: a coarse grid of random heights, blended
        // between its points.
        fibreStep_ = std::max(2, size_.width() / 1400);
        fibreWidth_ = size_.width() / fibreStep_ + 2;
        fibres_.resize(qsizetype(fibreWidth_) * (size_.height() / fibreStep_ + 2));
        quint32 state = 12345;
        for (qint8& f : fibres_) f = qint8(int(next(state) >> 24) % 15 - 7);
        row_ = QByteArray(qsizetype(size_.width()) * 3, '\0');
        luma_.resize(size_.width() + 1);
    }
    QSize size() const { return size_; }
    // Row `y` as RGB bytes (valid until the next call).
    const QByteArray& row(int y) {
        const int w = size_.width(), h = size_.height();
        quint32 state = quint32(y) * 2654435761u + 7;
        // The sensor's noise in the light: about ten levels either way,
        // shared by two neighbouring pixels; in the colour, less, shared
        // by four.
        for (int x = 0; x <= w; ++x) {
            const int a = int(next(state) >> 27), b = int(next(state) >> 27), c = int(next(state) >> 27);
            luma_[x] = qint8((a + b + c - 46) * noise_ / 16);
        }
        int chromaR = 0, chromaB = 0;
        const int fy = y / fibreStep_, fry = y % fibreStep_;
        const qint8* f0 = fibres_.constData() + qsizetype(fy) * fibreWidth_;
        const qint8* f1 = f0 + fibreWidth_;
        const bool inCode = y >= origin_.y() && y < origin_.y() + code_.height();
        const uchar* codeRow = inCode ? code_.constScanLine(y - origin_.y()) : nullptr;
        // Lines of text fill the page but for a margin and the code's band.
        const int lineIndex = y / line_, lineRow = y % line_;
        const bool textRow = y > h / 12 && y < h - h / 12 && lineRow < 7 * dot_ && !inCode &&
                             std::abs(y - h / 2) > code_.height() / 2 + line_;
        uchar* out = reinterpret_cast<uchar*>(row_.data());
        for (int x = 0; x < w; ++x) {
            // Light falls off towards the frame's edges and one corner.
            const int dx = 2 * x - w, dy = 2 * y - h;
            const int light =
                228 - int((qint64(dx) * dx / w + qint64(dy) * dy / h) * 24 / (w + h)) - x * 10 / w;
            const int fx = x / fibreStep_, frx = x % fibreStep_;
            const int fibre = ((f0[fx] * (fibreStep_ - frx) + f0[fx + 1] * frx) * (fibreStep_ - fry) +
                               (f1[fx] * (fibreStep_ - frx) + f1[fx + 1] * frx) * fry) /
                              (fibreStep_ * fibreStep_);
            int ink = 0;
            if (codeRow && x >= origin_.x() && x < origin_.x() + code_.width()) {
                ink = 255 - codeRow[x - origin_.x()];
            } else if (textRow && x > w / 12 && x < w - w / 12) {
                // A glyph of 5 x 7 dots in a cell of 7 dots: the dots a hash
                // of the glyph's place sets, some cells left as spaces.
                const int cell = x / (7 * dot_), cx = (x / dot_) % 7, cy = lineRow / dot_;
                const quint32 glyph = quint32(cell) * 2246822519u ^ quint32(lineIndex) * 3266489917u;
                const quint32 mixed = (glyph ^ (glyph >> 15)) * 2654435761u;
                if (cx < 5 && (mixed >> 29) != 0 && ((mixed >> (cx * 5 + cy)) & 1)) ink = 200;
            }
            if ((x & 1) == 0 && noise_ > 0) {
                chromaR = int(next(state) >> 29) - 4;
                chromaB = int(next(state) >> 29) - 4;
            }
            const int grey = light + fibre - ink * (light - 30) / 255 + (luma_[x] + luma_[x + 1]) / 2;
            out[3 * x] = uchar(std::clamp(grey + 4 + chromaR, 0, 255));
            out[3 * x + 1] = uchar(std::clamp(grey, 0, 255));
            out[3 * x + 2] = uchar(std::clamp(grey - 10 + chromaB, 0, 255));
        }
        return row_;
    }

private:
    static quint32 next(quint32& state) {
        state = state * 1664525u + 1013904223u;
        return state;
    }
    QSize size_;
    int noise_ = kPhoneNoise;
    QImage code_;
    QPoint origin_;
    int line_ = 8, dot_ = 1;
    int fibreStep_ = 2, fibreWidth_ = 0;
    QList<qint8> fibres_;
    QList<qint8> luma_;
    QByteArray row_;
};

// The whole page as a picture (for pages small enough to hold).
template <class Page>
inline QImage pageImage(Page& page) {
    QImage out(page.size(), QImage::Format_RGB888);
    for (int y = 0; y < out.height(); ++y)
        std::memcpy(out.scanLine(y), page.row(y).constData(), size_t(out.width()) * 3);
    return out;
}

// The page as a colour JPEG, as a phone saves a photo, written a row at a
// time so that the writer never holds the whole picture; progressive (the
// encoder's own script of several scans, as editors and web tools save
// photos) when asked.
template <class Page>
inline bool writeJpeg(Page& page, const QString& path, bool progressive = false, int restartInterval = 0) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(page.size().width());
    cinfo.image_height = JDIMENSION(page.size().height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    cinfo.restart_interval = unsigned(restartInterval);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < page.size().height(); ++y) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(page.row(y).constData()));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

// A small plain JPEG, all mid grey, in memory: progressive (the encoder's
// own scans: 6 grey, 10 colour with half-resolution colour, or full
// resolution with `fullColour`, 4:4:4), or colour in sequential scans of one
// component each (`componentScans`; three scans); with a restart marker
// every `restartInterval` MCUs when that is not 0.
inline QByteArray plainJpeg(QSize size, bool colour, bool progressive, bool componentScans = false,
                            int restartInterval = 0, bool fullColour = false) {
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &bytes, &length);
    cinfo.image_width = JDIMENSION(size.width());
    cinfo.image_height = JDIMENSION(size.height());
    cinfo.input_components = colour ? 3 : 1;
    cinfo.in_color_space = colour ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    if (colour && fullColour) cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_scan_info scans[3];
    if (componentScans && colour) {
        for (int i = 0; i < 3; ++i) scans[i] = jpeg_scan_info{1, {i, 0, 0, 0}, 0, 63, 0, 0};
        cinfo.scan_info = scans;
        cinfo.num_scans = 3;
    }
    cinfo.restart_interval = unsigned(restartInterval);
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray row(qsizetype(size.width()) * cinfo.input_components, char(0x80));
    for (int y = 0; y < size.height(); ++y) {
        JSAMPROW r = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(length));
    std::free(bytes);
    return out;
}

inline QByteArray plainProgressiveJpeg(QSize size, bool colour) {
    return plainJpeg(size, colour, true);
}

// A JPEG of 16 x 16 pixels in the encoder's own scans whose frame header
// then claims `claimed`: a few hundred bytes. A progressive one makes
// libjpeg set aside two bytes for every one of the claimed samples, and pass
// over all of them in every scan, before drawing any; a sequential
// (baseline) one decodes a few rows at a time, over every claimed block.
inline QByteArray claimingJpeg(QSize claimed, bool colour, bool progressive, int restartInterval = 0,
                               bool fullColour = false) {
    QByteArray out = plainJpeg(QSize(16, 16), colour, progressive, false, restartInterval, fullColour);
    // SOF0 or SOF2: marker, length (2), precision (1), then height and width.
    const qsizetype sof = out.indexOf(progressive ? "\xff\xc2" : "\xff\xc0");
    if (sof < 0) return QByteArray();
    qToBigEndian<quint16>(quint16(claimed.height()), out.data() + sof + 5);
    qToBigEndian<quint16>(quint16(claimed.width()), out.data() + sof + 7);
    return out;
}

inline QByteArray claimingProgressiveJpeg(QSize claimed, bool colour = false, bool fullColour = false) {
    return claimingJpeg(claimed, colour, true, 0, fullColour);
}

// Where `jpeg`'s end-of-image marker is, and its last scan's header (marker
// included); `end` is -1 when it has no scan or no end.
struct JpegTail {
    QByteArray lastScanHeader;
    qsizetype end = -1;
};
inline JpegTail jpegTail(const QByteArray& jpeg) {
    // Walk the segments: a marker and its length, up to each scan header;
    // the scan's data then runs to the next marker (0xFF not followed by 0x00
    // or a restart marker).
    const auto byte = [&jpeg](qsizetype i) { return quint8(jpeg.at(i)); };
    qsizetype i = 2;
    qsizetype lastScan = -1, lastScanLength = 0, end = -1;
    while (i + 2 <= jpeg.size()) {
        if (byte(i) != 0xff) return JpegTail{};
        const quint8 marker = byte(i + 1);
        if (marker == 0xd9) {
            end = i;
            break;
        }
        if (i + 4 > jpeg.size()) return JpegTail{};
        const qsizetype length = (qsizetype(byte(i + 2)) << 8) | byte(i + 3);
        if (marker == 0xda) {
            lastScan = i;
            lastScanLength = 2 + length;
            i += 2 + length;
            while (i + 1 < jpeg.size() &&
                   !(byte(i) == 0xff && byte(i + 1) != 0 && (byte(i + 1) < 0xd0 || byte(i + 1) > 0xd7)))
                ++i;
            continue;
        }
        i += 2 + length;
    }
    if (lastScan < 0 || end < 0) return JpegTail{};
    return JpegTail{jpeg.mid(lastScan, lastScanLength), end};
}

// `jpeg` with its last scan's header repeated `times` more times before the
// end, each with no data: a valid file in which every repeat makes the
// decoder pass over the whole picture once more (ten bytes a repeat for a
// grey picture). Empty when `jpeg` has no scan.
inline QByteArray withRepeatedScans(const QByteArray& jpeg, int times) {
    const JpegTail tail = jpegTail(jpeg);
    if (tail.end < 0) return QByteArray();
    QByteArray out = jpeg.left(tail.end);
    out.reserve(out.size() + tail.lastScanHeader.size() * times + 2);
    for (int k = 0; k < times; ++k) out.append(tail.lastScanHeader);
    out.append(jpeg.mid(tail.end));
    return out;
}

// `jpeg` with, before its end, one more copy of its last scan's header (a
// scan with no data) and then `count` more behind markers 0xFF 0x02, each
// followed by two bytes that, read as a segment's length, cover as many
// headers as they can. libjpeg, where a restart interval is set, passes over
// the marker inside the empty scan's data to the next marker it knows and
// decodes every hidden scan; without a restart interval it refuses the
// marker. A walk that takes the marker for a segment counts one scan.
inline QByteArray withHiddenScans(const QByteArray& jpeg, int count) {
    const JpegTail tail = jpegTail(jpeg);
    if (tail.end < 0) return QByteArray();
    const QByteArray& header = tail.lastScanHeader;
    QByteArray out = jpeg.left(tail.end);
    out.append(header);
    // Lengths below 0xFF00: a first byte of 0xFF would itself be read as a marker.
    const int perMarker = int((0xfeff - 2) / header.size());
    for (int done = 0; done < count;) {
        const int here = std::min(perMarker, count - done);
        const qsizetype length = 2 + header.size() * here;
        out.append("\xff\x02", 2);
        out.append(char(length >> 8));
        out.append(char(length & 0xff));
        for (int k = 0; k < here; ++k) out.append(header);
        done += here;
    }
    out.append(jpeg.mid(tail.end));
    return out;
}

// A marker segment: the marker, its length, its data (at most 65533 bytes).
inline QByteArray jpegSegment(int marker, const QByteArray& data) {
    QByteArray out("\xff", 1);
    out.append(char(marker));
    const qsizetype length = data.size() + 2;
    out.append(char(length >> 8));
    out.append(char(length & 0xff));
    return out + data;
}

// `jpeg` with `segments` (marker segments) right after its start marker.
inline QByteArray withSegments(const QByteArray& jpeg, const QByteArray& segments) {
    return jpeg.left(2) + segments + jpeg.mid(2);
}

// Comment segments of 65533 bytes each (the largest), `total` bytes of text.
inline QByteArray commentSegments(qint64 total) {
    const QByteArray text(65533, 'c');
    QByteArray out;
    out.reserve(qsizetype(total + total / 65533 * 4 + 4));
    for (qint64 done = 0; done < total; done += text.size())
        out.append(jpegSegment(0xfe, text.left(qsizetype(std::min<qint64>(text.size(), total - done)))));
    return out;
}

// An EXIF segment's data (for APP1) whose first directory holds only the
// orientation tag, big-endian as cameras of several makers write it.
inline QByteArray exifOrientation(int orientation) {
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);  // header, first directory at 8
    tiff.append("\x00\x01", 2);                               // one entry
    tiff.append("\x01\x12\x00\x03\x00\x00\x00\x01", 8);  // orientation, SHORT, one
    tiff.append(char(0));
    tiff.append(char(orientation));
    tiff.append(QByteArray(2, '\0'));
    tiff.append(QByteArray(4, '\0'));  // no next directory
    return QByteArray("Exif\0\0", 6) + tiff;
}

// `picture` as a colour JPEG in memory, quality 95, progressive when asked,
// with a restart marker every `restartInterval` MCUs when that is not 0; its
// colour at full resolution (4:4:4, the colours kept as they are) when asked,
// else at half (4:2:0).
inline QByteArray jpegOf(const QImage& picture, bool progressive = false, int restartInterval = 0,
                         bool fullColour = false) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &bytes, &length);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (fullColour) cinfo.comp_info[0].h_samp_factor = cinfo.comp_info[0].v_samp_factor = 1;
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    cinfo.restart_interval = unsigned(restartInterval);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < rgb.height(); ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(y));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(length));
    std::free(bytes);
    return out;
}

// `upright` stored as a camera held sideways stores it, with the EXIF
// orientation that turns it back: 6 (stored turned a quarter anticlockwise).
inline QByteArray sidewaysJpeg(const QImage& upright) {
    const QImage stored = upright.transformed(QTransform().rotate(270));
    return withSegments(jpegOf(stored), jpegSegment(0xe1, exifOrientation(6)));
}

// `upright` as a camera stores a picture that EXIF orientation
// `orientation` (1 to 8) shows upright: 2 mirrored, 3 turned half a turn,
// 4 flipped top to bottom, 5 transposed (mirrored, then turned a quarter
// anticlockwise), 6 turned a quarter anticlockwise, 7 transposed the other
// way, 8 turned a quarter clockwise. Pixel for pixel.
inline QImage storedAs(const QImage& upright, int orientation) {
    switch (orientation) {
    case 2: return upright.mirrored(true, false);
    case 3: return upright.transformed(QTransform().rotate(180));
    case 4: return upright.mirrored(false, true);
    case 5: return upright.transformed(QTransform(0, 1, 1, 0, 0, 0));
    case 6: return upright.transformed(QTransform().rotate(270));
    case 7: return upright.transformed(QTransform(0, -1, -1, 0, 0, 0));
    case 8: return upright.transformed(QTransform().rotate(90));
    default: return upright;
    }
}

// A PNG chunk: length, type, data and CRC.
inline QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray head(8, '\0');
    qToBigEndian<quint32>(quint32(data.size()), head.data());
    std::memcpy(head.data() + 4, type, 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(quint32(crc), tail.data());
    return head + data + tail;
}

// A compressed text chunk (zTXt) whose text inflates to `inflated` bytes:
// about a thousandth of that in the file.
inline QByteArray zTxtChunk(int inflated) {
    const QByteArray text(inflated, 'a');
    uLongf packedLength = compressBound(uLong(text.size()));
    QByteArray packed(qsizetype(packedLength), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedLength,
              reinterpret_cast<const Bytef*>(text.constData()), uLong(text.size()), 9);
    packed.truncate(qsizetype(packedLength));
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + packed);
}

// `png` with the chunks `before` right after its header chunk and `after`
// right before its end chunk.
inline QByteArray withPngChunks(const QByteArray& png, const QByteArray& before, const QByteArray& after) {
    const qsizetype afterHeader = 8 + 12 + 13;
    const qsizetype end = png.size() - 12;
    return png.left(afterHeader) + before + png.mid(afterHeader, end - afterHeader) + after + png.mid(end);
}

// `picture` as a PNG, as Qt writes it.
inline QByteArray pngOf(const QImage& picture) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return out;
}

// `picture` (grey: 0 ink, 255 paper) as a PNG whose paper is transparent,
// as a code saved from a web page is: every pixel black, its alpha the
// ink it carries (a soft edge part clear), the clear ones stored as
// transparent black, as most programs store them. In colour type
// `colourType` at `depth` bits a sample: 6 (RGBA) or 4 (grey and alpha),
// at 8 or 16; or 3, a palette of 256 blacks whose transparency chunk
// holds each one's alpha.
inline QByteArray transparentPng(const QImage& picture, int colourType, int depth) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(grey.width()), ihdr.data());
    qToBigEndian<quint32>(quint32(grey.height()), ihdr.data() + 4);
    ihdr[8] = char(colourType == 3 ? 8 : depth);
    ihdr[9] = char(colourType);
    out.append(pngChunk("IHDR", ihdr));
    if (colourType == 3) {
        QByteArray alphas;
        for (int i = 0; i < 256; ++i) alphas.append(char(i));
        out.append(pngChunk("PLTE", QByteArray(3 * 256, '\0')));
        out.append(pngChunk("tRNS", alphas));
    }
    const int channels = colourType == 6 ? 4 : colourType == 4 ? 2 : 1;
    const int bytes = colourType == 3 ? 1 : depth / 8;
    QByteArray raw;
    raw.reserve(qsizetype(grey.height()) * (1 + qsizetype(grey.width()) * channels * bytes));
    for (int y = 0; y < grey.height(); ++y) {
        raw.append('\0');
        const uchar* in = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            const int alpha = 255 - in[x];
            for (int c = 0; c < channels; ++c) {
                const int value = c == channels - 1 ? alpha : 0;  // alpha last; the colour black
                for (int b = 0; b < bytes; ++b) raw.append(char(value));
            }
        }
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(packedSize), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), 6);
    packed.truncate(qsizetype(packedSize));
    out.append(pngChunk("IDAT", packed));
    out.append(pngChunk("IEND", QByteArray()));
    return out;
}

// Pictures of the kinds the reader does not read, 32 x 16 (a bar on white),
// as the usual tools write them: HEIC and AVIF by libheif's heif-enc,
// WebP by cwebp (lossless), GIF and TIFF (little-endian, deflated) by
// ImageMagick. Each with the kind the reader names and the suffix a
// customer's file of it has.
struct PictureOfKind {
    const char* kind;
    const char* suffix;
    QByteArray bytes;
};
inline QList<PictureOfKind> picturesNotRead() {
    return {
        {"HEIC", "heic",
         QByteArray::fromBase64(
             "AAAAHGZ0eXBoZWljAAAAAG1pZjFoZWljbWlhZgAAAaZtZXRhAAAAAAAAACFoZGxyAAAAAAAAAABwaWN0AAAAAAAAAAAAAAAAAAAA"
             "AA5waXRtAAAAAAACAAAAEGlkYXQAAAAAACAAEAAAADhpbG9jAQAAAERAAAIAAQAAAAAAAAHKAAEAAAAAAAAALwACAAEAAAAAAAAA"
             "AQAAAAAAAAAIAAAAOGlpbmYAAAAAAAIAAAAVaW5mZQIAAAEAAQAAaHZjMQAAAAAVaW5mZQIAAAAAAgAAZ3JpZAAAAADRaXBycAAA"
             "AK9pcGNvAAAAcWh2Y0MBBAgAAAAAAAAAAAAe8AD8/Pj4AAAPAyAAAQAXQAEMAf//BAgAAAMAn/gAAAMAAB66AkAhAAEAJkIBAQQI"
             "AAADAJ/4AAADAAAewIIEFluqumubAgAAAwACAAADAAIQIgABAAZEAcFzwYkAAAAUaXNwZQAAAAAAAABAAAAAQAAAABRpc3BlAAAA"
             "AAAAACAAAAAQAAAADnBpeGkAAAAAAQgAAAAaaXBtYQAAAAAAAAACAAECgQIAAgIDhAAAABppcmVmAAAAAAAAAA5kaW1nAAIAAQAB"
             "AAAAN21kYXQAAAArKAGuJkLMpIDD8GOGf6/1ssLNVSMOF8x9NQCsaDgsCJ7n2e6mGNlAvGgAEw==")},
        {"AVIF", "avif",
         QByteArray::fromBase64(
             "AAAAHGZ0eXBhdmlmAAAAAGF2aWZtaWYxbWlhZgAAAOhtZXRhAAAAAAAAACFoZGxyAAAAAAAAAABwaWN0AAAAAAAAAAAAAAAAAAAA"
             "AA5waXRtAAAAAAABAAAAImlsb2MAAAAAREAAAQABAAAAAAEMAAEAAAAAAAAAGQAAACNpaW5mAAAAAAABAAAAFWluZmUCAAAAAAEA"
             "AGF2MDEAAAAAaGlwcnAAAABJaXBjbwAAABNjb2xybmNseAACAAIABoAAAAAMYXYxQ4EAHAAAAAAUaXNwZQAAAAAAAAAgAAAAEAAA"
             "AA5waXhpAAAAAAEIAAAAF2lwbWEAAAAAAAAAAQABBIGCA4QAAAAhbWRhdBIACgUYEP/sKjIORgAKKFDeNAhOJD6Yw5Q=")},
        {"WebP", "webp", QByteArray::fromBase64("UklGRigAAABXRUJQVlA4TBsAAAAvH8ADAA8w//M///MfeBAIJP5cgwWwQET/I7wA")},
        {"GIF", "gif",
         QByteArray::fromBase64(
             "R0lGODlhIAAQAPABAAAAAP///yH5BAAAAAAAIf8LSW1hZ2VNYWdpY2sOZ2FtbWE9MC40NTQ1NDUALAAAAAAgABAAAAInTIBgy+1/"
             "Epw0oopbUrnv7kkg9o1VaU5o+qysJr6OKxt0fcv5u5sFADs=")},
        {"TIFF", "tif",
         QByteArray::fromBase64(
             "SUkqACAAAAB42vvPwMjAwPCfARf4Pyo/rOUBky8f8QAQAAABAwABAAAAIAAAAAEBAwABAAAAEAAAAAIBAwABAAAACAAAAAMBAwAB"
             "AAAACAAAAAYBAwABAAAAAQAAAAoBAwABAAAAAQAAABEBBAABAAAACAAAABIBAwABAAAAAQAAABUBAwABAAAAAQAAABYBAwABAAAA"
             "EAAAABcBBAABAAAAFwAAABwBAwABAAAAAQAAACkBAwACAAAAAAABAD0BAwABAAAAAgAAAD4BBQACAAAAFgEAAD8BBQAGAAAA5gAA"
             "AAAAAACF61EAAACAAMP1qAAAAAACzcxMAAAAAAHNzEwAAACAAM3MTAAAAAACj8L1AAAAABA3GqAAAAAAAiuHCgAAACAA")},
    };
}

// A blank PNG (every sample 0) of `size` at `depth` bits a sample in colour
// type `colourType` (a grey palette for type 3), every row filtered with
// `filter` (4, Paeth, is the slowest to undo), interlaced when asked; its
// rows streamed through zlib, so that the file is small whatever the size.
inline QByteArray blankPng(QSize size, int depth, int colourType, int filter = 0, bool interlaced = false) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), ihdr.data());
    qToBigEndian<quint32>(quint32(size.height()), ihdr.data() + 4);
    ihdr[8] = char(depth);
    ihdr[9] = char(colourType);
    ihdr[12] = char(interlaced ? 1 : 0);
    out.append(pngChunk("IHDR", ihdr));
    if (colourType == 3) {
        QByteArray palette;
        for (int i = 0; i < (1 << depth); ++i) palette.append(QByteArray(3, char(i * 255 / ((1 << depth) - 1))));
        out.append(pngChunk("PLTE", palette));
    }
    const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
    // Adam7's passes, or the whole picture in one.
    QList<QSize> passes;
    if (interlaced) {
        const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
        const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
        for (int p = 0; p < 7; ++p)
            passes.append(QSize((size.width() - x0[p] + dx[p] - 1) / dx[p], (size.height() - y0[p] + dy[p] - 1) / dy[p]));
    } else {
        passes.append(size);
    }
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray packed;
    char buffer[1 << 16];
    const auto feed = [&](QByteArray row, int flush) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    for (const QSize& pass : passes) {
        if (pass.width() <= 0 || pass.height() <= 0) continue;
        QByteArray row(1 + (qsizetype(pass.width()) * channels * depth + 7) / 8, '\0');
        row[0] = char(filter);
        for (int y = 0; y < pass.height(); ++y) feed(row, Z_NO_FLUSH);
    }
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&z);
    out.append(pngChunk("IDAT", packed));
    out.append(pngChunk("IEND", QByteArray()));
    return out;
}

// `picture`'s rows as a BMP of `bits` a pixel stores them (8: grey, through
// bmpFile's grey palette; 16: 5-5-5; 24: blue, green, red; 32: blue,
// green, red and a spare byte), each padded to four bytes, bottom row first
// or, with `topDown`, top row first.
inline QByteArray bmpRows(const QImage& picture, int bits, bool topDown) {
    const int w = picture.width(), h = picture.height();
    const int stride = (w * bits / 8 + 3) / 4 * 4;
    QByteArray out(qsizetype(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        char* row = out.data() + qsizetype(topDown ? y : h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb c = picture.pixel(x, y);
            switch (bits) {
            case 8: row[x] = char(qGray(c)); break;
            case 16: qToLittleEndian<quint16>(quint16((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3),
                                              row + 2 * x); break;
            default:
                row[x * bits / 8] = char(qBlue(c));
                row[x * bits / 8 + 1] = char(qGreen(c));
                row[x * bits / 8 + 2] = char(qRed(c));
            }
        }
    }
    return out;
}

// A BMP: the file header and a Windows 3 information header claiming
// `size` at `bits` a pixel with `compression` (0 none, 1 run-length coded
// 8-bit, 3 bit fields: 5-5-5 for 16 bits, 8-8-8 for 32), a grey palette
// where the depth takes one, then `pixels` as given (a truncated file when
// they are fewer than the size claims).
inline QByteArray bmpFile(QSize size, int bits, int compression, const QByteArray& pixels) {
    const auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian<quint32>(v, b.data());
        return b;
    };
    const auto le16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian<quint16>(v, b.data());
        return b;
    };
    QByteArray palette;
    if (bits <= 8)
        for (int i = 0; i < (1 << bits); ++i) palette.append(QByteArray(3, char(i * 255 / ((1 << bits) - 1))) + '\0');
    QByteArray masks;
    if (compression == 3) masks = bits == 16 ? le32(0x7c00) + le32(0x03e0) + le32(0x001f)
                                             : le32(0xff0000) + le32(0x00ff00) + le32(0x0000ff);
    QByteArray info = le32(40) + le32(quint32(size.width())) + le32(quint32(size.height())) + le16(1) +
                      le16(quint16(bits)) + le32(quint32(compression)) + le32(quint32(pixels.size())) + le32(2835) +
                      le32(2835) + le32(bits <= 8 ? quint32(1 << bits) : 0) + le32(0);
    const quint32 offset = quint32(14 + info.size() + masks.size() + palette.size());
    QByteArray out("BM");
    out += le32(offset + quint32(pixels.size())) + le32(0) + le32(offset);
    return out + info + masks + palette + pixels;
}

// The page as an uncompressed BMP, 8-bit grey (its green, through bmpFile's
// grey palette) or 24-bit colour, written a row at a time, bottom row first,
// so that the writer never holds the whole picture.
template <class Page>
inline bool writeBmp(Page& page, const QString& path, int bits) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const int w = page.size().width(), h = page.size().height();
    const qsizetype stride = (qsizetype(w) * bits / 8 + 3) / 4 * 4;
    // The headers bmpFile writes, their sizes set for the rows to come.
    QByteArray header = bmpFile(page.size(), bits, 0, QByteArray());
    qToLittleEndian<quint32>(quint32(header.size() + stride * h), header.data() + 2);
    qToLittleEndian<quint32>(quint32(stride * h), header.data() + 34);
    file.write(header);
    QByteArray out(stride, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const QByteArray& rgb = page.row(y);
        for (int x = 0; x < w; ++x) {
            if (bits == 8) {
                out[x] = rgb[3 * x + 1];
            } else {
                out[3 * x] = rgb[3 * x + 2];
                out[3 * x + 1] = rgb[3 * x + 1];
                out[3 * x + 2] = rgb[3 * x];
            }
        }
        file.write(out);
    }
    return file.error() == QFile::NoError;
}

// The page in black and white, one bit a pixel, as a document scanner's
// black-and-white mode makes it: each pixel black where it is darker than
// mid grey (index 0 black, 1 white).
template <class Page>
inline QImage oneBitPage(Page& page) {
    QImage out(page.size(), QImage::Format_Mono);
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < out.height(); ++y) {
        const QByteArray& rgb = page.row(y);
        uchar* line = out.scanLine(y);
        std::memset(line, 0, size_t(out.bytesPerLine()));
        for (int x = 0; x < out.width(); ++x)
            if (quint8(rgb[3 * x + 1]) >= 128) line[x / 8] = uchar(line[x / 8] | (0x80 >> (x % 8)));
    }
    return out;
}

// `mono` (one bit a pixel, index 0 black) as a PNG of one-bit grey, colour
// type 0, as scanners write it (Qt writes a palette of two colours).
inline QByteArray oneBitGreyPng(const QImage& mono) {
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(mono.width()), ihdr.data());
    qToBigEndian<quint32>(quint32(mono.height()), ihdr.data() + 4);
    ihdr[8] = 1;  // bits a sample; colour type 0, grey
    const qsizetype rowBytes = (mono.width() + 7) / 8;
    QByteArray rows;
    for (int y = 0; y < mono.height(); ++y)
        rows.append('\0').append(reinterpret_cast<const char*>(mono.constScanLine(y)), rowBytes);
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size()), 9) != Z_OK)
        return QByteArray();
    packed.truncate(qsizetype(packedSize));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", packed) +
           pngChunk("IEND", QByteArray());
}

// `mono` (one bit a pixel, index 0 black) as a BMP of one bit a pixel
// (bmpFile's palette: 0 black, 1 white), bottom row first or, with
// `topDown`, top row first: its rows are Qt's, padded to four bytes alike.
inline QByteArray oneBitBmp(const QImage& mono, bool topDown = false) {
    QByteArray rows;
    for (int i = 0; i < mono.height(); ++i)
        rows.append(reinterpret_cast<const char*>(mono.constScanLine(topDown ? i : mono.height() - 1 - i)),
                    mono.bytesPerLine());
    return bmpFile(topDown ? QSize(mono.width(), -mono.height()) : mono.size(), 1, 0, rows);
}

// The page as an RGB PNG, or a grey one (its green), streamed through zlib
// the same way.
template <class Page>
inline bool writePng(Page& page, const QString& path, bool grey = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    auto chunk = [&file](const char* type, const QByteArray& data) { file.write(pngChunk(type, data)); };
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(page.size().width()), ihdr.data());
    qToBigEndian<quint32>(quint32(page.size().height()), ihdr.data() + 4);
    ihdr[8] = 8;             // bits per channel
    ihdr[9] = grey ? 0 : 2;  // grey or RGB
    chunk("IHDR", ihdr);
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray packed;
    char buffer[1 << 16];
    for (int y = 0; y <= page.size().height(); ++y) {
        const bool last = y == page.size().height();
        QByteArray line;
        if (!last) {
            // Filter "none", then the row.
            const QByteArray& rgb = page.row(y);
            if (grey) {
                line = QByteArray(1 + rgb.size() / 3, '\0');
                for (qsizetype x = 0; x < rgb.size() / 3; ++x) line[1 + x] = rgb[3 * x + 1];
            } else {
                line = QByteArray(1, '\0') + rgb;
            }
        }
        z.next_in = reinterpret_cast<Bytef*>(line.data());
        z.avail_in = uInt(line.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            packed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", packed);
    chunk("IEND", QByteArray());
    return file.error() == QFile::NoError;
}

// What a printed page carries besides its code, and what lies under it.
struct Print {
    // A table with ruled rows (`rowPitch` pixels apart, 5 to 12 mm on the
    // page), its columns ruled too, text in its rows, from the page's top
    // margin down to just above the code's quiet zone.
    bool table = false;
    int rowPitch = 0;
    // Lines of text, bold ones among them, below the code.
    bool text = false;
    // A ledger grid over the page, `gridPitch` pixels apart, but for the
    // code and its quiet zones.
    int gridPitch = 0;
    // The page lies on a striped cloth (upright stripes, `stripe` pixels
    // wide): the frame outside the page's rectangle.
    int stripe = 0;
    // A second code beside the bill's, to its right, this wide.
    QImage second;
    int secondWidth = 0;
    // Strokes of print (rules, hatching, blocks of text) at random places
    // outside the code and its quiet zones, from this seed (0: none).
    quint32 scatter = 0;
};

// A phone's photo of a printed page, `pageSize` pixels, made a row at a
// time: light falling off towards the frame's edges, the sensor's noise on
// every pixel (shared by two neighbours, as demosaicing shares it, `noise`
// levels either way at most), and the page printed as `print` says, with
// the bill's `code` (scaled down smoothly, or up by whole pixels, to
// `codeWidth` across) centred at `codeCentre`. Nothing is printed within
// the code's own picture (its quiet zones included).
class PrintedPhoto {
public:
    PrintedPhoto(const QImage& code, QSize pageSize, int codeWidth, QPoint codeCentre, Print print, int noise = 12)
        : size_(pageSize), print_(std::move(print)), noise_(noise) {
        code_ = scaledGrey(code, codeWidth);
        codeRect_ = QRect(codeCentre - QPoint(code_.width() / 2, code_.height() / 2), code_.size());
        if (!print_.second.isNull()) {
            second_ = scaledGrey(print_.second, print_.secondWidth);
            secondRect_ = QRect(QPoint(codeRect_.right() + code_.width() / 8, codeCentre.y() - second_.height() / 2),
                                second_.size());
        }
        paper_ = print_.stripe > 0 ? QRect(QPoint(size_.width() / 8, size_.height() / 10),
                                           QPoint(size_.width() * 7 / 8, size_.height() * 9 / 10))
                                   : QRect(QPoint(0, 0), size_);
        line_ = std::max(8, size_.height() / 60);
        dot_ = std::max(1, line_ / 10);
        quint32 state = print_.scatter;
        for (int i = 0; print_.scatter != 0 && i < 24; ++i) {
            // A stroke: a rule across or down, a hatched patch or a block of
            // text, kept clear of the code's picture.
            Stroke stroke;
            stroke.kind = int(next(state) % 4);
            const int w = int(next(state) % quint32(size_.width() / 3)) + 8;
            const int h = stroke.kind == 0 ? 2 + int(next(state) % 4)
                          : stroke.kind == 1 ? int(next(state) % quint32(size_.height() / 3)) + 8
                                             : int(next(state) % quint32(size_.height() / 6)) + 8;
            stroke.rect = QRect(int(next(state) % quint32(size_.width())), int(next(state) % quint32(size_.height())),
                                stroke.kind == 1 ? 2 + int(next(state) % 4) : w, h);
            if (stroke.rect.intersects(codeRect_) || stroke.rect.intersects(secondRect_)) continue;
            strokes_.append(stroke);
        }
        row_ = QByteArray(qsizetype(size_.width()) * 3, '\0');
    }
    QSize size() const { return size_; }
    const QByteArray& row(int y) {
        const int w = size_.width(), h = size_.height();
        quint32 state = quint32(y) * 2654435761u + 99;
        uchar* out = reinterpret_cast<uchar*>(row_.data());
        const bool codeRow = y >= codeRect_.top() && y <= codeRect_.bottom();
        const bool secondRow = y >= secondRect_.top() && y <= secondRect_.bottom();
        int shared = 0;
        active_.clear();
        for (const Stroke& stroke : strokes_)
            if (y >= stroke.rect.top() && y <= stroke.rect.bottom()) active_.append(stroke);
        for (int x = 0; x < w; ++x) {
            const int dx = 2 * x - w, dy = 2 * y - h;
            const int light = 226 - int((qint64(dx) * dx / w + qint64(dy) * dy / h) * 30 / (w + h));
            int ink = 0;
            if (codeRow && x >= codeRect_.left() && x <= codeRect_.right()) {
                ink = 255 - code_.constScanLine(y - codeRect_.top())[x - codeRect_.left()];
            } else if (secondRow && x >= secondRect_.left() && x <= secondRect_.right()) {
                ink = 255 - second_.constScanLine(y - secondRect_.top())[x - secondRect_.left()];
            } else if (!paper_.contains(x, y)) {
                // The cloth: upright stripes, a little uneven.
                ink = ((x + (y >> 5)) / print_.stripe) % 2 == 0 ? 150 : 40;
            } else {
                ink = printed(x, y);
            }
            if ((x & 1) == 0 && noise_ > 0) shared = int(next(state) % quint32(2 * noise_ + 1)) - noise_;
            const int grey = std::clamp(light - ink * (light - 35) / 255 + shared, 0, 255);
            out[3 * x] = uchar(std::clamp(grey + 3, 0, 255));
            out[3 * x + 1] = uchar(grey);
            out[3 * x + 2] = uchar(std::clamp(grey - 8, 0, 255));
        }
        return row_;
    }

private:
    struct Stroke {
        int kind = 0;
        QRect rect;
    };
    static quint32 next(quint32& state) {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // A glyph of 5 x 7 dots in a cell of 7, set by a hash of its place;
    // `bold` dots are twice as wide.
    int glyph(int x, int y, int lineTop, bool bold) const {
        const int row = (y - lineTop) / dot_;
        if (row < 0 || row >= 7) return 0;
        const int cellWidth = (bold ? 9 : 7) * dot_;
        const int cell = x / cellWidth, cx = (x % cellWidth) / dot_;
        const quint32 hash = (quint32(cell) * 2246822519u) ^ (quint32(lineTop) * 3266489917u);
        const quint32 mixed = (hash ^ (hash >> 15)) * 2654435761u;
        if (cx >= (bold ? 7 : 5) || (mixed >> 29) == 0) return 0;
        return ((mixed >> ((cx % 5) * 5 + row)) & 1) ? 230 : 0;
    }
    int printed(int x, int y) const {
        const QRect clear = codeRect_.united(secondRect_);
        const bool nearCode = clear.adjusted(-line_, -line_, line_, line_).contains(x, y);
        int ink = 0;
        const int left = paper_.left() + paper_.width() / 14, right = paper_.right() - paper_.width() / 14;
        const bool inColumns = x > left && x < right;
        // The table: from the top margin to a line above the code.
        const int tableTop = paper_.top() + paper_.height() / 12, tableBottom = codeRect_.top() - line_;
        if (print_.table && inColumns && y >= tableTop && y <= tableBottom) {
            const int pitch = print_.rowPitch;
            const int inRow = (y - tableTop) % pitch;
            const int rule = std::max(2, pitch / 24);
            if (inRow < rule || (x - left) % ((right - left) / 5) < rule) ink = 210;
            else if (inRow >= pitch / 3 && inRow < pitch / 3 + 7 * dot_ && (x - left) % ((right - left) / 5) > 3 * dot_)
                ink = glyph(x, y, y - inRow + pitch / 3, ((y - tableTop) / pitch) % 3 == 0);
        }
        // Text below the code, every third line bold.
        if (print_.text && inColumns && y > codeRect_.bottom() + 2 * line_ && y < paper_.bottom() - paper_.height() / 12) {
            const int inLine = y % line_;
            ink = std::max(ink, glyph(x, y, y - inLine, (y / line_) % 3 == 0));
        }
        if (print_.gridPitch > 0 && !nearCode &&
            ((x - paper_.left()) % print_.gridPitch < 2 || (y - paper_.top()) % print_.gridPitch < 2))
            ink = std::max(ink, 120);
        for (const Stroke& s : active_) {
            if (x < s.rect.left() || x > s.rect.right()) continue;
            if (s.kind == 2) ink = std::max(ink, ((x + y) / 6) % 2 == 0 ? 200 : 0);  // hatching
            else if (s.kind == 3) ink = std::max(ink, glyph(x, y, y - y % line_, false));
            else ink = 220;  // a rule
        }
        return ink;
    }
    QSize size_;
    Print print_;
    int noise_;
    QImage code_, second_;
    QRect codeRect_, secondRect_, paper_;
    int line_ = 8, dot_ = 1;
    QList<Stroke> strokes_, active_;
    QByteArray row_;
};

// Pictures in inks, and in colours whose greys differ.

// How a JPEG in inks is coded: CMYK, or YCCK (Adobe's transform of it, the
// form Photoshop saves). Either way with Adobe's segment (libjpeg writes
// it for both) and the inks stored inverted, as Adobe's programs store
// them: 0 is full ink.
enum class InkCoding { Cmyk, Ycck };

// The page as a JPEG in four inks, written a row at a time: each pixel's
// black is all its channels share (255 less the lightest), the colour inks
// the rest; at quality 90, each ink at full resolution; progressive (the
// encoder's own scans) when asked.
template <class Page>
inline bool writeInkJpeg(Page& page, const QString& path, InkCoding coding, bool progressive = false) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(page.size().width());
    cinfo.image_height = JDIMENSION(page.size().height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, coding == InkCoding::Ycck ? JCS_YCCK : JCS_CMYK);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray inks(qsizetype(page.size().width()) * 4, '\0');
    for (int y = 0; y < page.size().height(); ++y) {
        const uchar* rgb = reinterpret_cast<const uchar*>(page.row(y).constData());
        uchar* ink = reinterpret_cast<uchar*>(inks.data());
        for (int x = 0; x < page.size().width(); ++x, rgb += 3, ink += 4) {
            // Inverted: the black's 255 - K is the lightest channel, each
            // colour's 255 - C its channel over that.
            const int lightest = std::max({rgb[0], rgb[1], rgb[2]});
            for (int i = 0; i < 3; ++i) ink[i] = uchar(lightest > 0 ? rgb[i] * 255 / lightest : 255);
            ink[3] = uchar(lightest);
        }
        JSAMPROW row = reinterpret_cast<JSAMPROW>(inks.data());
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

// `code` (dark on light, as drawBarcode draws it) in two colours: its bars
// in `bars`, its spaces and quiet zones in `spaces`.
inline QImage inColours(const QImage& code, QRgb bars, QRgb spaces) {
    QImage out = code.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = qGray(line[x]) < 128 ? bars : spaces;
    }
    return out;
}

// `picture` light for dark, as a viewer's dark mode shows a page or a
// negative holds it: each colour 255 less it.
inline QImage negative(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_RGB888);
    out.invertPixels();
    return out;
}

// `picture` in grey as a frame of interlaced video holds it when the camera
// moved between its two fields: every second row `shift` pixels to the
// right of the rows between.
inline QImage interlaced(const QImage& picture, int shift) {
    QImage out = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 1; y < out.height(); y += 2) {
        uchar* row = out.scanLine(y);
        for (int x = out.width() - 1; x >= shift; --x) row[x] = row[x - shift];
    }
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}


// Pictures as customers receive their bills: a phone's photo forwarded
// through a messenger, a screenshot of the bill's web page, a photo under
// strong sensor noise, a photo of a screen (its pixel grid over the code).
// Each is held whole (the largest, a photo of a laptop's screen, 12
// megapixels) and made the same on every run from its arguments.

// A bill's code from `seed`: a bill id of 12 digits and its check digit,
// then a payment id of 13 digits, no zero in front (an amount, a year and
// a period, and two check digits: the payment id's own, then the bill
// id's and the payment id's together).
inline QByteArray billCodeFor(quint32 seed) {
    const auto check = [](const QByteArray& digits) {
        static const int weights[] = {2, 3, 4, 5, 6, 7};
        int sum = 0;
        for (qsizetype i = 0; i < digits.size(); ++i) sum += (digits[digits.size() - 1 - i] - '0') * weights[i % 6];
        const int r = sum % 11;
        return char('0' + (r < 2 ? 0 : 11 - r));
    };
    quint32 state = seed * 2654435761u + 17;
    const auto digit = [&state] {
        state = state * 1664525u + 1013904223u;
        return char('0' + (state >> 16) % 10);
    };
    QByteArray billId;
    for (int i = 0; i < 10; ++i) billId.append(digit());
    billId.append('0' + char(1 + seed % 9)).append(digit());  // the service code's last digit, the bill's type
    billId.append(check(billId));
    QByteArray payment(1, char('1' + seed % 9));
    for (int i = 0; i < 10; ++i) payment.append(digit());
    payment.append(check(payment));
    payment.append(check(billId + payment));
    return billId + payment;
}

// The width of `code`'s narrow bar as drawn (its first bar: an Interleaved
// 2 of 5 code starts with two narrow bars).
inline int narrowBarOf(const QImage& code) {
    const QImage grey = code.convertToFormat(QImage::Format_Grayscale8);
    const uchar* row = grey.constScanLine(grey.height() / 2);
    int x = 0;
    while (x < grey.width() && row[x] >= 128) ++x;
    const int start = x;
    while (x < grey.width() && row[x] < 128) ++x;
    return std::max(1, x - start);
}

// `code` in grey with its narrow bar `narrow` pixels wide, scaled smoothly
// as a browser or a phone's resizing scales a picture (its edges grey).
inline QImage codeWithBar(const QImage& code, double narrow) {
    const QImage grey = code.convertToFormat(QImage::Format_Grayscale8);
    const double factor = narrow / narrowBarOf(code);
    const QSize size(std::max(1, int(grey.width() * factor + 0.5)), std::max(1, int(grey.height() * factor + 0.5)));
    return grey.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A page of `size` in grey: paper of `paper`, darker towards the edges by
// `falloff` levels, blocks of text lines, a band at the top, and `code`
// with its centre at `centre` (no print within its own picture).
inline QImage receivedPage(QSize size, const QImage& code, QPoint centre, int paper = 255, int falloff = 0) {
    QImage out(size, QImage::Format_Grayscale8);
    const QRect codeRect(centre - QPoint(code.width() / 2, code.height() / 2), code.size());
    const int line = std::max(10, size.height() / 45), dot = std::max(1, line / 10);
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = out.scanLine(y);
        const bool band = y < size.height() / 14;
        const int inLine = y % line;
        for (int x = 0; x < size.width(); ++x) {
            const int dx = 2 * x - size.width(), dy = 2 * y - size.height();
            int grey = paper - int((qint64(dx) * dx / size.width() + qint64(dy) * dy / size.height()) * falloff /
                                   (size.width() + size.height()));
            if (codeRect.contains(x, y)) {
                grey = grey * code.constScanLine(y - codeRect.top())[x - codeRect.left()] / 255;
            } else if (band) {
                grey = grey * 3 / 5;
            } else if (inLine < 7 * dot && x > size.width() / 12 && x < size.width() * 11 / 12 &&
                       !codeRect.adjusted(-line, -line, line, line).contains(x, y)) {
                // A glyph of 5 x 7 dots in a cell of 7, set by a hash of its place.
                const int cell = x / (7 * dot), cx = (x / dot) % 7, cy = inLine / dot;
                const quint32 hash = quint32(cell) * 2246822519u ^ quint32(y / line) * 3266489917u;
                const quint32 mixed = (hash ^ (hash >> 15)) * 2654435761u;
                if (cx < 5 && (mixed >> 29) != 0 && ((mixed >> (cx * 5 + cy)) & 1)) grey = grey / 4;
            }
            row[x] = uchar(std::clamp(grey, 0, 255));
        }
    }
    return out;
}

// `picture` with every pixel off by up to `noise` levels, uniformly, the
// same for its three colours (noise in the light, as a small sensor's).
inline QImage withNoise(const QImage& picture, int noise, quint32 seed) {
    QImage out = picture.convertToFormat(QImage::Format_RGB888);
    quint32 state = seed * 2246822519u + 3;
    for (int y = 0; y < out.height(); ++y) {
        uchar* row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int off = int((state >> 8) % quint32(2 * noise + 1)) - noise;
            for (int c = 0; c < 3; ++c) row[3 * x + c] = uchar(std::clamp(row[3 * x + c] + off, 0, 255));
        }
    }
    return out;
}

// `picture` as Qt writes a JPEG at `quality` (colour at half resolution).
inline QByteArray jpegAt(const QImage& picture, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "jpeg", quality);
    return bytes;
}

// A phone's photo of a bill sent on through a messenger twice: the photo
// (uneven light, a little noise) `size` as the messenger scales it, its
// code's narrow bar `narrow` pixels, saved at quality 80 by the first
// forward and at `quality` by the second.
inline QByteArray forwardedPhoto(const QImage& code, QSize size, double narrow, int quality, quint32 seed) {
    const QImage bars = codeWithBar(code, narrow);
    const QImage page = receivedPage(size, bars, QPoint(size.width() / 2, size.height() * 3 / 5), 225, 40);
    const QImage first = QImage::fromData(jpegAt(withNoise(page, 6, seed), 80));
    return jpegAt(first, quality);
}

// A screenshot of a bill's web page, `size`, PNG: a white page, its code's
// narrow bar `narrow` pixels (the browser's smooth scaling).
inline QByteArray webScreenshot(const QImage& code, QSize size, double narrow) {
    const QImage bars = codeWithBar(code, narrow);
    return pngOf(receivedPage(size, bars, QPoint(size.width() * 2 / 5, size.height() / 2)));
}

// A photo, `size`, of a bill whose code spans `share` of its width, under
// strong sensor noise (every pixel off by up to `noise` levels), JPEG
// quality 90; its paper `paper` (darker in dim light).
inline QByteArray noisyPhoto(const QImage& code, QSize size, double share, int noise, quint32 seed,
                             int paper = 215) {
    const double narrow = share * size.width() / (double(code.width()) / narrowBarOf(code));
    const QImage bars = codeWithBar(code, narrow);
    const QImage page = receivedPage(size, bars, QPoint(size.width() / 2, size.height() / 2), paper, 30);
    return jpegAt(withNoise(page, noise, seed), 90);
}

// A photo, `size`, of a bill shown on a screen: `screen` (grey) spread
// over the frame, and over it the screen's pixel grid, a dark line every
// `pitch` pixels across and down (`gap` of the pitch wide, its light taken
// down by `dark`), each photo pixel darkened by the share of it the lines
// cover; a little noise; JPEG quality 90. With `screen` the frame's size
// over `pitch` each of its pixels is a cell of the grid; with a pitch a
// little over 2.5 the grid beats against a copy of the photo scaled to
// half its size (moire).
inline QByteArray screenPhoto(const QImage& screen, double pitch, double gap, double dark, QSize size,
                              quint32 seed) {
    const QImage grey = screen.convertToFormat(QImage::Format_Grayscale8);
    // What of a photo pixel's span along one side is the grid's dark line,
    // and the screen pixel under its middle.
    const auto lineCover = [pitch, gap](int at) {
        double covered = 0;
        constexpr int kSteps = 8;
        for (int i = 0; i < kSteps; ++i) {
            const double u = (at + (i + 0.5) / kSteps) / pitch;
            if (u - std::floor(u) < gap) covered += 1.0 / kSteps;
        }
        return covered;
    };
    QList<double> coverX(size.width()), coverY(size.height());
    for (int x = 0; x < size.width(); ++x) coverX[x] = lineCover(x);
    for (int y = 0; y < size.height(); ++y) coverY[y] = lineCover(y);
    QImage out(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* in = grey.constScanLine(int(qint64(y) * grey.height() / size.height()));
        uchar* row = out.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const double cover = coverX[x] + coverY[y] - coverX[x] * coverY[y];
            const int value = in[qint64(x) * grey.width() / size.width()];
            row[x] = uchar(std::clamp(int(value * (1 - dark * cover) + 0.5), 0, 255));
        }
    }
    return jpegAt(withNoise(out, 4, seed), 90);
}

// A photo, `size`, of a bill's page on a screen whose pixel grid shows
// strongly: the code's narrow bar `narrow` pixels of the photo, a dark
// line every `pitch` pixels.
inline QByteArray screenGridPhoto(const QImage& code, QSize size, double narrow, double pitch, double gap,
                                  double dark, quint32 seed) {
    const QImage bars = codeWithBar(code, narrow);
    const QImage screen = receivedPage(size, bars, QPoint(size.width() / 2, size.height() / 2), 235);
    return screenPhoto(screen, pitch, gap, dark, size, seed);
}

// A photo, `size`, of a laptop's screen showing a bill: each of the
// screen's pixels `pitch` pixels of the photo, the code's narrow bar
// `narrow` of the screen's pixels; the page light on dark, as a viewer's
// dark mode shows it, when asked.
inline QByteArray laptopScreenPhoto(const QImage& code, QSize size, double pitch, double narrow, double gap,
                                    double dark, quint32 seed, bool lightOnDark = false) {
    const QSize cells(int(size.width() / pitch + 0.5), int(size.height() / pitch + 0.5));
    const QImage bars = codeWithBar(code, narrow);
    const QImage page = receivedPage(cells, bars, QPoint(cells.width() / 2, cells.height() / 2), 240);
    return screenPhoto(lightOnDark ? negative(page) : page, pitch, gap, dark, size, seed);
}

// A phone's photo at night, `size`, of another phone's screen showing a
// bill's page in a viewer's dark mode: the room dark (`room`), the screen
// upright in the middle, `screenShare` of the photo's height tall and half
// as wide, its page dark (`dark`) and the code light on it across
// `codeShare` of the screen's width; the screen overexposed, its light
// bars spreading by `bloom` pixels into the dark beside them; under the
// night's sensor noise (`noise` levels), JPEG quality 85.
inline QByteArray nightScreenPhoto(const QImage& code, QSize size, double screenShare, double codeShare,
                                   double bloom, int room, int dark, int noise, quint32 seed) {
    const QSize screen(int(size.height() * screenShare / 2), int(size.height() * screenShare));
    const double narrow = codeShare * screen.width() / (double(code.width()) / narrowBarOf(code));
    const QImage bars = codeWithBar(code, narrow);
    // The page in dark mode: its paper `dark`, its print and code light.
    const QImage page = receivedPage(screen, bars, QPoint(screen.width() / 2, screen.height() * 2 / 5));
    QImage out(size, QImage::Format_Grayscale8);
    out.fill(uchar(room));
    const QPoint at((size.width() - screen.width()) / 2, (size.height() - screen.height()) / 2);
    const int spread = int(std::ceil(bloom));
    for (int y = 0; y < screen.height(); ++y) {
        const uchar* in = page.constScanLine(y);
        uchar* row = out.scanLine(at.y() + y);
        for (int x = 0; x < screen.width(); ++x) {
            // The lightest within the bloom, weighed by its nearness.
            double light = 0;
            for (int d = -spread; d <= spread; ++d) {
                const int i = std::clamp(x + d, 0, screen.width() - 1);
                const double weight = std::max(0.0, 1 - std::abs(d) / (bloom + 1));
                light = std::max(light, weight * (255 - in[i]));
            }
            row[at.x() + x] = uchar(std::clamp(int(dark + light * (255 - dark) / 255 + 0.5), 0, 255));
        }
    }
    return jpegAt(withNoise(out, noise, seed), 85);
}

// A photo, `size`, of a bill taken in dim light with the camera shaken
// along the code's bars: the code across `share` of the width, every
// pixel the mean of `shake` + 1 pixels down (the bars kept, the print
// and the noise smeared), paper `paper`, sensor noise of `noise` levels
// after it, JPEG at `quality`.
inline QByteArray shakenPhoto(const QImage& code, QSize size, double share, int shake, int paper, int noise,
                              int quality, quint32 seed) {
    const double narrow = share * size.width() / (double(code.width()) / narrowBarOf(code));
    const QImage bars = codeWithBar(code, narrow);
    const QImage page = receivedPage(size, bars, QPoint(size.width() / 2, size.height() / 2), paper, 30);
    QImage smeared(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = smeared.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            int sum = 0;
            for (int d = 0; d <= shake; ++d) sum += page.constScanLine(std::min(y + d, size.height() - 1))[x];
            row[x] = uchar((sum + (shake + 1) / 2) / (shake + 1));
        }
    }
    return jpegAt(withNoise(smeared, noise, seed), quality);
}

}  // namespace bill_pictures

// Pictures whose decode costs more than their bytes or pixels tell: a
// picture one pixel wide and millions of rows tall (each row a read and a
// conversion of its own), one row millions of pixels wide (every line the
// reading holds by width that long), a flat JPEG of a gigapixel, JPEGs
// coded arithmetically. Each is written to a file, the large ones a row at
// a time.
namespace costly_pictures {

// A row of `size`'s picture at `bits` a pixel as a BMP stores it, padded to
// four bytes: bands across the rows (and, in a picture one row tall, along
// it) of black and white, and for a palette a colour that changes with the
// band, so that no scaled copy is one grey.
inline QByteArray bmpBandRow(QSize size, int bits, int y) {
    const qsizetype stride = (qsizetype(size.width()) * bits + 31) / 32 * 4;
    QByteArray row(stride, '\0');
    const auto band = [&](qint64 x) { return ((x / 997 + y / 1009) % 2) == 0; };
    for (qint64 x = 0; x < size.width(); ++x) {
        const bool light = band(x);
        switch (bits) {
        case 1:
            if (light) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            break;
        case 8: row[x] = char((y / 1009 + x / 997) % 256); break;
        case 16: qToLittleEndian<quint16>(light ? 0x7fff : 0, row.data() + 2 * x); break;
        default: std::memset(row.data() + x * (bits / 8), light ? 0xff : 0, size_t(bits / 8));
        }
    }
    return row;
}

// An uncompressed BMP of `size` at `bits` a pixel (1, 8 with a palette of
// 256 colours or, with `greys`, of greys, 16 as 5-5-5, 24), bottom row
// first, written a row at a time.
inline bool writeBandBmp(const QString& path, QSize size, int bits, bool greys = false) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const qint64 stride = (qint64(size.width()) * bits + 31) / 32 * 4;
    QByteArray header = bill_pictures::bmpFile(size, bits, 0, QByteArray());
    if (bits == 8 && !greys) {
        // Colours, not greys: the palette bmpFile wrote, replaced.
        const qsizetype palette = header.size() - 256 * 4;
        for (int i = 0; i < 256; ++i) {
            header[palette + 4 * i] = char(i);
            header[palette + 4 * i + 1] = char(255 - i);
            header[palette + 4 * i + 2] = char((i * 7) & 0xff);
        }
    }
    qToLittleEndian<quint32>(quint32(header.size() + stride * size.height()), header.data() + 2);
    qToLittleEndian<quint32>(quint32(stride * size.height()), header.data() + 34);
    file.write(header);
    // A picture one pixel wide repeats a few rows: written in blocks.
    QByteArray block;
    for (int y = size.height() - 1; y >= 0; --y) {
        block.append(bmpBandRow(size, bits, y));
        if (block.size() >= (1 << 20) || y == 0) {
            if (file.write(block) != block.size()) return false;
            block.clear();
        }
    }
    return file.error() == QFile::NoError;
}

// A BMP run-length coded in 8 bits, one pixel wide and `height` rows tall,
// a palette of 256 colours: one pixel every 255 rows (a run of one, the
// end of the row, a move of 254 rows down), the rows between left to the
// decoder, its colour changing every 64 runs (so that no scaled copy is
// one grey). About 8 bytes for 255 rows.
inline QByteArray tallRleBmp(int height) {
    QByteArray pixels;
    for (int y = 0; y < height; y += 255) {
        pixels.append(char(1)).append(char((y / 255 / 64) % 2 == 0 ? 255 : 32 + (y / 255 / 128) % 64));
        pixels.append(char(0)).append(char(0));
        if (y + 255 < height) pixels.append(char(0)).append(char(2)).append(char(0)).append(char(254));
    }
    pixels.append(char(0)).append(char(1));
    QByteArray out = bill_pictures::bmpFile(QSize(1, height), 8, 1, pixels);
    const qsizetype palette = out.size() - pixels.size() - 256 * 4;
    for (int i = 0; i < 256; ++i) {
        out[palette + 4 * i] = char(i);
        out[palette + 4 * i + 1] = char(255 - i);
        out[palette + 4 * i + 2] = char((i * 7) & 0xff);
    }
    return out;
}

// A grey JPEG of `size`, mid grey but for a dark square of 64 pixels in
// its middle, its Huffman tables made for it: two bits a block, whatever
// its size.
inline bool writeFlatJpeg(const QString& path, QSize size) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(size.width());
    cinfo.image_height = JDIMENSION(size.height());
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray flat(size.width(), char(128)), patch = flat;
    std::memset(patch.data() + size.width() / 2 - 32, 20, 64);
    for (int y = 0; y < size.height(); ++y) {
        const bool inPatch = y >= size.height() / 2 - 32 && y < size.height() / 2 + 32;
        JSAMPROW row = reinterpret_cast<JSAMPROW>((inPatch ? patch : flat).data());
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

// The page coded arithmetically, in grey (its green) or colour, progressive
// (the encoder's own script) or sequential, quality 90, a row at a time.
template <class Page>
inline bool writeArithmeticJpeg(Page& page, const QString& path, bool progressive, bool grey) {
    FILE* out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    const int w = page.size().width();
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(page.size().height());
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    cinfo.arith_code = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray green(grey ? w : 0, '\0');
    for (int y = 0; y < page.size().height(); ++y) {
        const QByteArray& rgb = page.row(y);
        for (int x = 0; x < green.size(); ++x) green[x] = rgb[3 * x + 1];
        JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(grey ? green.constData() : rgb.constData()));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

// Deflate blocks that hold nothing, which a zlib stream may carry any
// number of before its data: stored ones (5 bytes each), fixed ones (10
// bits) and dynamic ones, each with a complete code of every literal,
// length and distance (30 bytes: the decoder builds its full tables for
// each). Whole bytes holding a whole number of blocks.
enum class EmptyBlocks { Stored, Fixed, Dynamic };
inline QByteArray emptyDeflateBlocks(EmptyBlocks kind) {
    if (kind == EmptyBlocks::Stored) return QByteArray("\x00\x00\x00\xff\xff", 5);
    // Four blocks of 10 bits: not final, type 1, the end code (7 zero bits).
    if (kind == EmptyBlocks::Fixed) return QByteArray("\x02\x08\x20\x80\x00", 5);
    QByteArray out;
    quint32 held = 0;
    int count = 0;
    const auto put = [&](quint32 value, int bits) {  // least significant bit first
        for (int i = 0; i < bits; ++i) {
            held |= ((value >> i) & 1u) << count;
            if (++count == 8) {
                out.append(char(held));
                held = 0;
                count = 0;
            }
        }
    };
    const auto code = [&](quint32 value, int bits) {  // a Huffman code: its first bit first
        for (int i = bits - 1; i >= 0; --i) put((value >> i) & 1u, 1);
    };
    // The code lengths' own code: 16 (repeat the last length) "0", 4 "10",
    // 8 "110", 5 "1110", 9 "1111".
    const auto length = [&](int l) {
        switch (l) {
        case 4: code(0b10, 2); break;
        case 5: code(0b1110, 4); break;
        case 8: code(0b110, 3); break;
        default: code(0b1111, 4); break;
        }
    };
    // `n` lengths of `l`: the first written, the rest repeated 3 to 6 at a time.
    const auto lengths = [&](int l, int n) {
        length(l);
        for (int left = n - 1; left > 0;) {
            if (left < 3) {
                length(l);
                --left;
                continue;
            }
            const int repeat = left >= 9 || left <= 6 ? std::min(left, 6) : left - 3;
            code(0, 1);
            put(quint32(repeat - 3), 2);
            left -= repeat;
        }
    };
    // Eight blocks: a whole number of bytes.
    for (int block = 0; block < 8; ++block) {
        put(0, 1);   // not the last
        put(2, 2);   // dynamic
        put(29, 5);  // 286 literal and length codes
        put(29, 5);  // 30 distance codes
        put(8, 4);   // 12 lengths of the code lengths' code, in its order:
        for (int l : {1, 0, 0, 0, 3, 0, 4, 0, 0, 4, 0, 2}) put(quint32(l), 3);  // 16 17 18 0 8 7 9 6 10 5 11 4
        lengths(8, 226);  // literals 0-225: 226 x 2^-8 + 60 x 2^-9 = 1
        lengths(9, 60);
        lengths(4, 2);  // distances: 2 x 2^-4 + 28 x 2^-5 = 1
        lengths(5, 28);
        // The end code, 256: the 31st of the 9-bit codes, which begin at
        // (226 << 1).
        code((226 << 1) + (256 - 226), 9);
    }
    return out;
}

// An 8-bit grey PNG of `size`, mid grey but for a dark band across its
// middle, whose one zlib stream begins with `emptyBytes` (whole blocks, at
// most that) of deflate blocks holding nothing, then its rows; the IDAT
// chunks a MiB each.
inline QByteArray pngAfterEmptyBlocks(QSize size, EmptyBlocks kind, qint64 emptyBytes) {
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y)
        rows.append('\0').append(QByteArray(size.width(), y >= size.height() / 3 && y < size.height() * 2 / 3 ? '\x20' : '\x80'));
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return QByteArray();
    QByteArray data(qsizetype(deflateBound(&z, uLong(rows.size())) + 64), '\0');
    z.next_in = reinterpret_cast<Bytef*>(rows.data());
    z.avail_in = uInt(rows.size());
    z.next_out = reinterpret_cast<Bytef*>(data.data());
    z.avail_out = uInt(data.size());
    const bool finished = deflate(&z, Z_FINISH) == Z_STREAM_END;
    data.truncate(data.size() - qsizetype(z.avail_out));
    deflateEnd(&z);
    if (!finished) return QByteArray();
    const QByteArray unit = emptyDeflateBlocks(kind);
    QByteArray stream("\x78\x01", 2);
    stream += unit.repeated(qsizetype(emptyBytes / unit.size())) + data;
    QByteArray adler(4, '\0');
    qToBigEndian<quint32>(quint32(adler32(1, reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()))),
                          adler.data());
    stream += adler;

    // The signature and the header chunk of a blank one of the same kind.
    QByteArray out = bill_pictures::blankPng(size, 8, 0).left(8 + 25);
    for (qsizetype at = 0; at < stream.size(); at += 1 << 20)
        out.append(bill_pictures::pngChunk("IDAT", stream.mid(at, 1 << 20)));
    out.append(bill_pictures::pngChunk("IEND", QByteArray()));
    return out;
}

// Run-length escapes that draw nothing once a row is drawn to its end:
// an absolute run (cut to nothing at the row's end), a move of nothing,
// and a run (past the row's end).
enum class EmptyEscapes { Absolute, ZeroMove, Run };
// A 16 x 16 BMP run-length coded in `bits` (8 or 4): its bottom row drawn
// by a run of white, then `escapeBytes` (at most) of escapes that draw
// nothing, then the rows above, each a run of black.
inline QByteArray rleBmpAfterEmptyEscapes(int bits, EmptyEscapes kind, qint64 escapeBytes) {
    QByteArray pixels("\x10\x11", 2);
    const QByteArray unit = kind == EmptyEscapes::Absolute ? QByteArray("\x00\x04", 2)
                            : kind == EmptyEscapes::ZeroMove ? QByteArray("\x00\x02\x00\x00", 4)
                                                             : QByteArray("\x10\x00", 2);
    pixels += unit.repeated(qsizetype(escapeBytes / unit.size()));
    for (int y = 1; y < 16; ++y) pixels.append("\x00\x00\x10\x00", 4);  // the row's end, then a run
    pixels.append(char(0)).append(char(1));
    QByteArray out = bill_pictures::bmpFile(QSize(16, 16), bits, bits == 8 ? 1 : 2, pixels);
    // Black for the first index, white for every other.
    const qsizetype palette = out.size() - pixels.size() - (qsizetype(1) << bits) * 4;
    for (int i = 1; i < (1 << bits); ++i) out.replace(palette + 4 * i, 3, QByteArray(3, '\xff'));
    return out;
}

}  // namespace costly_pictures
