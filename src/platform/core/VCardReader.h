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
// ("item1.TEL"), backslash escapes. The text is UTF-8 unless a byte-order mark
// names UTF-16 (or UTF-32). A quoted-printable value without a charset is
// UTF-8 when its bytes are valid UTF-8, else Latin-1. Text that holds no
// BEGIN:VCARD block gives an empty list. Reading takes time in proportion to
// the file's size, and stops after a given number of cards.
class VCardReader {
public:
    // The largest file read: 64 MiB. A phone's whole address book, photos
    // included, is a few megabytes; a larger file is refused before it is read.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

    // MoreCards: the first `maxCards` cards were read, and the file holds more.
    enum class ReadStatus { Read, Unreadable, TooLarge, MoreCards };

    // At most `maxCards` cards (every card when it is negative); `more`, when
    // given, says whether the text holds more.
    static QList<VCard> read(const QByteArray& data, qsizetype maxCards = -1, bool* more = nullptr);
    // An unreadable file, and one over kMaxFileBytes, give an empty list;
    // `status`, when given, says which, or that the file held more than
    // `maxCards` cards.
    static QList<VCard> readFile(const QString& path, ReadStatus* status = nullptr, qsizetype maxCards = -1);
};
