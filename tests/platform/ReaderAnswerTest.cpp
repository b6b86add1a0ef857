// The picture-reading process's answer as the app reads it: a well-formed
// answer reads back as it was written; one cut short anywhere, one longer
// than any answer can be, and one whose fields lie about their sizes are
// refused whole.
#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "platform/core/ReaderAnswer.h"

namespace {

ReaderAnswer readAnswer(QStringList texts, QImage preview) {
    ReaderAnswer a;
    a.read = true;
    a.texts = std::move(texts);
    a.preview = std::move(preview);
    return a;
}

QImage pattern(QSize size, QImage::Format format) {
    QImage out(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            out.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x + y) * 9 % 256));
    return out;
}

void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
}

}  // namespace

TEST(ReaderAnswer, WellFormedAnswersReadBackAsWritten) {
    struct Case {
        const char* name;
        ReaderAnswer answer;
    };
    const Case cases[] = {
        {"not read", ReaderAnswer()},
        {"the bill, colour preview", readAnswer({QStringLiteral("86123456701270002500031292")},
                                                pattern(QSize(7, 5), QImage::Format_RGB888))},
        {"two texts, grey preview", readAnswer({QStringLiteral("8612"), QStringLiteral("قبض ۱۲")},
                                               pattern(QSize(3, 9), QImage::Format_Grayscale8))},
        {"no code", readAnswer({}, pattern(QSize(1, 1), QImage::Format_RGB888))},
        {"the largest preview",
         readAnswer({}, pattern(QSize(ReaderAnswer::kMaxSide, 2), QImage::Format_RGB888))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.answer.encode();
        const std::optional<ReaderAnswer> back = ReaderAnswer::parse(bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->read, c.answer.read);
        EXPECT_EQ(back->texts, c.answer.texts);
        EXPECT_EQ(back->preview, c.answer.preview);
        EXPECT_EQ(back->encode(), bytes);
        // Its size is known once its header and texts' lengths are in,
        // never before, and is the whole's.
        EXPECT_EQ(ReaderAnswer::wholeSize(bytes), bytes.size());
        for (qsizetype n = 0; n < qMin<qsizetype>(bytes.size(), 200); ++n) {
            const qint64 whole = ReaderAnswer::wholeSize(bytes.left(n));
            EXPECT_TRUE(whole == 0 || whole == bytes.size()) << n << ": " << whole;
        }
    }
    EXPECT_EQ(ReaderAnswer::wholeSize(QByteArray("GIF89a")), -1);
    // A colour preview in another format is written as 8-bit RGB.
    const QImage argb = pattern(QSize(4, 4), QImage::Format_ARGB32);
    const std::optional<ReaderAnswer> back = ReaderAnswer::parse(readAnswer({}, argb).encode());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->preview, argb.convertToFormat(QImage::Format_RGB888));
}

namespace {

// A read answer of no text whose preview is `width` by `height`, `bytes` a
// pixel, every pixel sent.
QByteArray previewOnly(quint32 width, quint32 height, int bytes) {
    QByteArray out(ReaderAnswer::kHeaderBytes, '\0');
    std::memcpy(out.data(), ReaderAnswer::kMagic, 4);
    out[4] = char(ReaderAnswer::kVersion);
    out[6] = 1;
    out[7] = char(bytes);
    put32(out, 12, width);
    put32(out, 16, height);
    out.append(QByteArray(qsizetype(width) * height * bytes, '\x40'));
    return out;
}

}  // namespace

TEST(ReaderAnswer, AnswersCutShortOversizedOrLyingAreRefused) {
    ASSERT_LE(previewOnly(4096, 1024, 3).size(), ReaderAnswer::kMaxBytes);
    // The same layout at the largest side is an answer.
    EXPECT_TRUE(ReaderAnswer::parse(previewOnly(ReaderAnswer::kMaxSide, 2, 3)).has_value());
    const QByteArray good = readAnswer({QStringLiteral("86123456701270002500031292")},
                                       pattern(QSize(4, 3), QImage::Format_RGB888))
                                .encode();
    // Fields: status at 6, format at 7, count at 8, width at 12, height at
    // 16, the text's length at 20.
    const auto with = [&](auto change) {
        QByteArray bytes = good;
        change(bytes);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"the header alone", good.left(ReaderAnswer::kHeaderBytes)},
        {"cut in the text", good.left(30)},
        {"one byte short", good.chopped(1)},
        {"one byte more", good + '\0'},
        {"another magic", with([](QByteArray& b) { b[0] = 'X'; })},
        {"another version", with([](QByteArray& b) { b[4] = 2; })},
        {"a status of 2", with([](QByteArray& b) { b[6] = 2; })},
        {"a preview format of 4 bytes a pixel", with([](QByteArray& b) { b[7] = 4; })},
        {"grey said, colour sent", with([](QByteArray& b) { b[7] = 1; })},
        {"not read, with a text and a preview", with([](QByteArray& b) { b[6] = 0; })},
        {"more texts than sent", with([](QByteArray& b) { put32(b, 8, 2); })},
        {"fewer texts than sent", with([](QByteArray& b) { put32(b, 8, 0); })},
        {"more texts than allowed", with([](QByteArray& b) { put32(b, 8, ReaderAnswer::kMaxTexts + 1); })},
        {"a text longer than sent", with([](QByteArray& b) { put32(b, 20, 27); })},
        {"a text longer than allowed",
         with([](QByteArray& b) { put32(b, 20, ReaderAnswer::kMaxTextBytes + 1); })},
        {"a text length of 4 GiB", with([](QByteArray& b) { put32(b, 20, 0xffffffffu); })},
        {"a text not UTF-8", with([](QByteArray& b) { b[24] = char(0xc3); })},
        {"wider than sent", with([](QByteArray& b) { put32(b, 12, 5); })},
        {"taller than allowed", with([](QByteArray& b) { put32(b, 16, ReaderAnswer::kMaxSide + 1); })},
        {"a side of 4 Gi", with([](QByteArray& b) { put32(b, 12, 0xffffffffu); })},
        {"read, no preview", with([](QByteArray& b) {
             put32(b, 12, 0);
             put32(b, 16, 0);
             b.chop(4 * 3 * 3);
         })},
        {"over the largest answer", good + QByteArray(ReaderAnswer::kMaxBytes, '\0')},
        // A preview over the side on one side only, its bytes sent whole and
        // within the largest answer: refused for its side alone.
        {"4096 x 1024 colour, within the size cap", previewOnly(4096, 1024, 3)},
        {"2049 x 1 grey", previewOnly(ReaderAnswer::kMaxSide + 1, 1, 1)},
        {"1 x 2049 grey", previewOnly(1, ReaderAnswer::kMaxSide + 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReaderAnswer::parse(c.bytes).has_value());
    }
    // Every prefix of a good answer is refused.
    for (qsizetype n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ReaderAnswer::parse(good.left(n)).has_value()) << n;
}
