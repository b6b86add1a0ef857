#include <gtest/gtest.h>

#include "util/Utility.h"

using namespace Qt::StringLiterals;

// Letters are written by code point: several of them look alike on screen.
// U+0627 alef, U+0628 beh, U+0633 seen, U+0644 lam, U+0639 ain, U+0631 reh,
// U+0636 dad, U+0645 meem, U+06CC Persian yeh, U+064A Arabic yeh,
// U+0643 Arabic kaf, U+06A9 Persian kaf, U+0622 alef with madda.

TEST(UtilityWire, ReplyFreeText) {
    const std::pair<QString, QString> cases[] = {
        {u"=12="_s, u"\u0627\u0628"_s},
        {u"0E1Q0"_s, u"\u0633\u0627\u0644"_s},
        {u"1=2"_s, u"\u0627 \u0628"_s},
        {u"1y2"_s, u"\u0627 \u0628"_s},
        {u"1z2"_s, u"\u0627\u0628"_s},    // dropped
        {u"1X2qw"_s, u"\u0627\u0628"_s},  // dropped
        {u"1#2"_s, u"\u0627 \u0628"_s},   // not in the alphabet: a blank
        {u"X"_s, u""_s},
        {u"V"_s, u"\u06CC"_s},
        {u"O"_s, u"\u06A9"_s},
        {u"x"_s, u"\u0622"_s},
        {u"abcj"_s, u"۱۲۳۰"_s},
        {u"klmnop"_s, u":./+-*"_s},
        {u""_s, u""_s},
    };
    for (const auto& [wire, want] : cases)
        EXPECT_EQ(Utility::getUnicodeFormat(wire), want) << wire.toStdString();
}

TEST(UtilityWire, ReplyNameField) {
    const std::pair<QString, QString> cases[] = {
        {u"V"_s, u"\u064A"_s},
        {u"X"_s, u"A"_s},
        {u"w"_s, u"Z"_s},
        {u"1a"_s, u"\u0627D"_s},
        {u"1z2"_s, u"\u0627 \u0628"_s},
        {u" =1= "_s, u"\u0627"_s},
        {u"1\u00C72"_s, u"\u0627 \u0628"_s},  // a unit above 127 reads as a blank
        {u""_s, u""_s},
    };
    for (const auto& [wire, want] : cases) {
        EXPECT_EQ(Utility::getUnicodeConvertName(wire), want) << wire.toStdString();
    }
    EXPECT_EQ(Utility::getUnicodeFormatPaya('V'), u"\u064A"_s);
    EXPECT_EQ(Utility::getUnicodeFormatPaya('0'), u" "_s);
    EXPECT_EQ(Utility::getUnicodeFormatPaya('#'), u" "_s);
}

TEST(UtilityWire, SendCharacter) {
    const std::pair<char16_t, char> cases[] = {
        {u'a', '='},   {u'5', '='},   {u' ', '='},   {u'A', 'X'},   {u'Z', 'w'},
        {0x0627, '1'}, {0x06A9, 'O'}, {0x0643, 'O'}, {0x064A, 'V'}, {0x0650, 'V'},
        {0x06CC, '='}, {0x0622, 'x'}, {0x0698, 'W'}, {381, 'W'},    {199, '1'},
        {152, 'O'},    {229, 'U'},    {237, 'V'},    {0x0661, '='},
    };
    for (const auto& [unit, want] : cases) EXPECT_EQ(Utility::getSMSSendConvertName(unit), want) << int(unit);
}

TEST(UtilityWire, SendName) {
    const std::pair<QString, QString> cases[] = {
        {u"\u0639\u0644\u06CC"_s, u"KQV"_s},         // yeh sent as "V"
        {u"\u0643\u0631\u064A\u0645"_s, u"OCVR"_s},  // Arabic kaf sent as "O"
        {u" \u0639\u0644\u06CC \u0631\u0636\u0627 "_s, u"KQV=CH1"_s},
        {u"Ali"_s, u"X=="_s},
        {u"\u0627 1"_s, u"1=="_s},
        {u""_s, u""_s},
    };
    for (const auto& [name, want] : cases) {
        EXPECT_EQ(Utility::getUnicodeSendNameFormat(name), want) << name.toStdString();
    }
}

TEST(UtilityWire, NameRoundTrip) {
    // Persian letters come back with Arabic yeh and Persian kaf, Latin letters
    // in upper case, digits as blanks.
    const std::pair<QString, QString> cases[] = {
        {u"\u0639\u0644\u06CC \u0643\u0631\u06CC\u0645"_s, u"\u0639\u0644\u064A \u06A9\u0631\u064A\u0645"_s},
        {u"Reza"_s, u"R"_s},
        {u"AB CD"_s, u"AB CD"_s},
        {u"\u0622\u06287\u0628"_s, u"\u0622\u0628 \u0628"_s},
    };
    for (const auto& [name, want] : cases) {
        EXPECT_EQ(Utility::getUnicodeConvertName(Utility::getUnicodeSendNameFormat(name)), want)
            << name.toStdString();
    }
}
