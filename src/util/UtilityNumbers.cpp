// Digits, padding, amounts, text-to-number and the hex and byte conversions.
#include <QLocale>
#include <cfloat>
#include <limits>

#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// First of the Persian digits U+06F0..U+06F9; adding a digit's value gives its Persian form.
constexpr char16_t kPersianZero = 0x06F0;

// Value 0..15 of one hex digit in either case, -1 for anything else; callers stop at -1 or treat
// it as 0.
int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool isAsciiDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The one decimal reading behind stringToInt/Long/Double: on success gives the
// sign, the whole part's digits and the fraction's digits.
struct DecimalText {
    bool negative = false;
    QString whole;
    QString fraction;
};

// Example: " -1,234.5 " gives negative, whole "1234", fraction "5". Commas are skipped only before
// the "."; a text with no digit at all (".", "+", "") or any leftover character gives no value.
std::optional<DecimalText> readDecimal(const QString& input) {
    const QString text = Utility::persianToEnglishDigit(input).trimmed();
    DecimalText d;
    int i = 0;
    const int n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    for (; i < n && (isAsciiDigit(text[i]) || text[i] == u','); ++i) {
        if (text[i] != u',') d.whole.append(text[i]);
    }
    if (i < n && text[i] == u'.') {
        for (++i; i < n && isAsciiDigit(text[i]); ++i) d.fraction.append(text[i]);
    }
    if (i != n || (d.whole.isEmpty() && d.fraction.isEmpty())) return std::nullopt;
    return d;
}

// The whole part as a 64-bit value, saturating at the ends of the range.
qint64 saturatedWhole(const DecimalText& d) {
    constexpr quint64 kLimitPos = quint64(std::numeric_limits<qint64>::max());
    // A negative value may reach 2^63, one more than the positive limit, so INT64_MIN itself is
    // read exactly.
    const quint64 limit = d.negative ? kLimitPos + 1 : kLimitPos;
    quint64 v = 0;
    for (QChar c : d.whole) {
        const quint64 digit = quint64(c.unicode() - '0');
        // Tests whether v*10+digit would pass limit without computing it, so the quint64 never
        // wraps; once over, v stays at the limit and later digits are ignored.
        if (v > (limit - digit) / 10) {
            v = limit;
            break;
        }
        v = v * 10 + digit;
    }
    if (!d.negative) return qint64(v);
    // 2^63 cannot be negated as a qint64, so it maps straight to the minimum.
    return v == kLimitPos + 1 ? std::numeric_limits<qint64>::min() : -qint64(v);
}

}  // namespace

// ---- Digits and Latin text ------------------------------------------------------

QString Utility::englishToPersianDigit(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        // Example: '7' becomes U+06F7; each digit stays one unit, so the length is unchanged.
        if (isAsciiDigit(c)) c = QChar(char16_t(kPersianZero + (c.unicode() - '0')));
    }
    return out;
}

QString Utility::persianToEnglishDigit(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= kPersianZero && u <= kPersianZero + 9) c = QChar(char16_t('0' + (u - kPersianZero)));
    }
    return out;
}

bool Utility::isLating(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!ok) return false;
    }
    return true;
}

bool Utility::isLatinDigits(const QString& text) {
    for (QChar c : text)
        if (!isAsciiDigit(c)) return false;
    return true;
}

bool Utility::isDigits(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!isAsciiDigit(c) && !(u >= kPersianZero && u <= kPersianZero + 9)) return false;
    }
    return true;
}

// ---- Padding, zeros, amounts and slices -----------------------------------------

QString Utility::paddingString(const QString& text, int count, const QString& with, bool left) {
    if (count < 1) return text;
    // Example: ("5", 3, "0", true) gives "0005"; a `with` longer than one character is repeated
    // whole.
    const QString pad = with.repeated(count);
    return left ? pad + text : text + pad;
}

QString Utility::zeroPadded(const QString& text, int width) {
    // A text already wider than width gives a count below 1, which paddingString returns
    // untouched.
    return paddingString(text, width - int(text.size()), QStringLiteral("0"), true);
}

QString Utility::amountDigits(const QString& shown) {
    return persianToEnglishDigit(shown).remove(QLatin1Char(','));
}

QString Utility::dateDigits(const QString& shown) {
    return persianToEnglishDigit(shown).remove(QLatin1Char('/'));
}

QString Utility::removeLeftZero(const QString& text) {
    // i ends after the leading white space and j after the zeros that follow. Example: "  0012"
    // gives "12", "  12" stays "  12", "000" gives "".
    int i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    int j = i;
    while (j < text.size() && text[j] == u'0') ++j;
    return j > i ? text.mid(j) : text;
}

