#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "messaging/CommonResponseDTO.h"

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// A reply written as its fields, in layout order: each segment is the wire
// text of one field and the value the record must show for it. The same
// table drives the check of the whole reply and of every truncated copy.
namespace replytest {

enum class Check {
    Plain,     // part of the layout: read whole once the text reaches its end
    FullOnly,  // checked on the whole reply only (computed or optional trailing values)
    Extra,     // like Plain, but the reply is whole without it (groups read while text remains)
};

template <class R>
using Getter = std::function<QString(const R&)>;

template <class R>
struct Seg {
    QString wire;
    const char* name;
    Getter<R> get;  // empty: a segment that no property keeps
    QString want;
    Check check = Check::Plain;
    int group = 0;  // >0: its value appears only once the whole group is there
};

template <class R>
struct Case {
    const char* title;
    std::vector<Seg<R>> segs;
    std::function<R(const QString&)> parse;
    QString tail = QStringLiteral("000");  // the zero fill decryption leaves
    std::function<void(const R&)> invariant = {};
    bool wholeWhenEmpty = false;
};

inline QString U(const char16_t* s) {
    return QString::fromUtf16(s);
}

// Latin digits of a hand-written value shown in Persian digits.
inline QString persian(const char* latin) {
    QString out;
    for (const char* p = latin; *p; ++p)
        out += (*p >= '0' && *p <= '9') ? QChar(char16_t(0x06F0 + (*p - '0'))) : QChar::fromLatin1(*p);
    return out;
}

// Getters.
template <class R>
Getter<R> txt(QString R::*m) {
    return [m](const R& r) { return r.*m; };
}
template <class R>
Getter<R> num(int R::*m) {
    return [m](const R& r) { return QString::number(r.*m); };
}
template <class R>
Getter<R> byte(quint8 R::*m) {
    return [m](const R& r) { return QString::number(r.*m); };
}
// An optional text: "<none>" when there is no value.
template <class R>
Getter<R> opt(std::optional<QString> R::*m) {
    return [m](const R& r) { return (r.*m).value_or(QStringLiteral("<none>")); };
}
template <class R>
Getter<R> item(QStringList R::*m, int k) {
    return [m, k](const R& r) { return (r.*m).value(k); };
}

// The wire of a field that no property keeps.
template <class R>
Seg<R> skip(const QString& wire) {
    return Seg<R>{wire, "-", {}, {}};
}

// An archived reply as the archive gives it back.
inline CommonResponseDTO archived(int code, int accountType, const QString& account, const QString& payload) {
    CommonResponseDTO d;
    d.commandType = code;
    d.accountType = accountType;
    d.accountNumber = account;
    d.nextSegment = payload;
    d.receiveDate = QStringLiteral("040315");
    d.receiveTime = QStringLiteral("0942");
    return d;
}

template <class R>
Seg<R> group(Seg<R> s, int g, Check check = Check::Plain) {
    s.group = g;
    s.check = check;
    return s;
}
template <class R>
Seg<R> fullOnly(Seg<R> s) {
    s.check = Check::FullOnly;
    return s;
}

template <class R>
void run(const Case<R>& c) {
    SCOPED_TRACE(c.title);
    QString text;
    std::vector<int> ends;
    std::map<int, int> groupEnd;
    int wholeEnd = 0;
    for (const Seg<R>& s : c.segs) {
        text += s.wire;
        ends.push_back(int(text.size()));
        if (s.group) groupEnd[s.group] = int(text.size());
        if (s.check == Check::Plain) wholeEnd = std::max(wholeEnd, int(text.size()));
    }
    auto visibleFrom = [&](size_t i) { return c.segs[i].group ? groupEnd[c.segs[i].group] : ends[i]; };

    const R whole = c.parse(text + c.tail);
    EXPECT_TRUE(whole.readWhole) << "whole reply";
    for (size_t i = 0; i < c.segs.size(); ++i) {
        if (c.segs[i].get) {
            EXPECT_EQ(c.segs[i].get(whole), c.segs[i].want) << c.segs[i].name << " (whole reply)";
        }
    }
    if (c.invariant) c.invariant(whole);

    // Every truncated copy: no crash, not whole before the last field ends,
    // and exactly the fields that lie whole within it are set.
    const R initial{};
    for (int cut = 0; cut < text.size(); ++cut) {
        const R r = c.parse(text.left(cut));
        const bool expectWhole = cut >= wholeEnd || (cut == 0 && c.wholeWhenEmpty);
        EXPECT_EQ(r.readWhole, expectWhole) << "cut at " << cut;
        for (size_t i = 0; i < c.segs.size(); ++i) {
            const Seg<R>& s = c.segs[i];
            if (!s.get || s.check == Check::FullOnly) continue;
            const QString want = visibleFrom(i) <= cut ? s.want : s.get(initial);
            EXPECT_EQ(s.get(r), want) << s.name << ", cut at " << cut;
        }
        if (c.invariant) c.invariant(r);
    }
}

}  // namespace replytest

// Segments of a record type R (a local alias in each test): the wire text, the
// property, the value it must hold.
#define TXT(wire, prop, want)                                                   \
    replytest::Seg<R> {                                                         \
        QString::fromUtf8(wire), #prop, replytest::txt(&R::prop), QString(want) \
    }
#define NUM(wire, prop, want)                                                   \
    replytest::Seg<R> {                                                         \
        QString::fromUtf8(wire), #prop, replytest::num(&R::prop), QString(want) \
    }
#define OPT(wire, prop, want)                                                   \
    replytest::Seg<R> {                                                         \
        QString::fromUtf8(wire), #prop, replytest::opt(&R::prop), QString(want) \
    }
#define ITEM(wire, prop, k, want)                                                              \
    replytest::Seg<R> {                                                                        \
        QString::fromUtf8(wire), #prop "[" #k "]", replytest::item(&R::prop, k), QString(want) \
    }
#define SKIP(wire) replytest::skip<R>(QString::fromUtf8(wire))
