/*
 * Writes and reads the answer laid out in the header. encode writes the fields in layout order,
 * and wholeSize gives a reader of a growing buffer the answer's full length once the header and
 * every text length have arrived. parse checks every field and rebuilds the answer only when the
 * bytes hold exactly one answer and nothing after it. wholeSize checks the same format, count,
 * side and text-length bounds as parse, but not the version or the status.
 */
#include "platform/core/ReaderAnswer.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>

namespace {

// Codes for byte 7; grey's and RGB's codes equal their bytes a pixel.
constexpr quint8 kNoPreview = 0, kGrey = 1, kRgb = 3;

void put32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian<quint32>(value, bytes);
    out.append(bytes, 4);
}

// The UTF-8 of `text`, at most `most` bytes, cut before a character that
// would not fit whole.
QByteArray cutUtf8(const QString& text, qsizetype most) {
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= most) return utf8;
    // Walks back over UTF-8 continuation bytes so no character is split: "aé" is 61 C3 A9, and
    // with most 2 the byte at 2 (A9) continues a character, so the cut keeps only "a".
    qsizetype end = most;
    while (end > 0 && (quint8(utf8.at(end)) & 0xc0) == 0x80) --end;
    utf8.truncate(end);
    return utf8;
}

bool validUtf8(QByteArrayView bytes) {
    // Stateless keeps no state between calls, so a character cut off at the end counts as an error
    // rather than being held back.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace

QByteArray ReaderAnswer::encode() const {
    QImage pixels;
    if (read && !preview.isNull()) {
        // Any format but 8-bit grey is written as 8-bit RGB.
        pixels = preview.format() == QImage::Format_Grayscale8 ? preview
                                                               : preview.convertToFormat(QImage::Format_RGB888);
    }
    const quint8 format = pixels.isNull() ? kNoPreview : pixels.format() == QImage::Format_Grayscale8 ? kGrey : kRgb;
    // Texts past kMaxTexts are dropped; an answer not read writes none.
    const int count = read ? int(qMin<qsizetype>(texts.size(), kMaxTexts)) : 0;
    QByteArray out;
    out.append(kMagic, 4);
    char version[2];
    qToLittleEndian<quint16>(kVersion, version);
    out.append(version, 2);
    out.append(char(read ? 1 : 0));
    out.append(char(format));
    put32(out, quint32(count));
    put32(out, quint32(pixels.width()));
    put32(out, quint32(pixels.height()));
    for (int i = 0; i < count; ++i) {
        const QByteArray utf8 = cutUtf8(texts.at(i), kMaxTextBytes);
        put32(out, quint32(utf8.size()));
        out.append(utf8);
    }
    // Only width times bytes a pixel are taken from each scanline, since QImage pads its lines to
    // 4 bytes: an RGB width of 5 gives 15 bytes from a 16-byte line.
    const qsizetype row = qsizetype(pixels.width()) * (format == kGrey ? 1 : 3);
    for (int y = 0; y < pixels.height(); ++y) out.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), row);
    return out;
}

qint64 ReaderAnswer::wholeSize(QByteArrayView bytes) {
    if (bytes.isEmpty()) return 0;
    const char* data = bytes.data();
    // Only the magic bytes that have arrived are compared: "TV" may still begin an answer, "TX"
    // cannot.
    if (std::memcmp(data, kMagic, size_t(qMin<qsizetype>(bytes.size(), 4))) != 0) return -1;
    if (bytes.size() < kHeaderBytes) return 0;
    const quint8 format = quint8(data[7]);
    const quint32 count = qFromLittleEndian<quint32>(data + 8);
    const quint32 width = qFromLittleEndian<quint32>(data + 12);
    const quint32 height = qFromLittleEndian<quint32>(data + 16);
    if ((format != kNoPreview && format != kGrey && format != kRgb) || count > kMaxTexts ||
        width > kMaxSide || height > kMaxSide)
        return -1;
    qint64 at = kHeaderBytes;
    for (quint32 i = 0; i < count; ++i) {
        // A text's length not yet arrived: the whole size is not known yet.
        if (bytes.size() - at < 4) return 0;
        const quint32 length = qFromLittleEndian<quint32>(data + at);
        if (length > quint32(kMaxTextBytes)) return -1;
        at += 4 + qint64(length);
    }
    // E.g. RGB 10 x 4 with one text of 5 bytes: 20 + 4 + 5 + 10 * 3 * 4 = 149.
    return at + qint64(width) * (format == kGrey ? 1 : 3) * height;
}

std::optional<ReaderAnswer> ReaderAnswer::parse(QByteArrayView bytes) {
    // The size is bounded before any field is read.
    if (bytes.size() < kHeaderBytes || bytes.size() > kMaxBytes) return std::nullopt;
    const char* data = bytes.data();
    if (std::memcmp(data, kMagic, 4) != 0 || qFromLittleEndian<quint16>(data + 4) != kVersion) return std::nullopt;
    const quint8 status = quint8(data[6]);
    const quint8 format = quint8(data[7]);
    const quint32 count = qFromLittleEndian<quint32>(data + 8);
    const quint32 width = qFromLittleEndian<quint32>(data + 12);
    const quint32 height = qFromLittleEndian<quint32>(data + 16);
    if (status > 1 || (format != kNoPreview && format != kGrey && format != kRgb) || count > kMaxTexts ||
        width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    const bool read = status == 1;
    // A picture read shows, one not read has nothing to show or say.
    if (read ? (format == kNoPreview || width == 0 || height == 0) : (format != kNoPreview || width != 0 ||
                                                                       height != 0 || count != 0))
        return std::nullopt;
    ReaderAnswer out;
    out.read = read;
    qsizetype at = kHeaderBytes;
    for (quint32 i = 0; i < count; ++i) {
        if (bytes.size() - at < 4) return std::nullopt;
        const quint32 length = qFromLittleEndian<quint32>(data + at);
        at += 4;
        // The length is checked against the bytes left before the text is sliced out.
        if (length > quint32(kMaxTextBytes) || bytes.size() - at < qsizetype(length)) return std::nullopt;
        const QByteArrayView utf8 = bytes.sliced(at, length);
        // Invalid UTF-8 refuses the whole answer rather than having its bytes replaced.
        if (!validUtf8(utf8)) return std::nullopt;
        out.texts.append(QString::fromUtf8(utf8));
        at += length;
    }
    const qsizetype row = qsizetype(width) * (format == kGrey ? 1 : 3);
    // Exactly the preview's bytes are left.
    if (bytes.size() - at != row * qsizetype(height)) return std::nullopt;
    if (read) {
        QImage preview(int(width), int(height), format == kGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        // Null when the image could not be allocated.
        if (preview.isNull()) return std::nullopt;
        for (quint32 y = 0; y < height; ++y)
            std::memcpy(preview.scanLine(int(y)), data + at + qsizetype(y) * row, size_t(row));
        out.preview = std::move(preview);
    }
    return out;
}
