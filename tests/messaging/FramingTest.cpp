// The request head and the byte framing: both forms, the field encodings and
// the type-5 card prefix.
#include <gtest/gtest.h>

#include <QStringList>

#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"

using namespace Qt::StringLiterals;

namespace {

// "02 04 | 00*3 ff": hex bytes separated by blanks; "|" only groups fields for
// the reader; "HH*N" is the byte HH N times.
QByteArray hex(const char* text) {
    QByteArray out;
    for (const QString& token : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"|"_s) continue;
        const QStringList parts = token.split(u'*');
        const char byte = char(parts.at(0).toInt(nullptr, 16));
        const int times = parts.size() > 1 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < times; ++i) out.append(byte);
    }
    return out;
}

TEST(FramingTest, StringFormSplitsTheCodeByCommandNumber) {
    // Code 2: the code byte comes from the single character "2".
    EXPECT_EQ(RequestFrame::fromString(u"24123410123456789"_s, 2),
              hex("02 | 04 | 01 02 03 04 | 01 | 00 01 02 03 04 05 06 07 08 09"));
    // Code 40: the code byte is 40, read from the two characters "40"; the
    // sequence is one byte shorter than the text.
    const QString text40 = u"40412341"_s + u"0123456789"_s;
    const QByteArray bytes40 = RequestFrame::fromString(text40, 40);
    EXPECT_EQ(bytes40, hex("28 | 04 | 01 02 03 04 | 01 | 00 01 02 03 04 05 06 07 08 09"));
    EXPECT_EQ(bytes40.size(), text40.size() - 1);
    // The command number decides the split, not the text: code 9 and code 10.
    EXPECT_EQ(RequestFrame::fromString(u"912"_s, 9), hex("09 01 02"));
    EXPECT_EQ(RequestFrame::fromString(u"1012"_s, 10), hex("0a 01 02"));
    EXPECT_EQ(RequestFrame::fromString(u""_s, 2), QByteArray());
}

TEST(FramingTest, CountedFormSendsExactlyTheCountedBytes) {
    QByteArray buffer = hex("11");  // 17
    for (int i = 1; i <= 20; ++i) buffer.append(char(i));
    const QByteArray sent = RequestFrame::fromCounted(buffer);
    ASSERT_EQ(sent.size(), 17);
    EXPECT_EQ(sent, buffer.mid(1, 17));
    // A buffer shorter than its count, or empty, has nothing to send.
    EXPECT_EQ(RequestFrame::fromCounted(hex("05 01 02")), QByteArray());
    EXPECT_EQ(RequestFrame::fromCounted(QByteArray()), QByteArray());
}

TEST(FramingTest, RequestBytesPicksTheFormLikeTheSender) {
    EXPECT_EQ(RequestFrame::requestBytes(u"2412"_s, 2, hex("02 30 04")), hex("02 04 01 02"));
    EXPECT_EQ(RequestFrame::requestBytes(u""_s, 48, hex("02 30 04")), hex("30 04"));
    EXPECT_EQ(RequestFrame::requestBytes(u""_s, 48, QByteArray()), std::nullopt);
}

TEST(FramingTest, DigitBytes) {
    QByteArray out;
    RequestFrame::appendDigits(out, u"0123456789"_s);
    EXPECT_EQ(out, hex("00 01 02 03 04 05 06 07 08 09"));
    out.clear();
    // Non-digits give 0; Persian digits give their value.
    RequestFrame::appendDigits(out, u"A-. ,"_s);
    RequestFrame::appendDigits(out, u"۰۷۹"_s);
    EXPECT_EQ(out, hex("00 00 00 00 00 | 00 07 09"));
}

TEST(FramingTest, FixedFields) {
    using P = RequestFrame::Padding;
    QByteArray out;
    // Width 13 given 12345: eight 0 bytes, then the digits.
    ASSERT_TRUE(RequestFrame::appendFixed(out, u"12345"_s, 13, P::LeftZeros));
    EXPECT_EQ(out, hex("00*8 01 02 03 04 05"));
    out.clear();
    // Longer than the field: refused, so a typed number never goes out as
    // another one...
    EXPECT_FALSE(RequestFrame::appendFixed(out, u"12345"_s, 3, P::LeftZeros));
    EXPECT_FALSE(RequestFrame::appendFixed(out, u"98765"_s, 3, P::None));
    EXPECT_TRUE(out.isEmpty());
    // ...unless the field cuts (a value the bank sent back): the first N characters.
    ASSERT_TRUE(RequestFrame::appendFixed(out, u"12345"_s, 3, P::LeftZeros, RequestFrame::Overflow::Cut));
    ASSERT_TRUE(RequestFrame::appendFixed(out, u"98765"_s, 3, P::None, RequestFrame::Overflow::Cut));
    EXPECT_EQ(out, hex("01 02 03 | 09 08 07"));
    // Unpadded and short: refused, nothing written.
    out.clear();
    EXPECT_FALSE(RequestFrame::appendFixed(out, u"12"_s, 3, P::None));
    EXPECT_TRUE(out.isEmpty());
    ASSERT_TRUE(RequestFrame::appendFixed(out, u"123"_s, 3, P::None));
    EXPECT_EQ(out, hex("01 02 03"));
}

