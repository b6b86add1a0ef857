#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QStringList>
#include <optional>

// What the picture-reading process (tavesh-picture-reader) writes on its
// standard output, once, and the app reads back: whether the picture was
// read, the texts of the symbols found in it, in order, and the picture the
// reader's preview shows, already fitted to the preview's box.
//
// The app reads it as it would any file from outside: the process decodes
// pictures nobody vouches for, so whatever it writes may be anything. The
// whole answer is bounded before it is read (kMaxBytes) and every field is
// checked; one that does not fit refuses the whole answer.
//
// Layout, integers little-endian:
//   0   4  "TVRA"
//   4   2  version, 1
//   6   1  1 when the picture was read, 0 when not
//   7   1  the preview's pixels: 0 none, 1 8-bit grey, 3 8-bit RGB
//   8   4  number of texts, at most kMaxTexts
//   12  4  preview width, at most kMaxSide
//   16  4  preview height, at most kMaxSide
//   20     each text: 4 bytes of length (at most kMaxTextBytes), its UTF-8
//          then the preview's rows, width times bytes a pixel each, no padding
// and nothing after. A picture not read has no texts and no preview; a
// picture read has a preview of at least a pixel each way.
struct ReaderAnswer {
    static constexpr char kMagic[4] = {'T', 'V', 'R', 'A'};
    static constexpr int kVersion = 1;
    static constexpr int kHeaderBytes = 20;
    // zbar finds a few symbols on a bill at most; a code of a bill is 26
    // digits, the longest symbol zbar reads (a QR code) under 3 KB.
    static constexpr int kMaxTexts = 64;
    static constexpr int kMaxTextBytes = 4096;
    // The picture the reader scans is at most this many pixels a side, and
    // its preview no larger.
    static constexpr int kMaxSide = 2048;
    static constexpr qint64 kMaxBytes =
        kHeaderBytes + qint64(kMaxTexts) * (4 + kMaxTextBytes) + qint64(kMaxSide) * kMaxSide * 3;

    bool read = false;
    QStringList texts;
    // Format_Grayscale8 or Format_RGB888; null when not read.
    QImage preview;

    // The bytes of this answer. A text is cut to kMaxTextBytes (at a
    // character), the texts to kMaxTexts; the preview must be within
    // kMaxSide and is written as 8-bit RGB unless it is 8-bit grey.
    QByteArray encode() const;
    // The answer `bytes` hold, or nothing when they are not exactly one
    // well-formed answer.
    static std::optional<ReaderAnswer> parse(QByteArrayView bytes);
    // The size of the whole answer `bytes` begin, as its header and its
    // texts' lengths give it: 0 while they have not all arrived, -1 when
    // the bytes begin no answer. Whether the whole is well formed is
    // parse's to say.
    static qint64 wholeSize(QByteArrayView bytes);
};
