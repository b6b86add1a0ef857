// The reader of numbers pasted into a digit field or picked from a contact,
// on any text, in each of its forms: what it answers as a number is Latin
// digits only, exactly the digits the text held, in their order, grouped as
// the form allows; a text with anything else in it is answered as unread;
// a contact's phone number never keeps a no-break space.
//
// Input: the first byte chooses the form (its value modulo 3: digits, amount,
// date) and, with bit 2 set, the IBAN's leading "IR"; the rest is the text,
// UTF-8, where bytes 0xF0-0xF9 stand for the Persian digits and 0xE0-0xE9 for
// the Arabic-Indic ones (and 0xEA-0xEF for direction marks), so that the
// fuzzer reaches them without writing their UTF-8.
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "util/PastedNumber.h"

namespace {

using PastedNumber::Form;

QString textOf(const uint8_t* data, size_t size) {
    static const char16_t kMarks[] = {u'\u200F', u'\u2066', u'\u2069', u'\u202B', u'\u202C', u'\u00A0'};
    QString text;
    QByteArray run;
    const auto flush = [&] {
        text += QString::fromUtf8(run);
        run.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b >= 0xE0 && b <= 0xF9) {
            flush();
            if (b >= 0xF0)
                text += QChar(char16_t(u'\u06F0' + (b - 0xF0)));
            else if (b <= 0xE9)
                text += QChar(char16_t(u'\u0660' + (b - 0xE0)));
            else
                text += QChar(kMarks[b - 0xEA]);
        } else {
            run += char(b);
        }
    }
    flush();
    return text;
}

// The digit a character stands for in the reader's three scripts; -1 for any
// other.
int digitOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'\u06F0' && u <= u'\u06F9') return u - u'\u06F0';
    if (u >= u'\u0660' && u <= u'\u0669') return u - u'\u0660';
    return -1;
}

bool isMark(char16_t u) {
    return u == u'\u200E' || u == u'\u200F' || u == u'\u061C' || (u >= u'\u202A' && u <= u'\u202E') ||
           (u >= u'\u2066' && u <= u'\u2069');
}

bool isSeparator(char16_t u, Form form) {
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

bool isLatinDigits(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

void readIn(const QString& text, Form form, bool iban) {
    const std::optional<QString> read = PastedNumber::read(text, form, iban);

    // What the text holds besides its marks and the white space around it.
    QString bare;
    for (QChar c : text)
        if (!isMark(c.unicode())) bare += c;
    bare = bare.trimmed();
    const bool prefixed = iban && form == Form::Digits && bare.size() > 2 &&
                          bare.first(2).compare(QLatin1String("IR"), Qt::CaseInsensitive) == 0 &&
                          digitOf(bare.at(2)) >= 0;
    if (prefixed) bare.remove(0, 2);
    QString digits;
    QList<qsizetype> groups{0};  // the digits between separators
    bool other = false;
    for (QChar c : bare) {
        if (const int d = digitOf(c); d >= 0) {
            digits += QChar(u'0' + d);
            ++groups.last();
        } else if (isSeparator(c.unicode(), form)) {
            groups.append(0);
        } else {
            other = true;
        }
    }
    const qsizetype separators = groups.size() - 1;

    if (!read) {
        // Nothing read from digits alone: there is none, or something else
        // stands among them, or the separators are not where the form puts them.
        FUZZ_REQUIRE(digits.isEmpty() || other || separators > 0);
        return;
    }
    // A number read: its digits, Latin, all of them, in their order.
    FUZZ_REQUIRE(!other);
    FUZZ_REQUIRE(!read->isEmpty());
    FUZZ_REQUIRE(isLatinDigits(*read));
    FUZZ_REQUIRE(*read == digits);
    // Grouped as the form allows: a date of two or three parts of two
    // digits; an amount of a first group of 1 to 3 digits and then threes;
    // digits in groups of any length, none empty.
    if (separators > 0) {
        if (form == Form::Date) FUZZ_REQUIRE(separators <= 2);
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype n = groups.at(i);
            FUZZ_REQUIRE(n >= 1);
            if (form == Form::Date) FUZZ_REQUIRE(n == 2);
            if (form == Form::Amount) FUZZ_REQUIRE(i == 0 ? n <= 3 : n == 3);
        }
    }
    // Read again, the number is itself.
    FUZZ_REQUIRE(PastedNumber::read(*read, form, iban) == read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1024) return 0;
    const Form forms[] = {Form::Digits, Form::Amount, Form::Date};
    const Form form = forms[data[0] % 3];
    const bool iban = (data[0] & 4) != 0;
    const QString text = textOf(data + 1, size - 1);
    readIn(text, form, iban);

    // A contact's number: no no-break space stays; one read as digits is
    // given in Latin digits, a country code's "+98" as its "0".
    const QString mobile = PastedNumber::readMobile(text);
    FUZZ_REQUIRE(!mobile.contains(QChar(0x00A0)));
    QString spaced = text;
    spaced.remove(QChar(0x00A0));
    if (const auto digits = PastedNumber::read(spaced, Form::Digits); digits && !digits->startsWith(u'9'))
        FUZZ_REQUIRE(mobile == *digits || (digits->startsWith(QLatin1String("0098")) && digits->size() == 14 &&
                                           mobile == QLatin1Char('0') + digits->mid(4)));
    if (isLatinDigits(mobile) && !mobile.isEmpty())
        FUZZ_REQUIRE(mobile.size() <= spaced.size());
    return 0;
}
