#pragma once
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
