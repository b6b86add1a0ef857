#include "util/PastedNumber.h"

#include <QList>

namespace PastedNumber {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';
constexpr char16_t kArabicIndicZero = u'\u0660';

// The digit `c` stands for, Latin, Persian or Arabic-Indic; -1 for any other character.
int digitOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= kPersianZero && u <= kPersianZero + 9) return u - kPersianZero;
    if (u >= kArabicIndicZero && u <= kArabicIndicZero + 9) return u - kArabicIndicZero;
    return -1;
}

// An invisible direction or embedding control: the marks (U+200E, U+200F,
// U+061C), the embeddings and overrides (U+202A..U+202E) and the isolates
// (U+2066..U+2069) phones and messengers wrap a number in, or each of its
// groups, when they copy it or write it into a contact. None is part of the
// number, wherever it stands.
bool isMark(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\u200E' || u == u'\u200F' || u == u'\u061C' || (u >= u'\u202A' && u <= u'\u202E') ||
           (u >= u'\u2066' && u <= u'\u2069');
}

bool isSeparator(QChar c, Form form) {
    const char16_t u = c.unicode();
    switch (form) {
        case Form::Amount:
            return u == u',' || u == u'\u066C';
        case Form::Date:
            return u == u'/';
        case Form::Digits:
            return u == u' ' || u == u'-';
    }
    return false;
}

// Whether the groups of digits between the separators are as the form writes them.
bool groupsFit(const QList<int>& sizes, Form form) {
    if (sizes.size() == 1) return sizes.first() > 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int n = sizes.at(i);
        switch (form) {
            case Form::Amount:
                if (i == 0 ? (n < 1 || n > 3) : n != 3) return false;
                break;
            case Form::Date:
                if (n != 2 || sizes.size() > 3) return false;
                break;
            case Form::Digits:
                if (n < 1) return false;
                break;
        }
    }
    return true;
}

// The text without its direction controls and the white space around it.
QString withoutMarks(const QString& pasted) {
    QString text;
    for (QChar c : pasted)
        if (!isMark(c)) text.append(c);
    return text.trimmed();
}

// The mobile number `digits` holds after the country code `code`, written
// with its leading "0": ten digits that begin with 9 must follow the code.
std::optional<QString> afterCountryCode(const QString& digits, QLatin1String code) {
    if (digits.size() != code.size() + 10 || !digits.startsWith(code) || digits.at(code.size()) != u'9')
        return std::nullopt;
    return QLatin1Char('0') + digits.mid(code.size());
}

}  // namespace

std::optional<QString> read(const QString& pasted, Form form, bool ibanPrefix) {
    QString text = withoutMarks(pasted);
    if (ibanPrefix && form == Form::Digits && text.size() > 2 &&
        text.first(2).compare(QLatin1String("IR"), Qt::CaseInsensitive) == 0 && digitOf(text.at(2)) >= 0)
        text.remove(0, 2);
    if (text.isEmpty()) return std::nullopt;
    QString digits;
    QList<int> sizes{0};
    for (QChar c : text) {
        const int d = digitOf(c);
        if (d >= 0) {
            digits.append(QChar(u'0' + d));
            ++sizes.last();
        } else if (isSeparator(c, form)) {
            // One separator between two groups: never first, last or doubled.
            if (sizes.last() == 0) return std::nullopt;
            sizes.append(0);
        } else {
            return std::nullopt;
        }
    }
    if (!groupsFit(sizes, form)) return std::nullopt;
    return digits;
}

QString readMobile(const QString& written) {
    // A no-break space only holds a number's groups together on a phone's
    // screen: it is no separator, and goes first.
    QString number = written;
    number.remove(QChar(0x00A0));
    QString text = withoutMarks(number);
    // A "+" is the country code's sign: a digit follows it at once.
    const bool plus = text.startsWith(QLatin1Char('+'));
    if (plus) text.remove(0, 1);
    const std::optional<QString> digits =
        plus && (text.isEmpty() || digitOf(text.at(0)) < 0) ? std::nullopt : read(text, Form::Digits);
    if (digits) {
        if (plus) {
            if (const auto mobile = afterCountryCode(*digits, QLatin1String("98"))) return *mobile;
        } else {
            for (const QLatin1String code : {QLatin1String("0098"), QLatin1String("98")})
                if (const auto mobile = afterCountryCode(*digits, code)) return *mobile;
            return *digits;
        }
    }
    // Not written as a number is: the country code's usual forms go, the
    // rest stays as it is, for the form's check to refuse.
    if (number.startsWith(QLatin1String("+98"))) number = number.mid(3);
    if (number.startsWith(QLatin1String("00"))) number = number.mid(2);
    return number;
}

}  // namespace PastedNumber
