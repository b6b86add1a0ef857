// The second look's lines made black and white (second_look::blackAndWhite,
// what LineShape::binarised does to each line before zbar scans it): a code
// keeps its bars and spaces, while paper under a phone's noise, and a flat
// dark, come out white, leaving zbar no edge to follow.
#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <string>

#include "platform/reader/SecondLook.h"

namespace {

constexpr int kLength = 1200;

// A line of `kLength` pixels: `at(x)` off by up to `noise` levels either
// way, the same for every run.
QByteArray lineOf(const std::function<int(int)>& at, int noise, quint32 seed) {
    QByteArray line(kLength, '\0');
    quint32 state = seed * 2654435761u + 1;
    for (int x = 0; x < kLength; ++x) {
        state = state * 1664525u + 1013904223u;
        const int off = noise > 0 ? int((state >> 8) % quint32(2 * noise + 1)) - noise : 0;
        line[x] = char(uchar(std::clamp(at(x) + off, 0, 255)));
    }
    return line;
}

// A code's bars and spaces: `module` pixels each, bar where `(x / module)`
// is odd, between quiet zones of paper 100 pixels wide.
bool inBar(int x, int module) {
    return x >= 100 && x < kLength - 100 && ((x - 100) / module) % 2 == 1;
}

// The line drawn as a string of 'b' (black) and 'w' (white), from pixel
// `from` to `to`.
std::string drawn(const QByteArray& out, int from, int to) {
    std::string s;
    for (int x = from; x < to; ++x) s += out[x] == 0 ? 'b' : out[x] == char(255) ? 'w' : '?';
    return s;
}

}  // namespace

TEST(BlackAndWhiteLines, FlatLinesBecomeWhiteAndCodesKeepTheirBars) {
    struct Row {
        const char* name;
        int module;   // 0: no code, the line flat at `light`
        int light, dark;
        int noise;
    };
    const Row rows[] = {
        {"paper under noise of 3 levels either way", 0, 215, 0, 3},
        {"paper under noise of 11 levels either way (23 in all)", 0, 200, 0, 11},
        {"a flat dark under noise of 5 levels", 0, 30, 0, 5},
        {"a flat dark, no noise", 0, 12, 0, 0},
        {"a code, 4 px a module, 40 on 210", 4, 210, 40, 0},
        {"a code, 3 px a module, 60 on 200 under noise of 10 levels", 3, 200, 60, 10},
        {"a faint code, 5 px a module, 30 levels apart", 5, 140, 110, 0},
        {"light bars on dark, 4 px a module", 4, 30, 220, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int module = row.module;
        const QByteArray line =
            lineOf([&](int x) { return module > 0 && inBar(x, module) ? row.dark : row.light; }, row.noise, 7);
        QByteArray out(kLength, '\x7f');
        second_look::blackAndWhite(reinterpret_cast<const uchar*>(line.constData()), kLength,
                                   reinterpret_cast<uchar*>(out.data()));
        std::string expected;
        for (int x = 0; x < kLength; ++x) {
            const bool barIsDarker = row.dark < row.light;
            const bool black = module > 0 && inBar(x, module) == barIsDarker;
            expected += black ? 'b' : 'w';
        }
        if (module == 0) {
            EXPECT_EQ(drawn(out, 0, kLength), expected);
            continue;
        }
        // The code's bars and spaces, pixel for pixel, past its first
        // module (whose window still reaches the paper beside it).
        EXPECT_EQ(drawn(out, 100 + module, kLength - 100 - module), expected.substr(100 + module, kLength - 200 - 2 * module));
    }
}