QString Utility::commaSeparaetdCurrency(const QString& text, bool makePersian) {
    QString clean = text;
    clean.remove(u',').remove(u' ');
    if (clean.isEmpty()) return QString(u""_s);
    const qsizetype dot = clean.indexOf(u'.');
    QString whole = dot < 0 ? clean : clean.left(dot);
    const QString fraction = dot < 0 ? QString() : clean.mid(dot);
    const qsizetype n = whole.size();
    // Commas go in from the right at n-3, n-6, ...; each insert lies left of the earlier ones, so
    // their positions stay valid. at >= 1 keeps a comma off the front: "1234567" gives
    // "1,234,567", "123456" gives "123,456".
    for (qsizetype k = 1; k <= n / 3; ++k) {
        const qsizetype at = n - 3 * k;
        if (at >= 1) whole.insert(at, u',');
    }
    const QString out = whole + fraction;
    return makePersian ? englishToPersianDigit(out) : out;
}

QString Utility::SeparaetdString(const QString& text, int slice, const QString& with, bool makePersian) {
    QString rest = text;
    if (!with.isEmpty()) rest.remove(with);
    rest.remove(u' ');
    // Example: "12345678" with slice 2 gives "12/34/56/78"; "1234" with slice 4 gives "" because
    // the rest fits in one slice.
    if (slice < 1 || rest.size() <= slice) return QString(u""_s);
    QString out;
    while (rest.size() > slice) {
        out += rest.left(slice) + u'/';
        rest = rest.mid(slice);
    }
    out += rest;
    return makePersian ? englishToPersianDigit(out) : out;
}

QColor Utility::colorWithHexString(const QString& text) {
    const QColor gray = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    // Short input is rejected before "0X" is stripped; after stripping, exactly six characters
    // must remain. hexStringToInt reads each pair and stops at the first non-hex character, so
    // "ZZ" reads 0.
    QString s = text.trimmed().toUpper();
    if (s.size() < 6) return gray;
    if (s.startsWith(u"0X"_s)) s = s.mid(2);
    if (s.size() != 6) return gray;
    const int r = int(hexStringToInt(s.mid(0, 2)));
    const int g = int(hexStringToInt(s.mid(2, 2)));
    const int b = int(hexStringToInt(s.mid(4, 2)));
    return QColor(r, g, b, 255);
}

// ---- Text to number -------------------------------------------------------------

int Utility::stringToInt(const QString& text) {
    const qint64 v = stringToLong(text);
    // stringToLong already saturates at 64 bits; this narrows that result to the int range.
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

qint64 Utility::stringToLong(const QString& text) {
    const auto d = readDecimal(text);
    return d ? saturatedWhole(*d) : 0;
}

double Utility::stringToDouble(const QString& text) {
    const auto d = readDecimal(text);
    if (!d) return 0.0;
    // The number is rebuilt as plain C-locale text, with an empty whole part written as "0" (".5"
    // becomes "0.5"), so the machine's locale cannot change the decimal point.
    const QString plain =
        (d->whole.isEmpty() ? u"0"_s : d->whole) + (d->fraction.isEmpty() ? QString() : u'.' + d->fraction);
    bool ok = false;
    double v = QLocale::c().toDouble(plain, &ok);
    if (!ok) v = DBL_MAX;  // only a value too large for a double fails here
    // The sign is applied after conversion, so an overflowing negative text gives -DBL_MAX.
    return d->negative ? -v : v;
}

// ---- Hexadecimal and bytes ----------------------------------------------------------

QString Utility::charToHexString(const unsigned char* bytes, int len) {
    // Example: bytes 0x0A 0xFF give "0AFF".
    if (!bytes || len < 1) return QString(u""_s);
    QString out;
    out.reserve(len * 2);
    for (int i = 0; i < len; ++i) out += QString::asprintf("%02X", unsigned(bytes[i]));
    return out;
}

QString Utility::charToHexString(const QByteArray& bytes, int len) {
    // len is cut to the array's size before the pointer form runs; a larger len gives the whole
    // array.
    const int n = int(qMin<qsizetype>(len, bytes.size()));
    return charToHexString(reinterpret_cast<const unsigned char*>(bytes.constData()), n);
}

quint32 Utility::hexStringToInt(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i].isSpace()) ++i;
    if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) i += 2;
    quint64 v = 0;
    // Example: " 0x1A" gives 26; "1A2G" stops at G and gives 0x1A2 = 418; "1FFFFFFFF" gives
    // 4294967295.
    for (; i < n; ++i) {
        const int digit = hexDigitValue(text[i]);
        if (digit < 0) break;
        v = v * 16 + quint64(digit);
        if (v > 0xFFFFFFFFull) v = 0x100000000ull;  // keeps saturating
    }
    return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : quint32(v);
}

