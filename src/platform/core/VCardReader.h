#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>

// One contact of a vCard file, kept only as far as the picker and the forms
// use it: the name to list it by (FN, else N) and its first phone number (the
// value of its first TEL line, as written: a "tel:" URI loses its scheme and
// parameters; no digit is cleaned; empty when the card has none). Each is cut
// to VCardReader::kMaxValueLength UTF-16 units. The name holds no control
// character nor bidirectional embedding, override or isolate (see
// VCardReader::cleanName); the number is as written.
struct VCard {
    QString name;
    QString phone;
};

// Reads the contacts of a vCard file: versions 2.1 (quoted-printable and
// base64 values, CHARSET, nested AGENT cards), 3.0 (ENCODING=B) and 4.0
// ("tel:" URIs), folded lines, grouped properties ("item1.TEL"), backslash
// escapes. The text is UTF-8 unless a byte-order mark names UTF-16 (or
// UTF-32), or the zero bytes of its first 512 fall where UTF-16 without a
// mark puts them, as some phones export (little- or big-endian, whatever the
// first line holds): at every other byte, one side only, in runs for the
// ASCII of the layout. Stray NUL bytes in a UTF-8 file, which exporters and
// sync tools leave, stand apart and do not make it UTF-16. In a UTF-8 file a
// value's bytes are taken in the CHARSET its line names (any Qt's decoder
// knows: WINDOWS-1256, ISO-8859-1...), else, and when the charset is unknown,
// as UTF-8; a quoted-printable value without a known charset is UTF-8 when
// its bytes are valid UTF-8, else Latin-1. A base64 value's bytes are taken
// as a UTF-8 file's own bytes are, in any file; a value that is no base64 (a
// character outside its alphabet, a lone last digit, a digit after the
// padding) is not taken, as if its line were not there. A character a
// value's bytes begin and do not finish shows as U+FFFD. A folded line is
// joined before its bytes are decoded, so a character folded in the middle
// reads whole. Text that holds no BEGIN:VCARD block gives an empty list.
//
// A card is a person when it has a name or a number; others are left out. A
// card nested in another by a 2.1 AGENT line (empty, the card on the next
// line, or "AGENT:BEGIN:VCARD") belongs to it: neither its name nor its
// number is taken. A card whose END is missing ends at the next BEGIN, and at
// the end of the text.
//
// The bytes are looked at a block at a time and each line once, as it
// streams by: a value the picker never uses (NOTE, PHOTO, a second TEL...)
// is passed over without being kept, and a value it uses is kept no further
// than kMaxValueLength (a quoted-printable one is read to its first
// kMaxQuotedPrintable characters; a base64 one is decoded as it streams by,
// no further than its decoded text is kept). So memory stays small whatever the file
// holds, and reading takes time in proportion to the file's size; it stops
// after a given number of cards, or when asked to.
class VCardReader {
public:
    // The largest file read: 64 MiB. A phone's whole address book, photos
    // included, is a few megabytes; a larger file is refused before it is read.
    static constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
    // The most of a name or a phone number kept: more than a row of the list
    // shows, and far more than a phone number is written with.
    static constexpr qsizetype kMaxValueLength = 100;
    // The most of a quoted-printable value's encoded text read: its first
    // 16,384 characters decode to far more than kMaxValueLength.
    static constexpr qsizetype kMaxQuotedPrintable = 16384;

    // MoreCards: the first `maxCards` cards were read, and the file holds more.
    // Cancelled: the read was told to stop before it ended.
    enum class ReadStatus { Read, Unreadable, TooLarge, MoreCards, Cancelled };

    // At most `maxCards` cards (every card when it is negative); `more`, when
    // given, says whether the text holds more.
    static QList<VCard> read(const QByteArray& data, qsizetype maxCards = -1, bool* more = nullptr);
    // An unreadable file, and one over kMaxFileBytes, give an empty list;
    // `status`, when given, says which, or that the file held more than
    // `maxCards` cards. Only a regular file is read: a folder, a FIFO, a
    // device or a socket is unreadable, told without waiting (a FIFO is
    // never waited on for a writer). The file is read a piece at a time,
    // never held whole.
    // When `cancelled` (looked at between blocks of a few tens of kilobytes)
    // turns true, reading stops and gives an empty list.
    static QList<VCard> readFile(const QString& path, ReadStatus* status = nullptr, qsizetype maxCards = -1,
                                 const std::atomic<bool>* cancelled = nullptr);

    // The text as a row shows it: without the C0 and C1 control characters
    // (NUL included) and the bidirectional embeddings, overrides and isolates
    // (U+202A to U+202E, U+2066 to U+2069), which would let a row show other
    // text, or the same in another order, than the card holds; a tab or a
    // line break is a blank.
    static QString cleanName(const QString& text);
};
