// The reader of numbers pasted into a digit field or picked from a contact,
// on any text, in each of its forms, against an oracle of its own: which
// characters are dropped, which are digits and which separators is decided
// here from the characters' Unicode properties as Qt gives them and from the
// rule README.md states, never from the reader's own lists. A text the
// oracle reads must be read, as exactly its digits in Latin form; one it
// refuses must be refused, and the reason it finds (nothing there, a
// character that is no digit nor the form's separator, separators out of
// place) is checked on the text mended of that one fault. A contact's phone
// number never keeps a no-break space.
//
// Input: the first byte chooses the form (its value modulo 3: digits, amount,
// date) and, with bit 2 set, the IBAN's leading "IR"; the rest is the text,
// UTF-8, where bytes 0xF0-0xF9 stand for the Persian digits and 0xE0-0xE9 for
// the Arabic-Indic ones, 0xEA-0xEF for direction marks and a no-break space,
// and 0xFA followed by a byte for one of the characters of kOthers (every
// direction control, and characters near them that are none), so that the
// fuzzer reaches them without writing their UTF-8.
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "FuzzSupport.h"
#include "util/PastedNumber.h"

namespace {

using PastedNumber::Form;

// Characters the fuzzer reaches by an escape: the direction controls, and
// invisible or separating characters that are not the reader's (joiners,
// other spaces, other separators, other scripts' digits).
constexpr char16_t kOthers[] = {
    u'\u200E', u'\u200F', u'\u061C', u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E',
    u'\u2066', u'\u2067', u'\u2068', u'\u2069', u'\u200B', u'\u200C', u'\u200D', u'\u2060',
    u'\uFEFF', u'\u070F', u'\u00A0', u'\u2007', u'\u202F', u'\u3000', u'\u066B', u'\u060C',
    u'\uFF0C', u'\u2044', u'\u2010', u'\u2212', u'\u0966', u'\uFF10', u'\u06DD', u'\u0600',
};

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
        if (b == 0xFA && i + 1 < size) {
            flush();
            text += QChar(kOthers[data[++i] % std::size(kOthers)]);
        } else if (b >= 0xE0 && b <= 0xF9) {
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

// The oracle.

// A direction control, dropped wherever it stands: README's "invisible
// direction marks, embeddings and isolates". Unicode tells them by their
// properties: each is a format character (Cf); the embeddings, overrides,
// isolates and their ends have bidirectional classes of their own, and the
// marks (left-to-right, right-to-left, Arabic letter) are the format
// characters whose class is a strong direction, but for the Syriac
// abbreviation mark, which marks abbreviations, not a direction.
bool isMark(QChar c) {
    if (c.category() != QChar::Other_Format) return false;
    switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
            return c.unicode() != u'\u070F';
        default:
            return false;
    }
}

// The digit a character stands for: a decimal digit (Nd) of the Latin
// digits or of the Arabic script (Persian and Arabic-Indic); -1 for any
// other, other scripts' digits and full-width ones included.
int digitOf(QChar c) {
    if (c.category() != QChar::Number_DecimalDigit) return -1;
    if (c.unicode() < 0x80 || c.script() == QChar::Script_Arabic) return c.digitValue();
    return -1;
}

// README's separators: "," or "٬" (the Arabic thousands separator) in an
// amount, "/" in a date, a single (ASCII) space or "-" in other numbers.
bool isSeparator(QChar c, Form form) {
    switch (form) {
        case Form::Amount:
            return c == QLatin1Char(',') || c == QChar(0x066C);
        case Form::Date:
            return c == QLatin1Char('/');
        case Form::Digits:
            return c == QLatin1Char(' ') || c == QLatin1Char('-');
    }
    return false;
}

bool isLatinDigits(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

enum class Verdict { Read, Nothing, OtherCharacter, Grouping };

const char* nameOf(Verdict v) {
    switch (v) {
        case Verdict::Read:
            return "read";
        case Verdict::Nothing:
            return "nothing there";
        case Verdict::OtherCharacter:
            return "a character that is no digit nor separator";
        case Verdict::Grouping:
            return "separators out of place";
    }
    return "?";
}

struct Judged {
    Verdict verdict = Verdict::Nothing;
    QString digits;  // every digit, in Latin form, in order
    QString mended;  // the text without the fault the verdict names
};

// What the text should give, by README's rule.
Judged judge(const QString& text, Form form, bool iban) {
    Judged out;
    QString bare;
    for (QChar c : text)
        if (!isMark(c)) bare += c;
    qsizetype from = 0, to = bare.size();
    while (from < to && bare.at(from).isSpace()) ++from;
    while (to > from && bare.at(to - 1).isSpace()) --to;
    bare = bare.mid(from, to - from);
    if (iban && form == Form::Digits && bare.size() > 2 && (bare.at(0) == u'I' || bare.at(0) == u'i') &&
        (bare.at(1) == u'R' || bare.at(1) == u'r') && digitOf(bare.at(2)) >= 0)
        bare.remove(0, 2);
    QList<qsizetype> groups{0};  // the digits between separators
    QString withoutOthers, withoutSeparators;
    bool other = false;
    for (QChar c : bare) {
        if (const int d = digitOf(c); d >= 0) {
            out.digits += QChar(u'0' + d);
            ++groups.last();
            withoutOthers += c;
            withoutSeparators += c;
        } else if (isSeparator(c, form)) {
            groups.append(0);
            withoutOthers += c;
        } else {
            other = true;
            withoutSeparators += c;
        }
    }
    if (bare.isEmpty()) {
        out.verdict = Verdict::Nothing;
        return out;
    }
    if (other) {
        out.verdict = Verdict::OtherCharacter;
        out.mended = withoutOthers;
        return out;
    }
    // Digits alone are read in every form; with separators, each group
    // holds digits: a date two or three parts of two, an amount a first
    // group of 1 to 3 digits and then threes, other numbers any.
    bool fits = true;
    if (groups.size() > 1) {
        if (form == Form::Date && groups.size() > 3) fits = false;
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype n = groups.at(i);
            if (n < 1) fits = false;
            if (form == Form::Date && n != 2) fits = false;
            if (form == Form::Amount && (i == 0 ? n > 3 : n != 3)) fits = false;
        }
    } else if (groups.first() < 1) {
        fits = false;
    }
    out.verdict = fits ? Verdict::Read : Verdict::Grouping;
    if (!fits) out.mended = withoutSeparators;
    return out;
}

void readIn(const QString& text, Form form, bool iban) {
    const std::optional<QString> read = PastedNumber::read(text, form, iban);
    const Judged judged = judge(text, form, iban);
    if (bool(read) != (judged.verdict == Verdict::Read)) {
        std::fprintf(stderr, "the oracle: %s; the reader: %s\n", nameOf(judged.verdict),
                     read ? "read" : "refused");
        FUZZ_REQUIRE(bool(read) == (judged.verdict == Verdict::Read));
    }
    if (!read) {
        // The reason: the text mended of that fault alone is judged again
        // and read as judged (mending one fault may leave another).
        if (judged.verdict != Verdict::Nothing) {
            const Judged again = judge(judged.mended, form, false);
            FUZZ_REQUIRE(again.verdict != judged.verdict);
            FUZZ_REQUIRE(bool(PastedNumber::read(judged.mended, form)) == (again.verdict == Verdict::Read));
        }
        return;
    }
    // A number read: its digits, Latin, all of them, in their order.
    FUZZ_REQUIRE(!read->isEmpty());
    FUZZ_REQUIRE(isLatinDigits(*read));
    FUZZ_REQUIRE(*read == judged.digits);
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
        FUZZ_REQUIRE(mobile == *digits ||
                     (digits->startsWith(QLatin1String("0098")) && digits->size() == 14 &&
                      mobile == QLatin1Char('0') + digits->mid(4)));
    if (isLatinDigits(mobile) && !mobile.isEmpty()) FUZZ_REQUIRE(mobile.size() <= spaced.size());
    return 0;
}
