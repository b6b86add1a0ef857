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

// A JPEG of 64 x 64 grey noise coded arithmetically (progressive when
// asked), whose frame header then claims `claimed`: about 2 KB. libjpeg
// decodes the claimed blocks on past the data the file holds, each as
// dearly as a real one.
inline QByteArray claimingArithmeticJpeg(QSize claimed, bool progressive) {
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &bytes, &length);
    cinfo.image_width = 64;
    cinfo.image_height = 64;
    cinfo.input_components = 1;
    cinfo.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&cinfo);
    if (progressive) jpeg_simple_progression(&cinfo);
    cinfo.arith_code = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    QByteArray row(64, '\0');
    quint32 seed = 64;
    for (int y = 0; y < 64; ++y) {
        for (char& sample : row) {
            seed = seed * 1664525u + 1013904223u;
            sample = char(seed >> 24);
        }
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

// A grey JPEG coded arithmetically, 2,252 bytes: 64 x 64 pixels of noise
// as cjpeg -arithmetic -grayscale writes them, its frame header then set to
// claim 32768 x 32768, the largest the walk admits in one scan. On these
// bytes libjpeg's arithmetic decoder goes on decoding every claimed block
// (about 35 s of one core here, where many other noise pictures fail early
// and cost a second): kept as it is, since which ones do depends on the
// noise.
inline QByteArray arithmeticJpeg32768() {
    return QByteArray::fromBase64(
        "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8UHRofHh0aHBwgJC4nICIsIxwcKDcpLDAx"
        "NDQ0Hyc5PTgyPC4zNDL/yQALCIAAgAABAREA/8wABgAQEAX/2gAIAQEAAD8A/bYIE47opql+TESqQ+Q2g5cY5cWPHo180gTJIKPH"
        "T6uZHpGSSzyprw5r1QRSBE5hEPPhNWfTG3P2qVAl7tNT2vFikrpKaI4bgqbojKb4Q609URzWntzhZDSSe5isT0f3Ntxl8bqmqHi7"
        "DJeY1SVQ2yjuw5yrAPuUkLii+REgIrW3D3UPSI2iwhq3mW1wHNoUIUZ85Q090KODQXEQi6G9F2Pv3PtMr2gEvdAwTPP5uJDoxocI"
        "5ZBsUJt1JMQuVnRdplTSzo2Mv2ENjwKXev1oG5j5+8vfezSEnz85KU+3e1wNUh7/AHEfBcV56J1inkovrAVouWgobhJy+oMT3ate"
        "17yORdjTprpIohFNGERhLXQfNNkmmLk/9OKb3ujUWaKnxNAdZlRngCcAeXqbDN0jEl3GgN+WVx4SkJxDs87aIqW7wkmRYOQpRVkV"
        "CDYG1ed4RRbp/BzFCVGqUrFaBDULah57b6qCLV05FrS0G424rh8KFb7/AG73QL+SWdfthAOFhVHx/revpoYOGWm4zUO//XRXShP8"
        "UXPLwjgih4cwm+MKq71yC2Ztjo0Wrd+MSTYwNlyrypHtl10p5aTrplnGBa1/ym8BdZkxxgr+ib5AKZHVXd4AAGArcGoqvhHxz/Ug"
        "k7v0ACTlZhzgwh8Fk2pRXiPOeoRKbWu665rscWMv3wYp83kJaTbln3J+9mUgGYhupq6ea2t/Ib7a5y6zO9uGd2c0dO9TNx71jOPr"
        "uRlV0XB+inHBe2MqNYwRhcCUbddV94xXBmOCEmYC21jul21pAu8Ar9Z2+JpSrQgseeM2OGQ1KBq0ECdRr/8AnDBrFEMJexxoTnaT"
        "LBxhODoH1xit1GbX0QKenXil6vLOsTnHIp24wznoGhHNrAKKCwN7rBXJpTdSKlsSXDO42wJB+EdvWGdY1MHiTNCahowbI1eOwb/Q"
        "uEmsOz3RgRTrYKLU/FhRlr6gO1J2Zeb3S5BMo0RO5wYJzGt7Qp7gBVuz2mEx6dvT94+0zz19KapyqqM/PJaA5X36TxxH9VYyeQlc"
        "ymkcoel4otC2zIDoW+H2KrhfBb7kSUdAT+qfKJeHvrG4hyFMY5Iwqx+XIgu6UKXC6U60o6WF8xXY7iionXqzAlMJxK+cJqfHt5NH"
        "9nDoPJMJjy+oTVbegC6SJIhO13AgcoDTKIuzrJQMidTSZfyFW4NK88jLiIb9ZvoKZtCFU57/ALma8Pf3Olv3UWjQt1Yiv53q30wn"
        "uo2Nl6dKnBkJNjYZDusYtLgVGMGTPEpRaHEQ5/FE9ZvWhqV3iHgf8pp61kcjEQr1v6SI0cd1e8OrCl8AFVPUcwLzoUvW5GSClmn6"
        "f1jqD0vGTmhH7kZq8C9QVAaeMXEgIg7AQFFGknMPx/RC9UmnJFlNKVuLt4R8b/09jCMKYqGpjhLAC2Vw1IClZ6iXep8QDKHfOwO5"
        "/buMvL5F28xdx2wFZ8Nu1SVDEmPX6refFKOBkn1dZuSy8I3lGwywAYsfrsTQWvvvzyc5m9LjHgThUj2iKZ+ayLm7JwYM/ck68Tk3"
        "Q944szsKgTSejkhhNi6kfhgfjMQ0E/UsbTIzDvTyo5oXCRhizAOteVJEQiZommVbwTwc5/XCx9keQQvvSb7rqMuozc+XjI7jgB4B"
        "kGVTa4kC+jtdzSpDWSAJhNeJ5s5rZFLApHQokDR2QrIL3NlI8XJVRoOsGMPoABjb+z/ZPMpS+m5ZKkM44vwsPzFVmhuLooVrSyOD"
        "Dzv7FFBSLYc1V+tlq9hWxh8bb6A7M/D+WRcKFb9egtTodq0VHURCIvknYyNvbs7jsXONSxKouewkCgyQepOWF6uV1/EACG+1zBdb"
        "YsMREIWnsvnwuqzo9/Ri/nQP14Jx2AGyzsmwmX2v+eUUU3fpZDzHomF4aKgg1+a4j4kXxm/YSFloo3AdKosHEzkR8da0jYYW1u85"
        "i4LBeZd48R0HoSoeMMIESc1vXjc3QCap7VGrvpDPJ6G4uXAOra/PB2qHtsyJbeQ9OG2PaST64tvfLcNJkcLDsPYNTOmvEWDYkTxk"
        "IhUk3/1Y+YYvuklGNyjVEOgXUNS8XRPgoLKwiIRDO14CKoTVxsxNtcWNilg7cQqtJDyRfHOyEFtW7/AcR6e8CnK1/wD4LmgsdKjw"
        "gJRXt+Jxh8GmlTg6bPcNYrM9FV+yChKVlFNda8VMvUK49C+/nNBgI63lZrnMBBS3otRVv9r/AO0T9jTY5/gDcuXawPdrbBxKjyV7"
        "23uPy6W6ZswS5o9smqwTZLK+XEmaPiS8MO3G+Z/Fqu1Wcz6Wy4PPZ/y+6pQOyMRmytPPyiu7Gf7QgjsqDnL3+nWMyK+AqytKAMuw"
        "3pzVZ/rhMwf5q0UbsBDAuOC9QiktgPGOX9jnwLalNJ83GrvSgECD7FESkA6r5EQcI1fbwW+XhUVfRz00hStbhFi9W4qlb4ZpmNU4"
        "NmqVXTNdJnHl9rvR6K1uiaoAeLqTV2yqBaWQ+UDp6ELryQ2zvTarkYQW1GfBAzHURHs2l5fvnMWttG4BamcUDitkBXTG7JvWr2MF"
        "95qah0LKCFP8L0+ywNLlHBsFySpMzNOQIZTjV6qeL3oyTA6+6ggF18QW/Sr7mfkj/wD+CsNIcpIjW6OnyyTrDUdg+nIvh5wEtJav"
        "I356oKFqhXgtzd5s+OfxXq4jcsSRH8QAC1wCoqsue/uvQwqoWTD50cKzwgpXzyAIi7Op9Oa712I+oByOaWngyMftxbrx52xZiGbG"
        "VlDt/cMSFFbGKxQRIIGAQEokX/vueyVvQ87CrqGUHt0KdSQfndPh21X8THNx5+uV2xL0KSqi+fRMfNH99NeyhcYuEMjdBI0fUuSx"
        "/9k=");
}

}  // namespace uncounted_pictures
