#include "platform/ui/Image.h"

#include <QFile>
#include <QHash>
#include <QImageReader>

namespace {
QString resourcePath(const QString& name) {
    if (name.isEmpty()) return QString();
    const QString direct = QStringLiteral(":/art/") + name;
    if (QFile::exists(direct)) return direct;
    const QString png = direct + QStringLiteral(".png");
    if (QFile::exists(png)) return png;
    return QString();
}
}  // namespace

Image Image::named(const QString& name) {
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return Image(*it, name);
    const QString path = resourcePath(name);
    QPixmap pixmap;
    if (!path.isEmpty()) {
        // Names ending in ".jpg" hold whatever the art generator wrote: read by content.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        pixmap = QPixmap::fromImage(reader.read());
        // The art is drawn at two pixels per point.
        if (path.startsWith(QStringLiteral(":/art/"))) pixmap.setDevicePixelRatio(2.0);
    }
    cache.insert(name, pixmap);
    return Image(pixmap, name);
}

bool Image::exists(const QString& name) {
    return !resourcePath(name).isEmpty();
}
