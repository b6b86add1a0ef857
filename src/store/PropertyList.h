#pragma once
#include <QByteArray>
#include <QVariant>
#include <optional>

// Reads an XML property list (dict, array, string, integer, real, true, false)
// into QVariant values: a dict becomes a QVariantMap, an array a QVariantList.
class PropertyList {
public:
    static std::optional<QVariant> read(const QByteArray& xml);
};
