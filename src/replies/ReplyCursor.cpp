#include "replies/ReplyCursor.h"

#include <limits>

#include "util/Utility.h"

ReplyCursor::ReplyCursor(QString text, int start) : text_(std::move(text)) {
    if (start < 0 || start > text_.size()) {
        pos_ = int(text_.size());
        stopped_ = true;
    } else {
        pos_ = start;
    }
}

std::optional<QString> ReplyCursor::peek(int n) const {
    if (stopped_ || n < 0 || n > remaining()) return std::nullopt;
    return text_.mid(pos_, n);
}

std::optional<QString> ReplyCursor::take(int n) {
    std::optional<QString> value = peek(n);
    if (!value) {
        stopped_ = true;
        return std::nullopt;
    }
    pos_ += n;
    return value;
}

int ReplyCursor::hexValue(const QString& digits) {
    const quint32 v = Utility::hexStringToInt(digits);
    // Fields are at most two characters wide, but the reading accepts a "0x"
    // prefix and so could in principle give more; keep it inside int.
    return v > quint32(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(v);
}

int ReplyCursor::decValue(const QString& digits) {
    return Utility::stringToInt(digits);
}

std::optional<int> ReplyCursor::takeHex(int n) {
    std::optional<QString> digits = take(n);
    if (!digits) return std::nullopt;
    return hexValue(*digits);
}

std::optional<int> ReplyCursor::takeDec(int n) {
    std::optional<QString> digits = take(n);
    if (!digits) return std::nullopt;
    return decValue(*digits);
}

std::optional<QString> ReplyCursor::takeCounted(std::optional<int> length) {
    if (!length) return std::nullopt;
    // A negative length (a decimal prefix such as "-1") names no field.
    return take(*length);
}

std::optional<QString> ReplyCursor::takeHexCounted(int prefixWidth) {
    return takeCounted(takeHex(prefixWidth));
}

std::optional<QString> ReplyCursor::takeDecCounted(int prefixWidth) {
    return takeCounted(takeDec(prefixWidth));
}
