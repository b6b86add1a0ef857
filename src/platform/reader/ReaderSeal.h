#pragma once

// What the sealed picture-reading process may still make for itself once
// its filter stands: the counts no limit of the system's bounds per
// process. The program sets them before the filter; the tests read them to
// check each from inside the sealed process.
namespace ReaderSeal {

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
