#pragma once
// Pictures of a bill for the barcode reader, made at run time: a bill's
// Interleaved 2 of 5 code drawn by libzint, a page around it written as a JPEG
// (baseline or progressive) or a PNG a row at a time, and hostile JPEGs: a
// few hundred bytes whose frame header claims a giant picture, and files
// whose scans are repeated thousands of times. The bill tests and the reader
// probe in bench/ share them.
#include <jpeglib.h>
#include <zint.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QtEndian>
#include <algorithm>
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

// The page as a colour JPEG, as a phone saves a photo, written a row at a
// time so that the writer never holds the whole picture; progressive (the
// encoder's own script of several scans, as editors and web tools save
// photos) when asked.
inline bool writeJpeg(BillPage& page, const QString& path, bool progressive = false) {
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
// own scans: 6 grey, 10 colour with half-resolution colour), or colour in
// sequential scans of one component each (`componentScans`; three scans).
inline QByteArray plainJpeg(QSize size, bool colour, bool progressive, bool componentScans = false) {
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
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_scan_info scans[3];
    if (componentScans && colour) {
        for (int i = 0; i < 3; ++i) scans[i] = jpeg_scan_info{1, {i, 0, 0, 0}, 0, 63, 0, 0};
        cinfo.scan_info = scans;
        cinfo.num_scans = 3;
    }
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
inline QByteArray claimingJpeg(QSize claimed, bool colour, bool progressive) {
    QByteArray out = plainJpeg(QSize(16, 16), colour, progressive);
    // SOF0 or SOF2: marker, length (2), precision (1), then height and width.
    const qsizetype sof = out.indexOf(progressive ? "\xff\xc2" : "\xff\xc0");
    if (sof < 0) return QByteArray();
    qToBigEndian<quint16>(quint16(claimed.height()), out.data() + sof + 5);
    qToBigEndian<quint16>(quint16(claimed.width()), out.data() + sof + 7);
    return out;
}

inline QByteArray claimingProgressiveJpeg(QSize claimed, bool colour = false) {
    return claimingJpeg(claimed, colour, true);
}

// `jpeg` with its last scan's header repeated `times` more times before the
// end, each with no data: a valid file in which every repeat makes the
// decoder pass over the whole picture once more (ten bytes a repeat for a
// grey picture). Empty when `jpeg` has no scan.
inline QByteArray withRepeatedScans(const QByteArray& jpeg, int times) {
    // Walk the segments: a marker and its length, up to each scan header;
    // the scan's data then runs to the next marker (0xFF not followed by 0x00
    // or a restart marker).
    const auto byte = [&jpeg](qsizetype i) { return quint8(jpeg.at(i)); };
    qsizetype i = 2;
    qsizetype lastScan = -1, lastScanLength = 0, end = -1;
    while (i + 2 <= jpeg.size()) {
        if (byte(i) != 0xff) return QByteArray();
        const quint8 marker = byte(i + 1);
        if (marker == 0xd9) {
            end = i;
            break;
        }
        if (i + 4 > jpeg.size()) return QByteArray();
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
    if (lastScan < 0 || end < 0) return QByteArray();
    const QByteArray header = jpeg.mid(lastScan, lastScanLength);
    QByteArray out = jpeg.left(end);
    out.reserve(out.size() + header.size() * times + 2);
    for (int k = 0; k < times; ++k) out.append(header);
    out.append(jpeg.mid(end));
    return out;
}

// The page as an RGB PNG, streamed through zlib the same way.
inline bool writePng(BillPage& page, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    auto chunk = [&file](const char* type, const QByteArray& data) {
        QByteArray head(8, '\0');
        qToBigEndian<quint32>(quint32(data.size()), head.data());
        std::memcpy(head.data() + 4, type, 4);
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        QByteArray tail(4, '\0');
        qToBigEndian<quint32>(quint32(crc), tail.data());
        file.write(head + data + tail);
    };
    file.write("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(page.size().width()), ihdr.data());
    qToBigEndian<quint32>(quint32(page.size().height()), ihdr.data() + 4);
    ihdr[8] = 8;  // bits per channel
    ihdr[9] = 2;  // RGB
    chunk("IHDR", ihdr);
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray packed;
    char buffer[1 << 16];
    for (int y = 0; y <= page.size().height(); ++y) {
        const bool last = y == page.size().height();
        QByteArray line;
        if (!last) line = QByteArray(1, '\0') + page.row(y);  // filter "none", then the row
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

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace bill_pictures
