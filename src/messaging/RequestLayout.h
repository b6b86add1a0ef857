#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// The counted-form requests described as data: for each operation, how the
// head's account is prepared and the fields that follow the head, one row per
// field. `build` walks the rows; the `GenerateMessage` builders only hand their
// arguments over in row order.

// The kinds of value a form left-pads with "0" before a request (or a
// screen) takes it, each by the width of its field in the layouts below. The
// layouts pad a `fixed` field and the head's account themselves; an `exact`
// field takes the value as the form padded it.
enum class FieldWidth {
    ProfileId = 2,
    Date = 6,  // yymmdd
    OrderId = 9,
    Account = 10,
    Phone = 11,
    TrackingNumber = 12,  // an automatic payment's
    BillId = 13,
    CardlessRequest = 16,
    Loan = 18,
    PayerId = 18,
    PayaTracking = 19,
};
constexpr int widthOf(FieldWidth kind) {
    return static_cast<int>(kind);
}
// `digits` left-padded with "0" to the width of `kind`; a longer value comes
// back as it is (a request refuses it).
QString padField(FieldWidth kind, const QString& digits);

// How a builder's account argument becomes the head's account.
enum class HeadAccount {
    AsGiven,      // unchanged
    Padded,       // left-padded with "0" by 10 minus its length
    LatinPadded,  // Persian digits to Latin, then padded the same way
};

struct FieldRule {
    enum class Kind {
        Fixed,         // left-padded with "0" to `width`; a longer value is refused
        FixedExact,    // `width` characters as given; a shorter or longer value is refused
        Variable,      // length byte, then the digits
        ChequeAmount,  // variable, but "0" has the length byte 0 (its digit still follows)
        LimitAmount,   // "0" is the single byte 0; anything else is variable
        Digits,        // the digits alone, no length, no padding
        Byte,          // one byte holding an integer argument
        FirstDigit,    // one byte: the digit of the first character; "" is refused
        WholeValue,    // one byte: the integer value of the whole text
        Name,          // left-padded with the character "0" to `width`, one byte per
                       // character (the low 8 bits of its code)
    };
    Kind kind;
    int width = 0;
    bool latin = false;           // Persian digits to Latin first
    bool onlyWhenFilled = false;  // an empty value adds nothing
    // A fixed field whose value is longer than `width` keeps its first `width`
    // characters instead of refusing the request: a name, a four-digit CVV2,
    // or a value that a second step sends back as the bank wrote it in a held reply.
    bool cut = false;
    const char* name = "";  // what the field holds, for the log of a refused build
};

// One argument of a builder: a text, or a number for a Byte field.
struct FieldValue {
    FieldValue(const QString& t) : text(t) {}  // NOLINT: implicit on purpose
    FieldValue(int n) : number(n) {}           // NOLINT: implicit on purpose
    QString text;
    int number = 0;
};

struct RequestLayout {
    int code;  // the operation the layout is found by
    HeadAccount head;
    std::vector<FieldRule> fields;

    // The layout of an operation code; nullptr for a code without one.
    static const RequestLayout* forCode(int code);
    // The request of `code` by its own layout; "" for a code without one.
    static QByteArray compose(int code, const QString& pin, int accountType, const QString& account,
                              const QList<FieldValue>& values = {});

    // The counted-form request: the head of `code`, `pin`, `accountType` and
    // `account` (prepared as `head` says), then `values` in field order. An
    // empty buffer when a value is refused, when the values do not match the
    // fields, or when the request does not fit a count byte; the log then names
    // the code and the field, never a value.
    QByteArray build(int code, const QString& pin, int accountType, const QString& account,
                     const QList<FieldValue>& values) const;

    // `account` prepared as a head account.
    static QString headAccount(HeadAccount mode, const QString& account);
    // One field appended to `out`; false when the value is refused.
    static bool appendField(QByteArray& out, const FieldRule& rule, const FieldValue& value);
};
