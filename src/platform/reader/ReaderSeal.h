#pragma once

#include <sys/types.h>

struct PictureWalk;

// The sealed picture-reading process: its steps (ReaderSeal.cpp), each
// answering whether it was taken, in the order the program takes them, and
// what it may still make for itself once its filter stands: the counts no
// limit of the system's bounds per process. The program sets them before
// the filter; the tests read them to check each from inside the sealed
// process.
namespace ReaderSeal {

// Its parent-death signal, and whether its parent is still `handed` (or,
// without one, the parent it sees now); parent() is that process.
bool dieWithParent(pid_t handed);
pid_t parent();
// The main thread's personality does not make readable memory executable.
bool plainPersonality();
// The processor-time, address-space and core-file limits; then the
// processor time the picture's walk calls for.
bool setLimits();
bool setPictureLimit(const PictureWalk& walked);
// Only the standard three and the picture (made 3) stay open.
bool keepOnlyOwnDescriptors(int& picture);
// Only ReaderEnvironment's variables, the others wiped.
void keepOwnEnvironment();
// No capability left in any set.
bool dropCapabilities();
// Every thread of Qt's pool started (`forced` of them, else one a core).
bool startPoolThreads(int forced);
// Every thread's personality held open, for everyThreadPlain once the
// filter stands; before setCountLimits, which counts what is open.
bool holdThreadPersonalities();
// Queued signals and descriptors bounded.
bool setCountLimits();
// The system call filter, on every thread.
bool installFilter();
// Once the filter stands: no thread, of those it has and will ever have,
// makes readable memory executable.
bool everyThreadPlain();

// Threads, its main thread included: the main thread and Qt's pool (image
// scaling and conversions), all started before the filter, which refuses
// every new one. The pool gets one thread a core, at most kPoolThreads.
constexpr int kPoolThreads = 8;
constexpr int kMaxThreads = 16;
static_assert(kPoolThreads + 1 <= kMaxThreads);

// Signals queued to it and pending at once (RLIMIT_SIGPENDING: counted
// for the whole user, so a process of its own queues at most this many).
// SIGKILL, its limits' end, is never queued; nothing it does needs more.
constexpr int kQueuedSignals = 8;

// Descriptors it may open beyond those it holds when it is sealed
// (RLIMIT_NOFILE, set just above the highest one open): room for the
// sanitizers' pipe, by which they test whether memory can be read.
constexpr int kSpareDescriptors = 4;

}  // namespace ReaderSeal
