#pragma once
#include <QSize>
#include <QtGlobal>

#include "platform/core/PictureFile.h"

// What the bill reader lets a picture file ask of its reading: the bounds
// its walk holds a file to (in the app, before any reading process starts,
// and again in that process before it decodes), and the limits the reading
// process itself runs under.
namespace ReaderLimits {

// The picture the reader scans: at most this many pixels a side.
int maxScanSide();
// The bounds PictureFile::walk and PictureFile::read are given.
PictureBounds pictureBounds();

// The reading process's processor time, all its threads together, in
// milliseconds: past it the process is ended (a profiling timer, with
// RLIMIT_CPU a second later behind it).
int cpuMs();
// The same for the picture `walk` found: cpuMs(), and more for a picture
// whose decode the walk counted as larger, in proportion to that work, up
// to a bound. A file the walk refused gets cpuMs().
int cpuMs(const PictureWalk& walk);
// The second look's lines for a picture of `size` pixels (as its file
// stores them): each line across the picture the mean of `rows` rows, each
// line down it the mean of `columns` columns. The lines down are held until
// the last row is in: at most `heldPixels` of them.
struct SecondLookLines {
    int rows = 1;
    int columns = 1;
};
SecondLookLines secondLookLines(QSize size, qint64 heldPixels);
// Whether the picture `walk` found gets a second look where the first finds
// no bill's code: at most 268 megapixels and, for a JPEG, coded by Huffman
// and of enough coded bytes for its pixels to hold anything. A picture no
// larger than the scan side gets it too, on the first look's own picture.
bool secondLook(const PictureWalk& walk);
// Whether the second look of a picture of `size` pixels (as its file stores
// them) also scans a copy of it scaled through a tent filter, and its lines
// once more in black and white: larger than
// the scan side, at most four times it on the longer side (a phone's photo
// of 50 megapixels and less; past that a grid fine enough to beat against
// the copy is no screen's).
bool secondLookCopy(QSize size);

// What one decode of the picture `walk` found costs at most here, in
// milliseconds, counted by what the walk found (its bytes, blocks, rows and
// what it holds): cpuMs(walk) gives room over it.
int decodeMs(const PictureWalk& walk);
// Whether the decode of the picture `walk` found, counted at what it costs
// at most here (by its bytes, blocks, rows and what it holds), fits the
// most the reading process is given for it: 7.5 s, and for an
// arithmetic-coded JPEG (which gets the first look alone) 1.5 s, so that
// it ends within 3 s. PictureFile::walk refuses a picture that does not,
// as too large.
bool withinPrice(const PictureWalk& walk);

// The most cpuMs(walk) gives any picture.
int maxCpuMs();
// The most address space the reading process may map, in bytes
// (RLIMIT_AS); 0 where none can be set (a build with the sanitizers, whose
// shadow memory is reserved address space).
qint64 addressSpaceBytes();
// The wall time the app gives the reading process, from its start to its
// answer, before it kills it: for a process that waits rather than works.
int deadlineMs();

}  // namespace ReaderLimits
