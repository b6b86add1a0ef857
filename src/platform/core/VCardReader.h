#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One contact of a vCard file: the name to list it by (FN, else N) and its
// phone numbers (TEL) in file order, as written (a "tel:" URI loses its
// scheme and parameters; no digit is cleaned).
struct VCard {
    QString name;
    QStringList phones;
};

// Reads the contacts of a vCard file: versions 2.1 (quoted-printable values,
// CHARSET), 3.0 and 4.0 ("tel:" URIs), folded lines, grouped properties
// ("item1.TEL"), backslash escapes. Text that holds no BEGIN:VCARD block gives
// an empty list.
class VCardReader {
public:
    static QList<VCard> read(const QByteArray& data);
    // An unreadable file gives an empty list.
    static QList<VCard> readFile(const QString& path);
};
