#pragma once
// Pictures whose cost the picture walks do not count, for the reading
// process's limits: a PNG whose compressed stream goes on inflating zeros
// long after its rows, and JPEGs coded arithmetically (libjpeg decodes them
// far slower than Huffman-coded ones, which the walk's block bound assumes).
// The bill tests and the reader probe in bench/ share them.
#include <zlib.h>

#include <QByteArray>
#include <QSize>
#include <QtEndian>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t
#include <cstdlib>
#include <jpeglib.h>

#include "support/BillPictures.h"

namespace uncounted_pictures {

// An 8-bit grey PNG of `size`, its rows mid grey, whose zlib stream then
// goes on with `zerosAfter` bytes of zeros (rounded down to whole MiB) in
// the same IDAT chunks: valid as far as any decoder reads it, and about a
// thousandth of `zerosAfter` in the file. The stream is one flushed piece
// for the rows and one piece of a MiB of zeros repeated: each begins after
// a full flush, so none refers back to the one before it.
inline QByteArray inflatingPng(QSize size, qint64 zerosAfter) {
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK) return QByteArray();
    const auto packed = [&z](const QByteArray& in) {
        QByteArray out(qsizetype(deflateBound(&z, uLong(in.size())) + 64), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FULL_FLUSH);
        out.truncate(out.size() - qsizetype(z.avail_out));
        return out;
    };
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y) rows.append('\0').append(QByteArray(size.width(), char(0x80)));
    QByteArray stream = packed(rows);
    const QByteArray mebibyte = packed(QByteArray(1 << 20, '\0'));
    deflateEnd(&z);

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), ihdr.data());
    qToBigEndian<quint32>(quint32(size.height()), ihdr.data() + 4);
    ihdr[8] = 8;  // bits a sample; colour type 0, grey
    out.append(bill_pictures::pngChunk("IHDR", ihdr));
    out.append(bill_pictures::pngChunk("IDAT", stream));
    // Chunks of about a MiB, each holding whole pieces.
    const qint64 pieces = zerosAfter >> 20;
    const qint64 perChunk = qMax<qint64>(1, (1 << 20) / qMax<qsizetype>(1, mebibyte.size()));
    for (qint64 done = 0; done < pieces;) {
        const qint64 here = qMin(perChunk, pieces - done);
        out.append(bill_pictures::pngChunk("IDAT", mebibyte.repeated(qsizetype(here))));
        done += here;
    }
    out.append(bill_pictures::pngChunk("IEND", QByteArray()));
    return out;
}

// A JPEG of 16 x 16 mid grey pixels coded arithmetically (progressive when
// asked), whose frame header then claims `claimed`: a few hundred bytes.
inline QByteArray claimingArithmeticJpeg(QSize claimed, bool progressive) {
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &bytes, &length);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    if (progressive) jpeg_simple_progression(&cinfo);
    cinfo.arith_code = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray row(16, char(0x80));
    for (int y = 0; y < 16; ++y) {
        JSAMPROW r = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(length));
    std::free(bytes);
    // SOF9 or SOF10: marker, length (2), precision (1), then height and width.
    const qsizetype sof = out.indexOf(progressive ? "\xff\xca" : "\xff\xc9");
    if (sof < 0) return QByteArray();
    qToBigEndian<quint16>(quint16(claimed.height()), out.data() + sof + 5);
    qToBigEndian<quint16>(quint16(claimed.width()), out.data() + sof + 7);
    return out;
}

}  // namespace uncounted_pictures
