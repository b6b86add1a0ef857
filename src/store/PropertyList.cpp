/*
 * Parses an XML property list recursively: read checks the plist root and hands its first child to
 * readValue, which maps each leaf element to a QVariant and passes dict and array elements to
 * readContainer, which calls readValue back for every child. Any unknown element, malformed number
 * or broken key/value pairing makes the whole result no value.
 */
#include "store/PropertyList.h"

#include <QXmlStreamReader>

namespace {

// Declared ahead because readContainer and readValue call each other.
std::optional<QVariant> readValue(QXmlStreamReader& xml);

// Reads the children of the current container element up to its end.
std::optional<QVariant> readContainer(QXmlStreamReader& xml, bool isDict) {
    QVariantMap map;
    QVariantList list;
    QString pendingKey;
    bool haveKey = false;
    // readNextStartElement returns false at the container's closing tag, which ends the loop.
    while (xml.readNextStartElement()) {
        if (isDict && xml.name() == u"key") {
            // Two keys in a row, a value with no key before it, or a key left over at the end all
            // reject the dict; e.g. <key>a</key><key>b</key> fails.
            if (haveKey) return std::nullopt;
            pendingKey = xml.readElementText();
            haveKey = true;
            continue;
        }
        std::optional<QVariant> value = readValue(xml);
        if (!value) return std::nullopt;
        if (isDict) {
            if (!haveKey) return std::nullopt;
            map.insert(pendingKey, *value);
            haveKey = false;
        } else {
            list.append(*value);
        }
    }
    if (xml.hasError() || haveKey) return std::nullopt;
    return isDict ? QVariant(map) : QVariant(list);
}

std::optional<QVariant> readValue(QXmlStreamReader& xml) {
    const auto name = xml.name();
    if (name == u"dict") return readContainer(xml, true);
    if (name == u"array") return readContainer(xml, false);
    if (name == u"string") return QVariant(xml.readElementText());
    if (name == u"integer") {
        bool ok = false;
        const qlonglong v = xml.readElementText().trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(v)) : std::nullopt;
    }
    if (name == u"real") {
        bool ok = false;
        const double v = xml.readElementText().trimmed().toDouble(&ok);
        return ok ? std::optional<QVariant>(QVariant(v)) : std::nullopt;
    }
    if (name == u"true" || name == u"false") {
        const bool v = name == u"true";
        // Boolean elements carry no text; skipping moves the reader past their end tag.
        xml.skipCurrentElement();
        return QVariant(v);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QVariant> PropertyList::read(const QByteArray& data) {
    QXmlStreamReader xml(data);
    if (!xml.readNextStartElement() || xml.name() != u"plist") return std::nullopt;
    if (!xml.readNextStartElement()) return std::nullopt;
    // Only the first child of plist is read; anything after it is not examined.
    std::optional<QVariant> value = readValue(xml);
    if (!value || xml.hasError()) return std::nullopt;
    return value;
}
