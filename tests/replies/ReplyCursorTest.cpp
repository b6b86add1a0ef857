#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/ReplyCursor.h"
#include "replies/ReplyLayout.h"
#include "replies/TransferConfirmDAO.h"

using namespace replylayout;

TEST(ReplyCursor, ReadsWholeFieldsAndStopsAtTheEnd) {
    ReplyCursor c(QStringLiteral("12345"));
    EXPECT_EQ(c.take(2), QStringLiteral("12"));
    EXPECT_EQ(c.remaining(), 3);
    EXPECT_EQ(c.peek(3), QStringLiteral("345"));
    EXPECT_EQ(c.position(), 2);
    // A field that runs past the end is not cut short: nothing is read and
    // the cursor stops for good, so no later field comes from a shifted place.
    EXPECT_FALSE(c.take(4).has_value());
    EXPECT_TRUE(c.stopped());
    EXPECT_FALSE(c.take(1).has_value());
    EXPECT_FALSE(c.peek(0).has_value());
    EXPECT_EQ(c.remaining(), 0);
}

TEST(ReplyCursor, NegativeOrImpossibleLengthsReadNothing) {
    ReplyCursor c(QStringLiteral("-1abc"));
    EXPECT_EQ(c.takeDec(2), -1);
    EXPECT_FALSE(c.take(-1).has_value());
    EXPECT_TRUE(c.stopped());

    ReplyCursor d(QStringLiteral("-1abc"));
    EXPECT_FALSE(d.takeDecCounted(2).has_value());
    EXPECT_TRUE(d.stopped());

    ReplyCursor outside(QStringLiteral("12"), 3);
    EXPECT_TRUE(outside.stopped());
    EXPECT_FALSE(outside.take(0).has_value());
}

TEST(ReplyCursor, CountedFields) {
    struct Row {
        const char* text;
        int prefix;
        bool hex;
        std::optional<QString> value;
        int after;
    };
    const Row rows[] = {
        {"3abcd", 1, true, QStringLiteral("abc"), 4},
        {"0abc", 1, true, QStringLiteral(""), 1},  // a length of 0 moves the cursor by one
        {"Axxxxxxxxxx", 1, true, QStringLiteral("xxxxxxxxxx"), 11},
        {"0A0123456789", 2, true, QStringLiteral("0123456789"), 12},
        {"12abcdefghijkl", 2, false, QStringLiteral("abcdefghijkl"), 14},
        {"5abc", 1, true, std::nullopt, -1},       // shorter than its length
        {"Gabc", 1, true, QStringLiteral(""), 1},  // no hexadecimal digit reads as 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ReplyCursor c(QString::fromLatin1(row.text));
        const std::optional<QString> v =
            row.hex ? c.takeHexCounted(row.prefix) : c.takeDecCounted(row.prefix);
        EXPECT_EQ(v, row.value);
        if (row.after >= 0) {
            EXPECT_EQ(c.position(), row.after);
        } else {
            EXPECT_TRUE(c.stopped());
        }
    }
}

TEST(ReplyLayout, ConversionsApplyInOrder) {
    using replytest::U;
    struct Row {
        const char* in;
        unsigned flags;
        QString out;
    };
    const Row rows[] = {
        {"000", Nz, QStringLiteral("")},
        {"0012300", Nz, QStringLiteral("12300")},
        {"000000=12345", Eq | Nz, QStringLiteral("12345")},
        {"000123", Nz | Fa, U(u"\u06F1\u06F2\u06F3")},
        {"00SVR1", Nz | Name, U(u"\u0646\u064A\u0645\u0627")},
        {"=0SVR1==0", Name, U(u"\u0646\u064A\u0645\u0627")},
    };
    for (const Row& row : rows) EXPECT_EQ(convert(QString::fromLatin1(row.in), row.flags), row.out) << row.in;
    EXPECT_EQ(convert(U(u"\u06F0\u06F3\u06F1\u06F2x"), En), QStringLiteral("0312x"));
}

// The reply code of a held reply: a code below 16 is its digit followed by "0".
TEST(ReplyLayout, HeldReplyCode) {
    struct Row {
        const char* head;
        int code;
    };
    const Row rows[] = {{"70", 7}, {"1B", 27}, {"AD", 173}, {"41", 65}, {"5D", 93}, {"7D", 125}};
    for (const Row& row : rows) {
        const QString text = QString::fromLatin1(row.head) + QStringLiteral("10000012345");
        EXPECT_EQ(TransferConfirmDAO::getTransferConfirm(text).command, row.code) << row.head;
    }
}

namespace {
struct Probe {
    QString a;
    int n = 0;
    QStringList list;
    bool readWhole = false;
};
}  // namespace

// A group is taken only whole; a failed group leaves cursor and record as they were.
TEST(ReplyLayout, GroupIsAllOrNothing) {
    const Field<Probe> group[] = {
        {-1, 3, Kind::Raw, 0, &Probe::list},
        {-1, 1, Kind::Var1, 0, &Probe::list},
    };
    ReplyCursor c(QStringLiteral("abc2xydef5xy"));
    Probe p;
    EXPECT_TRUE(readGroup(c, p, group));
    EXPECT_FALSE(readGroup(c, p, group));
    EXPECT_EQ(p.list, (QStringList{QStringLiteral("abc"), QStringLiteral("xy")}));
    EXPECT_EQ(c.position(), 6);
    EXPECT_FALSE(c.stopped());
}

// Read-while-text-remains fields: an absent field ends the reading; a length
// of 0 that ends the text leaves its property unset and nothing missing.
TEST(ReplyLayout, ReadWhileTextRemains) {
    const Field<Probe> layout[] = {
        {0, 2, Kind::Raw, IfData, &Probe::a},
        {2, 1, Kind::Var1, IfData, &Probe::list},
    };
    struct Row {
        const char* text;
        bool whole;
        QString a;
        QStringList list;
    };
    const Row rows[] = {
        {"", false, QString(), {}},
        {"ab", false, QStringLiteral("ab"), {}},
        {"ab0", true, QStringLiteral("ab"), {}},
        {"ab0z", true, QStringLiteral("ab"), {QStringLiteral("")}},
        {"ab2", false, QStringLiteral("ab"), {}},
        {"ab2x", false, QStringLiteral("ab"), {}},
        {"ab2xy", true, QStringLiteral("ab"), {QStringLiteral("xy")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Probe p;
        ReplyCursor c(QString::fromLatin1(row.text));
        EXPECT_EQ(readFields(c, p, layout), row.whole);
        EXPECT_EQ(p.a, row.a);
        EXPECT_EQ(p.list, row.list);
    }
}
