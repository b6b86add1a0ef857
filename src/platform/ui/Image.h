#pragma once
#include <QPixmap>
#include <QSizeF>
#include <QString>

// An image of the app's art, looked up by the name the screens use. The name is
// kept, so tests and screens can tell which picture a view shows.
class Image {
public:
    Image() = default;
    explicit Image(const QPixmap& pixmap, const QString& name = QString()) : pixmap_(pixmap), name_(name) {}

    // The named image: ":/art/<name>", then ":/art/<name>.png". A name the art
    // lacks gives a null image (the view is made without it, nothing reported).
    static Image named(const QString& name);
    static bool exists(const QString& name);

    bool isNull() const { return pixmap_.isNull(); }
    const QPixmap& pixmap() const { return pixmap_; }
    QString name() const { return name_; }
    // Size in points (the art has two pixels per point, snapshots one).
    QSizeF size() const { return pixmap_.isNull() ? QSizeF() : pixmap_.deviceIndependentSize(); }

private:
    QPixmap pixmap_;
    QString name_;
};