TEST(FramingTest, VariableFieldsInBothForms) {
    QByteArray out;
    // Twelve digits: one length byte 12 and twelve digit bytes...
    RequestFrame::appendVariable(out, u"123456789012"_s);
    EXPECT_EQ(out, hex("0c | 01 02 03 04 05 06 07 08 09 00 01 02"));
    // ...in the string form the length is written "12": two bytes 1 and 2.
    const QString text = u"40"_s + RequestFrame::variableText(u"123456789012"_s);
    EXPECT_EQ(RequestFrame::fromString(text, 40), hex("28 | 01 02 | 01 02 03 04 05 06 07 08 09 00 01 02"));
    out.clear();
    RequestFrame::appendVariable(out, u""_s);
    EXPECT_EQ(out, hex("00"));
}

TEST(FramingTest, OneByteIntegers) {
    QByteArray out;
    RequestFrame::appendByte(out, 0);
    RequestFrame::appendByte(out, 252);
    RequestFrame::appendByte(out, 255);
    RequestFrame::appendByte(out, 256);
    EXPECT_EQ(out, hex("00 fc ff 00"));
}

TEST(FramingTest, CountedHeadPutsTheWholeCodeInOneByte) {
    // Code 48: byte 1 is 48, byte 2 the PIN length.
    const QByteArray b48 = RequestFrame::finishCounted(
        RequestFrame::startCounted(48, GenerateMessage::getCommonPart(48, u"1234"_s, 1, u"0123456789"_s)));
    EXPECT_EQ(b48, hex("11 | 30 | 04 | 01 02 03 04 | 01 | 00 01 02 03 04 05 06 07 08 09"));
    // Code 120: byte 1 is 120, byte 2 the PIN length.
    const QByteArray b120 = RequestFrame::finishCounted(
        RequestFrame::startCounted(120, GenerateMessage::getCommonPart(120, u"1234"_s, 0, u"0"_s)));
    EXPECT_EQ(b120, hex("08 | 78 | 04 | 01 02 03 04 | 00 | 00"));
    // Code 8: a one-digit code.
    const QByteArray b8 = RequestFrame::finishCounted(
        RequestFrame::startCounted(8, GenerateMessage::getCommonPart(8, u"12"_s, 3, u"5"_s)));
    EXPECT_EQ(b8, hex("06 | 08 | 02 | 01 02 | 03 | 05"));
}

TEST(FramingTest, CountedFormRefusesMoreThan255Bytes) {
    QByteArray buffer(1, '\0');
    buffer.append(QByteArray(255, '\x01'));
    const QByteArray full = RequestFrame::finishCounted(buffer);
    ASSERT_EQ(full.size(), 256);
    EXPECT_EQ(quint8(full.at(0)), 255);
    buffer.append('\x01');
    EXPECT_EQ(RequestFrame::finishCounted(buffer), QByteArray());
}

struct HeadCase {
    const char* name;
    int code;
    QString pin;
    int type;
    QString account;
    QString head;
};

class FramingHeadTest : public ::testing::TestWithParam<HeadCase> {};

TEST_P(FramingHeadTest, CommonPart) {
    const HeadCase& c = GetParam();
    EXPECT_EQ(GenerateMessage::getCommonPart(c.code, c.pin, c.type, c.account), c.head);
}

INSTANTIATE_TEST_SUITE_P(Heads, FramingHeadTest,
                         ::testing::Values(
                             // A four-character PIN: its length 4, then the four characters.
                             HeadCase{"Balance", 2, u"1234"_s, 1, u"0123456789"_s,
                                      u"2"_s + u"4"_s + u"1234"_s + u"1"_s + u"0123456789"_s},
                             HeadCase{"EmptyPin", 48, u""_s, 1, u"0123456789"_s,
                                      u"48"_s + u"0"_s + u"1"_s + u"0123456789"_s},
                             HeadCase{"ThreeDigitCode", 120, u"12"_s, 0, u"0000000000"_s,
                                      u"120"_s + u"2"_s + u"12"_s + u"0"_s + u"0000000000"_s},
                             // Type 5: the card prefix at the front is dropped.
                             HeadCase{"Type5PrefixFront", 2, u"1234"_s, 5, u"6019471234567890"_s,
                                      u"2"_s + u"41234"_s + u"5"_s + u"1234567890"_s},
                             // Type 5: the same six digits elsewhere are part of the number.
                             HeadCase{"Type5PrefixMiddle", 2, u"1234"_s, 5, u"1234601947"_s,
                                      u"2"_s + u"41234"_s + u"5"_s + u"1234601947"_s},
                             HeadCase{"Type5PrefixFrontAndEnd", 2, u"1234"_s, 5, u"6019471234601947"_s,
                                      u"2"_s + u"41234"_s + u"5"_s + u"1234601947"_s},
                             HeadCase{"Type5NoPrefix", 2, u"1234"_s, 5, u"0123456789"_s,
                                      u"2"_s + u"41234"_s + u"5"_s + u"0123456789"_s},
                             // Any other type keeps the account as passed.
                             HeadCase{"Type3KeepsPrefix", 2, u"1234"_s, 3, u"6019471234567890"_s,
                                      u"2"_s + u"41234"_s + u"3"_s + u"6019471234567890"_s}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
