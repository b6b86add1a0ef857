/*
 * Turns one layout field into a value. The kind decides how many characters the cursor takes and
 * whether they become text or a number, and the flags then convert the text. An Unset value makes
 * store leave the property untouched, while no value ends reading with the cursor stopped.
 */
#include "replies/ReplyLayout.h"

#include "util/Utility.h"

namespace replylayout {

TableWatch*& tableWatch() {
    // thread_local gives each thread its own watch, null until a test sets one.
    thread_local TableWatch* watch = nullptr;
    return watch;
}

// Nz runs before Name, so zeros are trimmed from the wire characters before decoding.
QString convert(QString text, unsigned flags) {
    if (flags & Eq) text.remove(QLatin1Char('='));
    if (flags & Nz) text = Utility::removeLeftZero(text);
    if (flags & Name) text = Utility::getUnicodeConvertName(text);
    if (flags & Fa) text = Utility::englishToPersianDigit(text);
    if (flags & En) text = Utility::persianToEnglishDigit(text);
    return text;
}

namespace {

Value textValue(const QString& text, unsigned flags) {
    Value v;
    v.type = Value::Type::Text;
    v.text = convert(text, flags);
    return v;
}

Value numberValue(int n) {
    Value v;
    v.type = Value::Type::Number;
    v.number = n;
    return v;
}

bool isCounted(Kind kind) {
    return kind == Kind::Var1 || kind == Kind::Var2 || kind == Kind::Dvar1 || kind == Kind::Dvar2;
}

// Var kinds read a hexadecimal length and Dvar kinds a decimal one, one digit wide for Var1 and
// Dvar1, else two. For example, Var1 "A" takes 10 characters and Dvar2 "07" takes 7.
std::optional<Value> readCounted(ReplyCursor& cursor, Kind kind, unsigned flags) {
    const bool hex = kind == Kind::Var1 || kind == Kind::Var2;
    const int prefix = (kind == Kind::Var1 || kind == Kind::Dvar1) ? 1 : 2;
    std::optional<int> n = hex ? cursor.takeHex(prefix) : cursor.takeDec(prefix);
    if (!n) return std::nullopt;
    if (*n == 0 && (flags & ZeroNil)) return Value{};
    // Reached only after readValue found a character for the length, so this tests what follows
    // the length.
    if ((flags & IfData) && !cursor.hasData()) {
        // The length ends the text: a length of 0 has nothing missing.
        if (*n == 0) return Value{};
        cursor.stop();
        return std::nullopt;
    }
    // A negative decimal length such as "-1" makes take fail and stop the cursor.
    std::optional<QString> text = cursor.take(*n);
    if (!text) return std::nullopt;
    return textValue(*text, flags);
}

}  // namespace

std::optional<Value> readValue(ReplyCursor& cursor, Kind kind, int width, unsigned flags) {
    if ((flags & IfData) && !cursor.hasData()) {
        cursor.stop();
        return std::nullopt;
    }
    if (isCounted(kind)) return readCounted(cursor, kind, flags);
    switch (kind) {
        case Kind::Raw: {
            std::optional<QString> text = cursor.take(width);
            if (!text) return std::nullopt;
            return textValue(*text, flags);
        }
        case Kind::Skip:
            if (!cursor.take(width)) return std::nullopt;
            return Value{};
        case Kind::Hex: {
            std::optional<int> n = cursor.takeHex(width);
            if (!n) return std::nullopt;
            return numberValue(*n);
        }
        case Kind::Dec: {
            std::optional<int> n = cursor.takeDec(width);
            if (!n) return std::nullopt;
            return numberValue(*n);
        }
        case Kind::DecPeek: {
            // peek does not stop the cursor on failure, so it is stopped here.
            std::optional<QString> digit = cursor.peek(1);
            if (!digit) {
                cursor.stop();
                return std::nullopt;
            }
            return numberValue(ReplyCursor::decValue(*digit));
        }
        case Kind::PayTime: {
            std::optional<int> n = cursor.takeHex(1);
            if (!n) return std::nullopt;
            std::optional<QString> text = Utility::getPaymentTime(*n);
            // A digit without a payment-time text gives an Unset value: the property stays
            // unchanged but reading goes on.
            if (!text) return Value{};
            Value v;
            v.type = Value::Type::Text;
            v.text = *text;
            return v;
        }
        case Kind::HeldCode: {
            std::optional<QString> code = cursor.take(2);
            if (!code) return std::nullopt;
            // "70" gives 7 and "3A" gives 58; any code ending in "0" is read as its first digit,
            // so "10" gives 1.
            if (code->at(1) == QLatin1Char('0')) return numberValue(ReplyCursor::decValue(code->left(1)));
            return numberValue(ReplyCursor::hexValue(*code));
        }
        default:
            break;
    }
    // A kind not handled above ends reading.
    cursor.stop();
    return std::nullopt;
}

}  // namespace replylayout
