#include "platform/ui/Image.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QRgb>

namespace {
QString resourcePath(const QString& name) {
    if (name.isEmpty()) return QString();
    const QString direct = QStringLiteral(":/art/") + name;
    if (QFile::exists(direct)) return direct;
    const QString png = direct + QStringLiteral(".png");
    if (QFile::exists(png)) return png;
    return QString();
}

// The art is PNG whatever its name says ("x.jpg" names hold what the art
// generator wrote). A PNG is read by Qt's own decoder with no format
// detection: detection loads every image-format plugin (and the libraries
// behind them) to ask each whether it knows the file, which start-up does not
// need. Anything else is read by content.
QImage readArt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    if (file.peek(8) == QByteArrayLiteral("\x89PNG\r\n\x1a\n")) {
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// A picture with alpha, premultiplied here, on this thread. A pixmap holds
// premultiplied pixels, and Qt's own conversion of a picture the size of the
// screen's art fans out to the global thread pool, which start-up would then
// create (seven threads) for the first screen's art alone.
QImage premultiplied(QImage image) {
    if (image.format() != QImage::Format_ARGB32) return image;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = qPremultiply(row[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

}  // namespace

Image Image::named(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return Image(*it, name);
    const QString path = resourcePath(name);
    QPixmap pixmap;
    if (!path.isEmpty()) {
        pixmap = QPixmap::fromImage(premultiplied(readArt(path)));
        // The art is drawn at two pixels per point.
        if (path.startsWith(QStringLiteral(":/art/"))) pixmap.setDevicePixelRatio(2.0);
    }
    cache.insert(name, pixmap);
    return Image(pixmap, name);
}

bool Image::exists(const QString& name) {
    return !resourcePath(name).isEmpty();
}
