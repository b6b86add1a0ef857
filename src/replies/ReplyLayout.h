#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <span>
#include <variant>

#include "messaging/CommonResponseDTO.h"
#include "replies/ReplyCursor.h"

// Reply layouts as data: each reply's payload is a table of fields (position,
// width, kind, conversions, record property) that one routine walks with a
// ReplyCursor. Code is written only where a reply repeats groups or branches.
namespace replylayout {

enum class Kind : quint8 {
    Raw,       // `width` characters
    Hex,       // `width` characters read as a hexadecimal number
    Dec,       // `width` characters read as a decimal number
    DecPeek,   // one decimal digit read where the cursor stands; the cursor stays
    Var1,      // one hexadecimal digit n, then n characters
    Var2,      // two hexadecimal digits n, then n characters
    Dvar1,     // one decimal digit n, then n characters
    Dvar2,     // two decimal digits n, then n characters
    PayTime,   // one hexadecimal digit turned into its payment-time text
    HeldCode,  // reply code of a held reply: "70" is 7, else two hexadecimal digits
    Skip,      // `width` characters that no property keeps
};

// Conversions, applied to a text value in this order: Eq, Nz, Name, Fa, En.
enum Flag : unsigned {
    Eq = 1u << 0,    // every "=" removed
    Nz = 1u << 1,    // leading "0" characters removed
    Name = 1u << 2,  // decoded through the wire character map
    Fa = 1u << 3,    // Latin digits turned into Persian digits
    En = 1u << 4,    // Persian digits turned into Latin digits
    // Reading rules.
    IfData = 1u << 5,   // read only when a character lies at the cursor; for a
                        // counted field the value only when a character also
                        // follows the length (a length 0 that ends the text
                        // leaves the property unset)
    ZeroNil = 1u << 6,  // counted field: a length of 0 leaves the property unset
    // No conversion: marks a name kept in the wire's code, which its screen
    // decodes (tests fill it with letters, not digits).
    Words = 1u << 7,
};

template <class R>
using Target = std::variant<std::monostate, QString R::*, std::optional<QString> R::*, int R::*, quint8 R::*,
                            QStringList R::*>;

template <class R>
struct Field {
    int pos;    // first character within the layout; -1 after a variable-width field
    int width;  // characters of a fixed field; ignored by the counted kinds
    Kind kind;
    unsigned flags;
    Target<R> target;  // std::monostate: read, not kept
};

struct Value {
    enum class Type { Unset, Text, Number } type = Type::Unset;
    QString text;
    int number = 0;
};

// One field at the cursor. No value when reading has to end here: the field
// does not lie whole within the text, or a field read only while text remains
// finds none (the cursor is then stopped).
std::optional<Value> readValue(ReplyCursor& cursor, Kind kind, int width, unsigned flags);

// The text conversions of `flags`.
QString convert(QString text, unsigned flags);

template <class R>
void store(R& record, const Target<R>& target, const Value& v) {
    using T = Value::Type;
    if (v.type == T::Unset) return;
    if (auto m = std::get_if<QString R::*>(&target)) {
        Q_ASSERT(v.type == T::Text);
        record.** m = v.text;
    } else if (auto m = std::get_if<std::optional<QString> R::*>(&target)) {
        Q_ASSERT(v.type == T::Text);
        record.** m = v.text;
    } else if (auto m = std::get_if<QStringList R::*>(&target)) {
        Q_ASSERT(v.type == T::Text);
        (record.**m).append(v.text);
    } else if (auto m = std::get_if<int R::*>(&target)) {
        Q_ASSERT(v.type == T::Number);
        record.** m = v.number;
    } else if (auto m = std::get_if<quint8 R::*>(&target)) {
        Q_ASSERT(v.type == T::Number);
        record.** m = quint8(v.number & 0xFF);
    }
}

// The shape of one field, without its record: what a table watch sees.
struct FieldShape {
    int pos;
    int width;
    Kind kind;
    unsigned flags;
};

// Sees every layout table a parse walks, in order, with the cursor position
// where the table began and whether it was read whole. Tests use it to build
// the widest reply a layout allows from the tables themselves. One watch per
// thread; none outside tests.
class TableWatch {
public:
    virtual ~TableWatch() = default;
    // `table` names the table (its address), the same on every walk.
    virtual void walked(const void* table, const QList<FieldShape>& fields, int start, bool group, bool whole) = 0;
};
TableWatch*& tableWatch();

template <class R>
void reportTable(std::span<const Field<R>> fields, int start, bool group, bool whole) {
    TableWatch* watch = tableWatch();
    if (!watch) return;
    QList<FieldShape> shapes;
    for (const Field<R>& f : fields) shapes.append({f.pos, f.width, f.kind, f.flags});
    watch->walked(fields.data(), shapes, start, group, whole);
}

namespace detail {
template <class R>
bool readFields(ReplyCursor& cursor, R& record, std::span<const Field<R>> fields, int base) {
    for (const Field<R>& f : fields) {
        Q_ASSERT_X(f.pos < 0 || cursor.stopped() || cursor.position() == base + f.pos, "readFields",
                   "layout table positions and widths disagree");
        std::optional<Value> v = readValue(cursor, f.kind, f.width, f.flags);
        if (!v) {
            cursor.stop();
            return false;
        }
        store(record, f.target, *v);
    }
    return true;
}
}  // namespace detail

// Walks `fields` from the cursor, storing each value as soon as it is read.
// `base` is the text position of the layout's position 0 (13 for the payload
// of a held reply, 0 for an archived payload or a held head). True when every
// field was read; false when reading stopped short (the cursor has stopped and
// the properties of the fields not reached keep their initial values).
template <class R>
bool readFields(ReplyCursor& cursor, R& record, std::span<const Field<R>> fields, int base = 0) {
    const int start = cursor.position();
    const bool whole = detail::readFields(cursor, record, fields, base);
    reportTable(fields, start, false, whole);
    return whole;
}

// One pass of a repeated group, taken only when the whole group lies within
// the text: a short tail (or the zero fill that decryption leaves) never gives
// a partial row. On failure neither the cursor nor the record changes.
template <class R>
bool readGroup(ReplyCursor& cursor, R& record, std::span<const Field<R>> fields) {
    ReplyCursor trial = cursor;
    R draft = record;
    const bool whole = detail::readFields(trial, draft, fields, -1);
    reportTable(fields, cursor.position(), true, whole);
    if (!whole) return false;
    cursor = trial;
    record = std::move(draft);
    return true;
}

template <class R, std::size_t N>
bool readFields(ReplyCursor& cursor, R& record, const Field<R> (&fields)[N], int base = 0) {
    return readFields(cursor, record, std::span<const Field<R>>(fields), base);
}

template <class R, std::size_t N>
bool readGroup(ReplyCursor& cursor, R& record, const Field<R> (&fields)[N]) {
    return readGroup(cursor, record, std::span<const Field<R>>(fields));
}

// ---- Heads ---------------------------------------------------------------------
// A held reply (the first step of a two-step operation) starts with a head of
// the reply code, the account type and the 10 account characters; its layout
// positions count from the end of the head. One table per kind of head; the
// record names its type and account properties where they are not
// `accountType` and `accountNumber`.

// The 13-character head: the code read as `Code`, the account with `AccountFlags`.
template <class R, Kind Code, unsigned AccountFlags, auto Type, auto Account>
inline constexpr Field<R> kHead13[] = {
    {0, 2, Code, 0, &R::command},
    {2, 1, Kind::Dec, 0, Type},
    {3, 10, Kind::Raw, AccountFlags, Account},
};
// Code "70" read as 7, else two hexadecimal digits; account without leading zeros.
template <class R, auto Type = &R::accountType, auto Account = &R::accountNumber>
inline constexpr const auto& kHeldHead = kHead13<R, Kind::HeldCode, Nz, Type, Account>;
// As kHeldHead, the account as received.
template <class R, auto Type = &R::accountType, auto Account = &R::accountNumber>
inline constexpr const auto& kHeldHeadAsSent = kHead13<R, Kind::HeldCode, 0, Type, Account>;
// Code of two hexadecimal digits; account without leading zeros.
template <class R, auto Type = &R::accountType, auto Account = &R::accountNumber>
inline constexpr const auto& kHexHead = kHead13<R, Kind::Hex, Nz, Type, Account>;
// As kHexHead, the account as received: a record that sends its fields back.
template <class R, auto Type = &R::accountType, auto Account = &R::accountNumber>
inline constexpr const auto& kHexHeadAsSent = kHead13<R, Kind::Hex, 0, Type, Account>;
// As kHexHead with one character after the code that no property keeps (14
// characters in all).
template <class R, auto Type = &R::accountType, auto Account = &R::accountNumber>
inline constexpr Field<R> kHexHeadSpaced[] = {
    {0, 2, Kind::Hex, 0, &R::command},
    {2, 1, Kind::Skip, 0, {}},
    {3, 1, Kind::Dec, 0, Type},
    {4, 10, Kind::Raw, Nz, Account},
};

// A held reply read with its head and one layout: readWhole when both were
// read whole.
template <class R, std::size_t H, std::size_t N>
R readHeld(const QString& reply, const Field<R> (&head)[H], const Field<R> (&layout)[N]) {
    R r;
    ReplyCursor c(reply);
    const Field<R>& last = head[H - 1];
    r.readWhole = readFields(c, r, head) && readFields(c, r, layout, last.pos + last.width);
    return r;
}

// What the record of an archived reply takes from the archive row besides the
// payload: the arrival date and time, the account type and the account, under
// whichever spelling the record gives them (receiveDate, reciveDate or
// ReceiveDate; accountNumber, accountNo or sourceAccountNumber; accountType or
// sourceAccountType), and the reply code where the record keeps it.
enum ArchivedHead : unsigned {
    AccountAsSent = 0,         // the head's 10 account characters as received
    AccountTrimmed = 1u << 0,  // the account without its leading zeros
    KeepsCommand = 1u << 1,    // `command` takes the reply code
};

template <class R>
void takeArchivedHead(R& r, const CommonResponseDTO& reply, unsigned head) {
    static_assert(int(requires { r.receiveDate; }) + int(requires { r.reciveDate; }) +
                          int(requires { r.ReceiveDate; }) <=
                      1,
                  "one spelling of the arrival date");
    static_assert(int(requires { r.accountNumber; }) + int(requires { r.accountNo; }) +
                          int(requires { r.sourceAccountNumber; }) <=
                      1,
                  "one spelling of the account");
    if constexpr (requires { r.command; }) {
        if (head & KeepsCommand) r.command = reply.commandType;
    } else {
        Q_ASSERT_X(!(head & KeepsCommand), "takeArchivedHead", "the record keeps no reply code");
    }
    if constexpr (requires { r.receiveDate; }) {
        r.receiveDate = reply.receiveDate;
        r.receiveTime = reply.receiveTime;
    } else if constexpr (requires { r.reciveDate; }) {
        r.reciveDate = reply.receiveDate;
        r.reciveTime = reply.receiveTime;
    } else if constexpr (requires { r.ReceiveDate; }) {
        r.ReceiveDate = reply.receiveDate;
        r.ReceiveTime = reply.receiveTime;
    }
    if constexpr (requires { r.accountType; })
        r.accountType = reply.accountType;
    else if constexpr (requires { r.sourceAccountType; })
        r.sourceAccountType = reply.accountType;
    const unsigned accountFlags = (head & AccountTrimmed) ? unsigned(Nz) : 0u;
    if constexpr (requires { r.accountNumber; })
        r.accountNumber = convert(reply.accountNumber, accountFlags);
    else if constexpr (requires { r.accountNo; })
        r.accountNo = convert(reply.accountNumber, accountFlags);
    else if constexpr (requires { r.sourceAccountNumber; })
        r.sourceAccountNumber = convert(reply.accountNumber, accountFlags);
}

// An archived reply read with its head and one layout over the payload:
// readWhole when the layout was read whole.
template <class R>
R readArchived(const CommonResponseDTO& reply, std::span<const Field<R>> layout, unsigned head) {
    R r;
    takeArchivedHead(r, reply, head);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, layout);
    return r;
}

}  // namespace replylayout
