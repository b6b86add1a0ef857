/*
 * Builds a path under ":/bundle/" from a name and an optional type, and answers an empty path when
 * nothing exists there; reading a resource goes through that lookup.
 */
#include "platform/core/Bundle.h"

#include <QFile>

QString Bundle::pathForResource(const QString& name, const QString& type) {
    // An empty type adds no dot, so ("reply", "") looks for ":/bundle/reply".
    const QString path = QStringLiteral(":/bundle/") + name +
                         (type.isEmpty() ? QString() : QStringLiteral(".") + type);
    return QFile::exists(path) ? path : QString();
}

std::optional<QByteArray> Bundle::dataForResource(const QString& name, const QString& type) {
    const QString path = pathForResource(name, type);
    if (path.isEmpty()) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

QString Bundle::shortVersionString() { return QStringLiteral(TAVESH_VERSION); }
