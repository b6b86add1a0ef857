#pragma once
#include <QtGlobal>

class QIODevice;

// A BMP file's headers, read without decoding its pixels: the size it
// claims, its depth and its compression, as far as Qt's reader takes them.
// Its pixels are decoded whole, whatever the file holds (a run-length coded
// file of a few bytes may claim any size), so what it claims is what the
// decode costs.
struct BmpLayout {
    // The file header, then an information header of a size Windows or OS/2
    // writes, one plane, 1, 4, 8, 16, 24 or 32 bits a pixel, no compression,
    // run-length coding of 8 or 4 bits, or bit fields of 16 or 32 bits; a
    // palette of at most 256 colours. Rows stored top first (a negative
    // height) only uncompressed or in bit fields, and only in Windows'
    // headers: OS/2's sides are unsigned, and Qt, reading them signed, would
    // take one of 32768 or more for a negative.
    bool valid = false;
    int width = 0;
    int height = 0;  // rows, whichever way they are stored
    // The header's height is negative: the first row stored is the top one.
    // Qt's reader then reports the height negative, and decodes the picture
    // upright.
    bool topDown = false;
    int bitCount = 0;
    int compression = 0;
    // The bytes past the headers, to the file's end: at most what the
    // decoder reads of the pixels' data. A run-length coded file's escapes
    // may go on there long after they draw anything.
    qint64 dataBytes = 0;

    // Reads `in` from its current position.
    static BmpLayout read(QIODevice& in);
};
