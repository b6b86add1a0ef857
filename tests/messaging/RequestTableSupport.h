#pragma once
// Shared pieces of the request byte tables: expected bytes are written by hand
// as hex text and compared with what a builder makes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

#include "messaging/RequestFrame.h"

namespace requesttable {

// "02 04 | 00*3 ff": hex bytes separated by blanks; "|" only groups fields for
// the reader; "HH*N" is the byte HH N times.
inline QByteArray hex(const char* text) {
    QByteArray out;
    for (const QString& token : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts)) {
        if (token == QStringLiteral("|")) continue;
        const QStringList parts = token.split(u'*');
        const char byte = char(parts.at(0).toInt(nullptr, 16));
        const int times = parts.size() > 1 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < times; ++i) out.append(byte);
    }
    return out;
}

inline std::string hexText(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

struct StringCase {
    const char* name;
    std::function<QString()> build;
    QString text;       // the string form
    int cmd;            // the command number it is sent with
    const char* bytes;  // the request bytes
};

struct CountedCase {
    const char* name;
    std::function<QByteArray()> build;
    const char* bytes;  // the request bytes after the count; "" = refused
};

// Failures print the case name.
inline void PrintTo(const StringCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const CountedCase& c, std::ostream* os) { *os << c.name; }

inline void checkString(const StringCase& c) {
    const QString text = c.build();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(hexText(RequestFrame::fromString(text, c.cmd)), hexText(hex(c.bytes)));
}

inline void checkCounted(const CountedCase& c) {
    const QByteArray buffer = c.build();
    const QByteArray expected = hex(c.bytes);
    if (expected.isEmpty()) {
        EXPECT_TRUE(buffer.isEmpty()) << "expected a refusal";
        return;
    }
    ASSERT_FALSE(buffer.isEmpty());
    EXPECT_EQ(quint8(buffer.at(0)), expected.size()) << "count byte";
    EXPECT_EQ(hexText(buffer.mid(1)), hexText(expected));
    EXPECT_EQ(hexText(RequestFrame::fromCounted(buffer)), hexText(expected));
}

inline constexpr auto caseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace requesttable
