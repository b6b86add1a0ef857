#include "platform/core/BmpLayout.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>

BmpLayout BmpLayout::read(QIODevice& in) {
    BmpLayout out;
    const qint64 start = in.pos();
    // The file header (14 bytes), then the information header's size.
    const QByteArray head = in.read(18);
    if (head.size() != 18 || !head.startsWith("BM")) return out;
    const quint32 infoSize = qFromLittleEndian<quint32>(head.constData() + 14);
    // OS/2 1.x (12), Windows 3 (40), its bit-field and alpha variants (52,
    // 56), Windows 95 (108) and 98 (124).
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
        return out;
    const qsizetype infoRead = infoSize == 12 ? 8 : 32;  // up to the number of colours
    const QByteArray info = in.read(infoRead);
    if (info.size() != infoRead) return out;
    qint64 width = 0, height = 0;
    int planes = 0;
    quint32 colours = 0;
    if (infoSize == 12) {
        // Read as Qt reads them: a side of 32768 or more is negative.
        width = qFromLittleEndian<qint16>(info.constData());
        height = qFromLittleEndian<qint16>(info.constData() + 2);
        if (height < 0) return out;
        planes = qFromLittleEndian<quint16>(info.constData() + 4);
        out.bitCount = qFromLittleEndian<quint16>(info.constData() + 6);
    } else {
        width = qFromLittleEndian<qint32>(info.constData());
        height = qFromLittleEndian<qint32>(info.constData() + 4);
        planes = qFromLittleEndian<quint16>(info.constData() + 8);
        out.bitCount = qFromLittleEndian<quint16>(info.constData() + 10);
        out.compression = int(qFromLittleEndian<quint32>(info.constData() + 12));
        colours = qFromLittleEndian<quint32>(info.constData() + 28);
    }
    out.topDown = height < 0;
    height = qAbs(height);  // negative: stored top row first
    const int bits = out.bitCount;
    if (width < 1 || height < 1 || width > 0x7fffffff || height > 0x7fffffff || planes != 1) return out;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return out;
    const bool compressionFits = out.compression == 0 || (out.compression == 1 && bits == 8) ||
                                 (out.compression == 2 && bits == 4) ||
                                 (out.compression == 3 && (bits == 16 || bits == 32));
    if (!compressionFits || (bits <= 8 && colours > 256)) return out;
    // Run-length coded rows are stored bottom row first, always.
    if (out.topDown && out.compression != 0 && out.compression != 3) return out;
    out.width = int(width);
    out.height = int(height);
    out.dataBytes = std::max<qint64>(0, in.size() - start - 14 - infoSize);
    out.valid = true;
    return out;
}
