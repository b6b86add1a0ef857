#include "util/PastedNumber.h"

#include <QList>

namespace PastedNumber {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';

// The digit `c` stands for, Latin or Persian; -1 for any other character.
int digitOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= kPersianZero && u <= kPersianZero + 9) return u - kPersianZero;
    return -1;
}

bool isMark(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\u200E' || u == u'\u200F' || u == u'\u061C';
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

}  // namespace

std::optional<QString> read(const QString& pasted, Form form, bool ibanPrefix) {
    QString text;
    for (QChar c : pasted)
        if (!isMark(c)) text.append(c);
    text = text.trimmed();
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

}  // namespace PastedNumber