qint32 Utility::strhextoint(const QString& text) {
    // Example: "FFFFFFFF" gives -1, "80000000" gives INT32_MIN.
    return qint32(hexStringToInt(text));
}

QString Utility::stringToHex(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    // Units above 0xFF print more than two digits (U+06F0 gives "6f0"), so the width per character
    // varies.
    for (QChar c : text) out += QString::asprintf("%02x", unsigned(c.unicode()));
    return out;
}

std::optional<QString> Utility::hexStrToStr(const QString& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    QString out;
    out.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 2 <= text.size(); i += 2) {
        // Example: "4142" gives "AB"; a pair with a non-hex character reads through
        // hexStringToInt, so "G1" gives 0 and "1G" gives 1.
        out.append(QChar(char16_t(hexStringToInt(text.mid(i, 2)) & 0xFF)));
    }
    return out;
}

QByteArray Utility::HexstringToByte(const QString& text) {
    QByteArray out;
    if (text.size() < 2) return out;
    out.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 2 <= text.size(); i += 2) {
        out.append(char(hexStringToInt(text.mid(i, 2)) & 0xFF));
    }
    return out;
}

QString Utility::hextToChar(const QString& text) {
    QString out(u""_s);
    if (text.size() < 2) return out;
    out.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 2 <= text.size(); i += 2) {
        const quint32 v = hexStringToInt(text.mid(i, 2));
        // Example: "3041" gives "0A" (48 and 65), "05" gives "5", "20" gives "="; values 10..47
        // and other non-alphanumerics all become "=".
        if ((v >= 48 && v <= 57) || (v >= 65 && v <= 90) || (v >= 97 && v <= 122)) {
            out.append(QChar(char16_t(v)));
        } else if (v <= 9) {
            out.append(QChar(char16_t('0' + v)));
        } else {
            out.append(u'=');
        }
    }
    return out;
}

QString Utility::byteToHex(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size() * 3);
    // Cast through quint8 first so a negative char prints as 80..ff and not as a sign-extended
    // int.
    for (char b : bytes) out += QString::asprintf("%02x ", unsigned(quint8(b)));
    return out;
}

QString Utility::strByteToHex(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toHex());
}

QByteArray Utility::hexToByte(const QString& text) {
    QString clean = text;
    clean.remove(u' ');
    QByteArray out;
    for (qsizetype i = 0; i + 2 <= clean.size(); i += 2) {
        const int hi = hexDigitValue(clean[i]);
        const int lo = hexDigitValue(clean[i + 1]);
        int v = 0;
        // A pair whose first character is no hex digit gives 0; "1G" gives 1 and "1A" gives 26.
        // Blanks are removed before pairing, so "1A 2B" gives two bytes.
        if (hi >= 0) v = lo >= 0 ? hi * 16 + lo : hi;
        out.append(char(v));
    }
    return out;
}

QByteArray Utility::stringToByte(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // Example: "12a" gives the bytes 1, 2, 0.
    for (QChar c : text) out.append(char(isAsciiDigit(c) ? c.unicode() - '0' : 0));
    return out;
}

QString Utility::NSDataToStr(const QByteArray& bytes) {
    QString out;
    // quint8 makes byte 0xFF print as "255", not "-1".
    for (char b : bytes) out += QString::number(quint8(b)) + u' ';
    return out;
}

QByteArray& Utility::arrayCopy(const QByteArray& src, QByteArray& dst, int offset) {
    if (offset < 0) return dst;
    // At most the first 8 bytes are copied. Example: a 10-byte src into a 4-byte dst at offset 2
    // resizes dst to 10 and fills bytes 2..9; bytes before offset stay.
    const int n = int(qMin<qsizetype>(8, src.size()));
    if (dst.size() < offset + n) dst.resize(offset + n, '\0');
    for (int i = 0; i < n; ++i) dst[offset + i] = src[i];
    return dst;
}

QByteArray& Utility::arrayCopy(const QByteArray& src, QByteArray& dst, int count, int offset) {
    if (offset < 0 || count < 1) return dst;
    const int n = int(qMin<qsizetype>(count, src.size()));
    // Each source byte takes two places. Example: src "AB", count 5, offset 1 gives n = 2, dst
    // grows to at least 5 bytes, and dst[1..4] become '0', 'A', '0', 'B'.
    if (dst.size() < offset + 2 * n) dst.resize(offset + 2 * n, '\0');
    for (int i = 0; i < n; ++i) {
        dst[offset + 2 * i] = '0';
        dst[offset + 2 * i + 1] = src[i];
    }
    return dst;
}
