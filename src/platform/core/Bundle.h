#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The app bundle's resources (property lists, the reply sound, images), kept
// in Qt resources under ":/bundle/".
class Bundle {
public:
    static QString pathForResource(const QString& name, const QString& type);
    static std::optional<QByteArray> dataForResource(const QString& name, const QString& type);
    // The bundle's short version string, shown on the version page and sent at activation.
    static QString shortVersionString();
};
