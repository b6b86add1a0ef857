#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of a banking request and the two forms in which a builder hands a
// request over.
//
// A request is a short sequence of bytes: the operation code as one byte, then
// (almost) one byte per decimal digit. There is no separator, terminator or
// length inside it; its length is the length handed to compression.
//
// String form: the whole request as one text of decimal digits. Its first one
// or two characters (chosen by the command number, see `fromString`) are the
// code byte, every further character one digit byte.
//
// Counted form: a buffer whose byte 0 is the count n of the bytes that follow
// (not sent) and whose bytes 1..n are the request. An empty buffer is a
// builder's refusal.
//
// Field encodings the builders write (both forms give the same bytes):
// - digit byte: a character's decimal value ("7" -> 7); Persian digits give
//   their value too, any other character gives 0;
// - fixed field of width N: the value left-padded with "0" to N characters; an
//   unpadded fixed field takes the value as given and refuses a shorter one. A
//   value longer than N is refused, so a typed number never goes out as another
//   one; only a field marked to cut (a value the bank itself sent back in a held
//   reply, or a name) keeps its first N characters;
// - variable field: a length byte, then one digit byte per character (in the
//   string form the length is written as decimal text);
// - one-byte integer: one byte holding a small number (its low 8 bits).
class RequestFrame {
public:
    enum class Padding { LeftZeros, None };
    // What a value longer than its fixed field does.
    enum class Overflow { Refuse, Cut };

    // ---- Gateway side --------------------------------------------------------

    // String form to request bytes. When `cmd` is 9 or less the first character
    // is the code byte; otherwise the first two characters, read as one decimal
    // number, are. Every further character is one digit byte. "" gives "".
    static QByteArray fromString(const QString& request, int cmd);
    // Counted form to request bytes: bytes 1..n where n is byte 0. A buffer that
    // is empty or holds fewer bytes than its count gives "" (nothing to send).
    static QByteArray fromCounted(const QByteArray& counted);
    // What a send puts on the wire for (Req, CMD, bMessage): the string form
    // when the text is not empty, else the counted form. No value when there is
    // nothing to send (a refused or malformed request).
    static std::optional<QByteArray> requestBytes(const QString& request, int cmd, const QByteArray& counted);

    // ---- Builder side --------------------------------------------------------

    // One character as a digit byte.
    static char digitByte(QChar c);
    // One digit byte per character; "" adds nothing.
    static void appendDigits(QByteArray& out, const QString& text);
    // The N characters of a fixed field, or no value when an unpadded value is
    // shorter than N or a value is longer than N and `overflow` refuses it.
    static std::optional<QString> fixedText(const QString& value, int width, Padding padding,
                                            Overflow overflow = Overflow::Refuse);
    // Appends a fixed field; false (and `out` unchanged) when the value is refused.
    static bool appendFixed(QByteArray& out, const QString& value, int width, Padding padding,
                            Overflow overflow = Overflow::Refuse);
    // Appends a variable field: the length byte (wrapping above 255), then the digits.
    static void appendVariable(QByteArray& out, const QString& value);
    // A variable field in the string form: the length as decimal text, then the value.
    static QString variableText(const QString& value);
    // Appends a one-byte integer (its low 8 bits).
    static void appendByte(QByteArray& out, int value);

    // Starts a counted buffer for `code` and its head text (which begins with
    // the code's decimal digits): the count placeholder, the code as one byte
    // (whatever its number of digits), then one digit byte per head character
    // after the code's own digits.
    static QByteArray startCounted(int code, const QString& head);
    // Sets the count byte. A request of more than 255 bytes cannot be counted
    // and gives "" (a wrapped count would cut the request short on the wire).
    static QByteArray finishCounted(QByteArray buffer);

    static constexpr int kMaxCounted = 255;
};
