/*
 * Checks Utility's conversions between texts, numbers, hex and bytes: Latin and Persian digits,
 * padding, currency grouping, parsing, and byte copies. Tables pin edge cases such as empty text,
 * stray characters and overflow, and a failing row prints its input. Only Latin and Persian digits
 * count as digits, so Arabic-Indic ones are left untouched and fail the digit checks.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <tuple>

#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

// Each int keeps its low eight bits as one byte, so 0xFF becomes a byte of all ones.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(char(v));
    return out;
}

}  // namespace

// Each direction changes only digits of the other script and leaves letters in place.
TEST(UtilityNumbers, DigitConversions) {
    struct Case {
        QString in;
        QString toPersian;
        QString toEnglish;
    };
    const Case cases[] = {
        {u"a1b2"_s, u"a۱b۲"_s, u"a1b2"_s},
        {u"۰۹۸"_s, u"۰۹۸"_s, u"098"_s},
        {u"1۲3"_s, u"۱۲۳"_s, u"123"_s},
        // Arabic-Indic digits are not Persian digits and stay as they are.
        {u"\u0661\u0662"_s, u"\u0661\u0662"_s, u"\u0661\u0662"_s},
        {u""_s, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::englishToPersianDigit(c.in), c.toPersian) << c.in.toStdString();
        EXPECT_EQ(Utility::persianToEnglishDigit(c.in), c.toEnglish) << c.in.toStdString();
    }
}

// Both checks accept an empty text; a space, comma or sign fails both.
TEST(UtilityNumbers, DigitsOnly) {
    struct Case {
        QString in;
        bool latin;
        bool latinOrPersian;
    };
    const Case cases[] = {
        {u""_s, true, true},
        {u"0123456789"_s, true, true},
        {u"۰۱۲۳۴۵۶۷۸۹"_s, false, true},
        {u"1۲3"_s, false, true},
        // Arabic-Indic digits are not what the number pads type.
        {u"\u0661"_s, false, false},
        {u"12 3"_s, false, false},
        {u"1,000"_s, false, false},
        {u"-1"_s, false, false},
        {u"a1"_s, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::isLatinDigits(c.in), c.latin) << c.in.toStdString();
        EXPECT_EQ(Utility::isDigits(c.in), c.latinOrPersian) << c.in.toStdString();
    }
}

// Only Latin letters and Latin digits pass; a hyphen, space, Arabic letter or Persian digit fails,
// and an empty text passes.
TEST(UtilityNumbers, IsLating) {
    const std::pair<QString, bool> cases[] = {
        {u""_s, true},     {u"ab-c"_s, false},   {u"ABC123"_s, true}, {u"xyz"_s, true},
        {u"a b"_s, false}, {u"\u0627"_s, false}, {u"۱"_s, false},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utility::isLating(in), want) << in.toStdString();
}

// count is how many copies of with are added, not a target width, so 12 with count 3 gains three
// zeros. Zero or negative counts add nothing, and a longer with repeats whole.
TEST(UtilityNumbers, PaddingString) {
    struct Case {
        QString text;
        int count;
        QString with;
        bool left;
        QString want;
    };
    const Case cases[] = {
        {u"12"_s, 3, u"0"_s, true, u"00012"_s}, {u"12"_s, 2, u"0"_s, false, u"1200"_s},
        {u"12"_s, 0, u"0"_s, true, u"12"_s},    {u"12"_s, -4, u"0"_s, true, u"12"_s},
        {u"x"_s, 2, u"ab"_s, true, u"ababx"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::paddingString(c.text, c.count, c.with, c.left), c.want);
}

TEST(UtilityNumbers, ZeroPaddedAndTypedDigits) {
    // Padding to a width: shorter texts gain zeros on the left, a longer one stays whole.
    const std::tuple<QString, int, QString> padded[] = {
        {u"123"_s, 10, u"0000000123"_s}, {u""_s, 3, u"000"_s}, {u"12345"_s, 5, u"12345"_s}, {u"123456"_s, 4, u"123456"_s},
    };
    for (const auto& [text, width, want] : padded) EXPECT_EQ(Utility::zeroPadded(text, width), want);
    // What the wire carries of a typed amount and a typed date.
    const std::tuple<QString, QString, QString> typed[] = {
        {u"۱,۲۳۴,۵۶۷"_s, u"1234567"_s, u"1,234,567"_s},
        {u"۰۳/۱۲/۲۹"_s, u"03/12/29"_s, u"031229"_s},
        {u""_s, u""_s, u""_s},
    };
    // amountDigits drops commas and turns Persian digits Latin; dateDigits drops slashes. Each
    // keeps the other's separator, as the crossed rows show.
    for (const auto& [shown, amount, date] : typed) {
        EXPECT_EQ(Utility::amountDigits(shown), amount) << shown.toStdString();
        EXPECT_EQ(Utility::dateDigits(shown), date) << shown.toStdString();
    }
}

// Leading white space goes only with the zeros after it: two spaces and 007 become 7, but a space
// and 12 stay unchanged. An all-zero text becomes empty, and a Persian zero is not stripped.
TEST(UtilityNumbers, RemoveLeftZero) {
    const std::pair<QString, QString> cases[] = {
        {u"000"_s, u""_s},    {u"0012300"_s, u"12300"_s}, {u"  007"_s, u"7"_s},
        {u" 12"_s, u" 12"_s}, {u"12"_s, u"12"_s},         {u""_s, u""_s},
        {u"\n 0"_s, u""_s},   {u"۰12"_s, u"۰12"_s},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utility::removeLeftZero(in), want) << in.toStdString();
}

// Existing commas and spaces are removed, then the integer part is grouped in threes from the
// right and any decimal part is kept. A minus sign counts as a position, so -123456 gives
// -,123,456. Persian digits survive, and persian true produces them.
TEST(UtilityNumbers, CommaSeparatedCurrency) {
    struct Case {
        QString in;
        bool persian;
        QString want;
    };
    const Case cases[] = {
        {u"1234567"_s, false, u"1,234,567"_s},
        {u"123456"_s, false, u"123,456"_s},
        {u"123"_s, false, u"123"_s},
        {u"1,234,567"_s, false, u"1,234,567"_s},
        {u"1234.50"_s, false, u"1,234.50"_s},
        {u"1 234"_s, false, u"1,234"_s},
        {u""_s, false, u""_s},
        {u", ,"_s, true, u""_s},
        {u"-123456"_s, false, u"-,123,456"_s},
        {u"1234"_s, true, u"۱,۲۳۴"_s},
        {u"۱۲۳۴۵"_s, false, u"۱۲,۳۴۵"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::commaSeparaetdCurrency(c.in, c.persian), c.want) << c.in.toStdString();
}

// Slashes, dashes and spaces are removed first, then a slash follows each full slice: abc with
// slice 2 gives ab/c. A text no longer than one slice, or a slice of 0, gives empty.
TEST(UtilityNumbers, SeparatedString) {
    struct Case {
        QString in;
        int slice;
        QString with;
        bool persian;
        QString want;
    };
    const Case cases[] = {
        {u"12"_s, 2, u"/"_s, false, u""_s},
        {u"abc"_s, 2, u"/"_s, false, u"ab/c"_s},
        {u"95/0101"_s, 2, u"/"_s, false, u"95/01/01"_s},
        {u"95/0101"_s, 2, u"/"_s, true, u"۹۵/۰۱/۰۱"_s},
        {u"95-01 01"_s, 2, u"-"_s, false, u"95/01/01"_s},
        {u"950101"_s, 3, u"/"_s, false, u"950/101"_s},
        {u"950101"_s, 0, u"/"_s, false, u""_s},
        {u""_s, 2, u"/"_s, false, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::SeparaetdString(c.in, c.slice, c.with, c.persian), c.want) << c.in.toStdString();
    }
}

// Exactly six hex digits pass, after an optional 0x or 0X and within white space. A #, three or
// seven digits, or empty text give opaque mid gray, and every result has alpha 255.
TEST(UtilityNumbers, ColorWithHexString) {
    const QColor gray = QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f);
    const std::pair<QString, QColor> cases[] = {
        {u"FF8000"_s, QColor(255, 128, 0)},
        {u"  0xff8000\n"_s, QColor(255, 128, 0)},
        {u"0X0a0B0c"_s, QColor(10, 11, 12)},
        {u"#FF8000"_s, gray},
        {u"ABC"_s, gray},
        {u"0XFF80001"_s, gray},
        {u""_s, gray},
    };
    for (const auto& [in, want] : cases) {
        const QColor got = Utility::colorWithHexString(in);
        EXPECT_EQ(got.rgba(), want.rgba()) << in.toStdString();
        EXPECT_EQ(got.alpha(), 255);
    }
}

// All three parsers accept Persian digits, grouping commas, surrounding spaces and a sign, but an
// exponent, trailing letters, a lone sign or two points give 0. The integer parsers cut a fraction
// toward zero and clamp overflow to their type's limits.
TEST(UtilityNumbers, TextToNumber) {
    struct Case {
        QString in;
        int asInt;
        qint64 asLong;
        double asDouble;
    };
    const Case cases[] = {
        {u"123"_s, 123, 123, 123.0},
        {u"0012"_s, 12, 12, 12.0},
        {u""_s, 0, 0, 0.0},
        {u"abc"_s, 0, 0, 0.0},
        {u"12abc"_s, 0, 0, 0.0},
        {u"1e5"_s, 0, 0, 0.0},
        {u"۱۲۳"_s, 123, 123, 123.0},
        {u"-45"_s, -45, -45, -45.0},
        {u"+7"_s, 7, 7, 7.0},
        {u" 12 "_s, 12, 12, 12.0},
        {u"1,234"_s, 1234, 1234, 1234.0},
        {u"۱,۲۳۴,۵۰۰"_s, 1234500, 1234500, 1234500.0},
        {u"12.9"_s, 12, 12, 12.9},
        {u"-12.9"_s, -12, -12, -12.9},
        {u".5"_s, 0, 0, 0.5},
        {u"-"_s, 0, 0, 0.0},
        {u"1.2.3"_s, 0, 0, 0.0},
        {u"100000000"_s, 100000000, 100000000, 100000000.0},
        {u"2147483648"_s, INT_MAX, 2147483648LL, 2147483648.0},
        {u"-2147483649"_s, INT_MIN, -2147483649LL, -2147483649.0},
        {u"9223372036854775807"_s, INT_MAX, LLONG_MAX, 9223372036854775807.0},
        {u"-9223372036854775808"_s, INT_MIN, LLONG_MIN, -9223372036854775808.0},
        {u"99999999999999999999"_s, INT_MAX, LLONG_MAX, 99999999999999999999.0},
        {u"-99999999999999999999"_s, INT_MIN, LLONG_MIN, -99999999999999999999.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::stringToInt(c.in), c.asInt) << c.in.toStdString();
        EXPECT_EQ(Utility::stringToLong(c.in), c.asLong) << c.in.toStdString();
        EXPECT_DOUBLE_EQ(Utility::stringToDouble(c.in), c.asDouble) << c.in.toStdString();
    }
    // A text of more digits than a double holds reads as the largest double.
    EXPECT_EQ(Utility::stringToDouble(u"1"_s + QString(400, u'0')), DBL_MAX);
}

// Two upper-case hex digits are written per byte for the first length bytes. A zero or negative
// length gives empty, and for a QByteArray the length is capped at its size.
TEST(UtilityNumbers, CharToHexString) {
    const unsigned char raw[] = {0x00, 0xAB, 0x0F};
    EXPECT_EQ(Utility::charToHexString(raw, 3), u"00AB0F"_s);
    EXPECT_EQ(Utility::charToHexString(raw, 2), u"00AB"_s);
    EXPECT_EQ(Utility::charToHexString(raw, 0), u""_s);
    EXPECT_EQ(Utility::charToHexString(raw, -1), u""_s);
    EXPECT_EQ(Utility::charToHexString(bytes({0x01, 0xFF}), 2), u"01FF"_s);
    EXPECT_EQ(Utility::charToHexString(bytes({0x01, 0xFF}), 5), u"01FF"_s);
}

// Parsing skips leading spaces and an optional 0x or 0X, then stops at the first non-hex
// character, so g1 gives 0. More than eight digits saturate at 4294967295, and strhextoint returns
// that same bit pattern as -1.
TEST(UtilityNumbers, HexStringToInt) {
    const std::pair<QString, quint32> cases[] = {
        {u"ff"_s, 255},
        {u"0x1A"_s, 26},
        {u"0X10"_s, 16},
        {u"  1A"_s, 26},
        {u"1Ag"_s, 26},
        {u"g1"_s, 0},
        {u""_s, 0},
        {u"0"_s, 0},
        {u"FFFFFFFF"_s, 4294967295u},
        {u"FFFFFFFFF"_s, 4294967295u},
        {u"123456789ABCDEF"_s, 4294967295u},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utility::hexStringToInt(in), want) << in.toStdString();
    EXPECT_EQ(Utility::strhextoint(u"7"_s), 7);
    EXPECT_EQ(Utility::strhextoint(u"1F"_s), 31);
    EXPECT_EQ(Utility::strhextoint(u"FFFFFFFF"_s), -1);
}

// stringToHex writes each character's code in lower case with at least two digits but no fixed
// width, so a newline gives 0a and U+0627 gives 627. hexStrToStr reads pairs back, giving no value
// for an odd length and an empty string for empty text.
TEST(UtilityNumbers, TextHexRoundTrips) {
    EXPECT_EQ(Utility::stringToHex(u"AB1"_s), u"414231"_s);
    EXPECT_EQ(Utility::stringToHex(u"\n"_s), u"0a"_s);
    EXPECT_EQ(Utility::stringToHex(u"\u0627"_s), u"627"_s);
    EXPECT_EQ(Utility::stringToHex(u""_s), u""_s);

    EXPECT_EQ(Utility::hexStrToStr(u"414231"_s), std::optional<QString>(u"AB1"_s));
    EXPECT_EQ(Utility::hexStrToStr(u"414"_s), std::nullopt);
    const auto empty = Utility::hexStrToStr(u""_s);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());

    EXPECT_EQ(Utility::strByteToHex(u"AB"_s), u"4142"_s);
}

// A trailing odd digit is dropped, so f alone gives nothing, and a pair that is not hex becomes a
// zero byte.
TEST(UtilityNumbers, HexToBytes) {
    struct Case {
        QString in;
        QByteArray want;
    };
    const Case hexstring[] = {
        {u"0A1"_s, bytes({0x0A})},        {u""_s, QByteArray()},
        {u"f"_s, QByteArray()},           {u"ff00"_s, bytes({0xFF, 0x00})},
        {u"zz01"_s, bytes({0x00, 0x01})},
    };
    for (const Case& c : hexstring) EXPECT_EQ(Utility::HexstringToByte(c.in), c.want) << c.in.toStdString();

    // Spaces between pairs are skipped, and a pair is read up to its first non-hex digit: g1 gives
    // 0 and 1g gives 1.
    const Case hex[] = {
        {u"0a 1b"_s, bytes({0x0A, 0x1B})}, {u"g1"_s, bytes({0x00})}, {u"1g"_s, bytes({0x01})},
        {u"123"_s, bytes({0x12})},         {u""_s, QByteArray()},
    };
    for (const Case& c : hex) EXPECT_EQ(Utility::hexToByte(c.in), c.want) << c.in.toStdString();

    // Each character becomes one byte holding its digit value.
    EXPECT_EQ(Utility::stringToByte(u"1203"_s), bytes({1, 2, 0, 3}));
}

// Pairs are read left to right and a lone trailing digit is dropped, so 314 gives 1 and 3 gives
// empty.
TEST(UtilityNumbers, HextToChar) {
    const std::pair<QString, QString> cases[] = {
        {u"313241"_s, u"12A"_s}, {u"05"_s, u"5"_s},    {u"20"_s, u"="_s},    {u"314"_s, u"1"_s},
        {u"6162"_s, u"ab"_s},    {u"7A7B"_s, u"z="_s}, {u"3"_s, u""_s},      {u""_s, u""_s},
        {u"zz"_s, u"0"_s},       {u"0A"_s, u"="_s},    {u"5A40"_s, u"Z="_s},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(Utility::hextToChar(in), want) << in.toStdString();
}

// byteToHex writes lower-case pairs and NSDataToStr unsigned decimals, each followed by a space.
TEST(UtilityNumbers, BytesToText) {
    EXPECT_EQ(Utility::byteToHex(bytes({0x01, 0xAB})), u"01 ab "_s);
    EXPECT_EQ(Utility::byteToHex(QByteArray()), u""_s);
    EXPECT_EQ(Utility::NSDataToStr(bytes({0, 255, 7})), u"0 255 7 "_s);
}

TEST(UtilityNumbers, ArrayCopy) {
    QByteArray dst(10, 'x');
    Utility::arrayCopy(QByteArray("ABCDEFGHIJ"), dst, 1);
    EXPECT_EQ(dst, QByteArray("xABCDEFGHx"));

    QByteArray shortDst("xx");
    Utility::arrayCopy(QByteArray("ABCDEFGH"), shortDst, 1);
    EXPECT_EQ(shortDst, QByteArray("xABCDEFGH"));

    QByteArray pairs(6, 'x');
    Utility::arrayCopy(QByteArray("ab"), pairs, 2, 1);
    EXPECT_EQ(pairs, QByteArray("x0a0bx"));

    // A negative offset leaves the target unchanged, while the case above shows a target too short
    // for the copy grows to hold it.
    QByteArray untouched("xyz");
    Utility::arrayCopy(QByteArray("ab"), untouched, -1);
    EXPECT_EQ(untouched, QByteArray("xyz"));
}
