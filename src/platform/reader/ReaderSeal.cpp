// The picture-reading process's seal: what the process gives up, and what
// it may still do, as it starts (docs/DESIGN.md, "Picked files", lists the
// steps and every call the filter lets through). The program's flow
// (PictureReaderMain.cpp) takes the steps in their order; this file alone
// says what each one holds the process to.
#include "platform/reader/ReaderSeal.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/close_range.h>
#include <linux/futex.h>
#include <malloc.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/PictureFile.h"
#include "platform/core/ReaderEnvironment.h"
#include "platform/core/ReaderLimits.h"

namespace ReaderSeal {

// The process that started it, as it was handed (--parent) or, started
// without one, as first seen; the escape probe aims its "parent" rows at it.
namespace {
pid_t gParent = 0;
}  // namespace

pid_t parent() {
    return gParent;
}

// Ends with the process that started it: the app's death kills it, and a
// start whose parent has gone already ends here. The app hands its own id
// (--parent), set before exec, so a parent gone before this look is told
// whoever the process was handed to (the first process, or a reaper), and an
// app that is itself the first process of its namespace is no gone parent.
// Started without one, the parent it first sees is taken. (The app sets the
// same signal between fork and exec and checks its own id there, so no
// moment of the start is left uncovered when the app starts it.)
bool dieWithParent(pid_t handed) {
    gParent = handed > 0 ? handed : ::getppid();
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) return false;
    return ::getppid() == gParent;
}

// A personality that makes readable memory executable (READ_IMPLIES_EXEC)
// would undo the filter's bar on new code: the kernel adds PROT_EXEC to a
// readable mapping after the filter has passed the call, so memory the
// process writes could be run. An exec of this program clears the flag,
// but code run in the process before its seal (a library's constructor)
// can set it, and what was mapped meanwhile (the libraries' data, the
// heap) is executable already: clearing it now would not undo that. So it
// is refused, as any step of the seal that cannot be taken; the filter
// refuses the personality call once it stands. This is the main thread's
// own, checked before anything is read; every thread's is checked once the
// filter stands (everyThreadPlain).
bool plainPersonality() {
    const int current = ::personality(0xffffffff);
    return current != -1 && (current & READ_IMPLIES_EXEC) == 0;
}

// The processor time, all threads together and counted from the process's
// start (the loading of its libraries included): a timer on the process's
// own processor clock sends SIGKILL at the limit, whatever the process does
// with its signals; the filter refuses every timer call, so it cannot be
// moved once the filter stands. It is set first to the limit of a picture
// not yet walked, then moved (setPictureLimit) to what the picture's walk
// counted. RLIMIT_CPU stands behind it, hard and soft alike, in whole
// seconds: first above the most any picture is given (a process can lower
// its hard limit, never raise it), then lowered with the timer. No core
// file: a process ended by its limits would otherwise spend seconds writing
// its memory out.
namespace {

timer_t gCpuTimer{};

bool setCpuLimit(int ms, int rlimitMs) {
    itimerspec when{};
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = long(ms % 1000) * 1000000L;
    const rlimit cpu{rlim_t(rlimitMs / 1000 + 1), rlim_t(rlimitMs / 1000 + 1)};
    return ::timer_settime(gCpuTimer, TIMER_ABSTIME, &when, nullptr) == 0 && ::setrlimit(RLIMIT_CPU, &cpu) == 0;
}

}  // namespace

// The address space: glibc gives each thread that allocates an arena of its
// own, 64 MiB of address space reserved whether used or not, so a pool of
// 8 threads would reserve 512 MiB of the limit before any decode. The
// process has one arena, every thread allocating from it (the pool's
// threads allocate little: the decode and its scaling are the main
// thread's); set before any thread starts, which would take its own at its
// first allocation.
bool setLimits() {
    const rlimit core{0, 0};
    bool ok = ::setrlimit(RLIMIT_CORE, &core) == 0;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    ok = ok && ::timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &gCpuTimer) == 0 &&
         setCpuLimit(ReaderLimits::cpuMs(), ReaderLimits::maxCpuMs());
    if (const qint64 bytes = ReaderLimits::addressSpaceBytes(); bytes > 0) {
        const rlimit space{rlim_t(bytes), rlim_t(bytes)};
        ok = ok && ::mallopt(M_ARENA_MAX, 1) == 1 && ::setrlimit(RLIMIT_AS, &space) == 0;
    }
    return ok;
}

// The limit the picture's walk gives it (a refused file keeps the first).
bool setPictureLimit(const PictureWalk& walked) {
    const int ms = ReaderLimits::cpuMs(walked);
    return setCpuLimit(ms, ms);
}

// The standard three and the picture, nothing else, however it was
// started; the standard input, which the reading never needs, is
// /dev/null (a terminal's keys are not the decoder's to read). The picture
// becomes descriptor 3, so that what the process holds is numbered from 0
// with no gap a new descriptor could fill: its bound on descriptors is set
// just above the highest one it holds.
bool keepOnlyOwnDescriptors(int& picture) {
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null < 0) return false;
    bool ok = null == STDIN_FILENO || ::dup2(null, STDIN_FILENO) == STDIN_FILENO;
    if (null != STDIN_FILENO) ::close(null);
    if (picture > 3) {
        ok = ok && ::dup2(picture, 3) == 3;
        picture = 3;
    }
    return ok && ::close_range(picture == 3 ? 4 : 3, ~0U, 0) == 0;
}

// Only ReaderEnvironment's variables: the others' texts are wiped where
// the process was handed them, not only forgotten.
void keepOwnEnvironment() {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : ReaderEnvironment::passedOn())
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
    for (char** entry = environ; entry && *entry; ++entry) ::explicit_bzero(*entry, std::strlen(*entry));
    ::clearenv();
    for (const auto& [name, value] : kept) ::setenv(name.c_str(), value.c_str(), 1);
    for (const auto& [name, value] : ReaderEnvironment::own()) ::setenv(name, value, 1);
}

// Run as root, or handed any capability, the process would keep it under
// its filter: memory locked past any limit, pages taken offline, its own
// limits raised. It gives up every one as it seals itself, before any
// thread starts (a thread's sets are its own, a new thread's its
// starter's): the bounding set, what an exec could grant (which takes
// CAP_SETPCAP: a process without it has nothing the set bounds, its exec
// refused and no new privileges allowed it), the ambient set, then the
// effective, permitted and inheritable ones; and checks that none is left.
bool dropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, sets) != 0) return false;
    const bool setpcap = (sets[CAP_TO_INDEX(CAP_SETPCAP)].effective & CAP_TO_MASK(CAP_SETPCAP)) != 0;
    for (int cap = 0;; ++cap) {
        const int held = ::prctl(PR_CAPBSET_READ, cap, 0, 0, 0);
        if (held < 0) break;  // past the kernel's last
        if (held == 1 && setpcap && ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
    }
    // A kernel without ambient capabilities (before Linux 4.3) has none to clear.
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL) return false;
    std::memset(sets, 0, sizeof sets);
    if (::syscall(SYS_capset, &header, sets) != 0 || ::syscall(SYS_capget, &header, sets) != 0) return false;
    for (const __user_cap_data_struct& set : sets)
        if (set.effective != 0 || set.permitted != 0 || set.inheritable != 0) return false;
    return true;
}

// Qt spreads a large picture's smooth scaling and its conversions over its
// global pool. Every thread the process will have is started here, before
// the filter, which refuses any new one: one a core (or `forced`, the
// tests' count), at most ReaderSeal::kPoolThreads, kept for the process's
// life (a thread retired would have to be started again); the pool queues
// what its threads cannot take at once. Each names itself as it starts,
// before the filter, which refuses a new name.
bool startPoolThreads(int forced) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int count = qBound(1, forced > 0 ? forced : QThread::idealThreadCount(), ReaderSeal::kPoolThreads);
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(count);
    // Each task holds its thread until every one has started, so that each
    // starts a thread of its own. They live as long as the process: a
    // thread that could not be started leaves its task waiting.
    static QSemaphore started;
    static QSemaphore go;
    for (int i = 0; i < count; ++i)
        pool->start([] {
            started.release();
            go.acquire();
        });
    const bool all = started.tryAcquire(count, 10000);
    go.release(count);
    return all;
}

// The signals queued to it, and the descriptors it may open, once its own
// are open (Qt's event dispatchers, its pool's among them): few of either,
// soft and hard alike (ReaderSeal). The descriptors' bound is a number no
// new one may reach, set just above the highest it holds: those are
// numbered from 0 (keepOnlyOwnDescriptors), each new one the lowest free,
// so none is found past the first 65536.
bool setCountLimits() {
    const rlimit queued{ReaderSeal::kQueuedSignals, ReaderSeal::kQueuedSignals};
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return false;
    const int scanned = int(qMin<rlim_t>(files.rlim_cur, 65536));
    int highest = -1;
    for (int fd = 0; fd < scanned; ++fd)
        if (::fcntl(fd, F_GETFD) != -1) highest = fd;
    const rlim_t most = qMin(rlim_t(highest + 1 + ReaderSeal::kSpareDescriptors), files.rlim_max);
    files = {most, most};
    return ::setrlimit(RLIMIT_SIGPENDING, &queued) == 0 && ::setrlimit(RLIMIT_NOFILE, &files) == 0;
}

namespace {

bool allow(scmp_filter_ctx ctx, int call) {
    return seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 0) == 0;
}

}  // namespace

// What reading and answering need, and no more; anything else fails with
// EPERM, and a call by another ABI's numbers (i386's, or x32's, which the
// kernel takes on this one's entry) kills the process, every thread of it.
// docs/DESIGN.md ("Picked files") lists every call with why.
bool installFilter() {
    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (!ctx) return false;
    bool ok = seccomp_attr_set(ctx, SCMP_FLTATR_CTL_TSYNC, 1) == 0 &&
              seccomp_attr_set(ctx, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) == 0;
    const int calls[] = {
        // The picture and the answer, by descriptor: fstat takes no name.
        SCMP_SYS(read),
        SCMP_SYS(pread64),
        SCMP_SYS(readv),
        SCMP_SYS(lseek),
        SCMP_SYS(fstat),
        SCMP_SYS(write),
        SCMP_SYS(writev),
        SCMP_SYS(close),
        // Memory (mmap, mprotect and madvise below).
        SCMP_SYS(munmap),
        SCMP_SYS(mremap),
        SCMP_SYS(brk),
        // The threads started before the filter (Qt's pool: scaling and
        // conversions) and their waits (futex below); no new one (no
        // clone, no clone3).
        SCMP_SYS(set_robust_list),
        SCMP_SYS(rseq),
        SCMP_SYS(sched_yield),
        SCMP_SYS(gettid),
        SCMP_SYS(getpid),
        SCMP_SYS(set_tid_address),
        SCMP_SYS(sigaltstack),
        SCMP_SYS(rt_sigprocmask),
        SCMP_SYS(rt_sigreturn),
        SCMP_SYS(getrlimit),
        SCMP_SYS(getrusage),
        // A thread's event dispatcher wakes itself through an eventfd (an
        // anonymous counter, no file) and polls it.
        SCMP_SYS(eventfd2),
        SCMP_SYS(poll),
        SCMP_SYS(ppoll),
        // An anonymous pipe: the sanitizers test whether memory is readable
        // by writing it into one.
        SCMP_SYS(pipe2),
        // Waiting (the tests' hold).
        SCMP_SYS(gettimeofday),
        SCMP_SYS(nanosleep),
        SCMP_SYS(pause),
        SCMP_SYS(getrandom),
        SCMP_SYS(exit),
        SCMP_SYS(exit_group),
    };
    for (const int call : calls) ok = ok && allow(ctx, call);
    // Memory, never executable (no new code: the reading maps none so) nor
    // locked in (MAP_LOCKED: pinned past the memory-lock limit for a
    // process that held a capability).
    ok = ok &&
         seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(mmap), 2, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0),
                          SCMP_A3(SCMP_CMP_MASKED_EQ, MAP_LOCKED, 0)) == 0;
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(mprotect), 1,
                                SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)) == 0;
    // The advice the reading gives (glibc's allocator): pages given back,
    // huge pages asked for.
    for (const int advice : {MADV_DONTNEED, MADV_HUGEPAGE})
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(madvise), 1,
                                    SCMP_A2_32(SCMP_CMP_EQ, scmp_datum_t(advice))) == 0;
    // The waits of threads of this process alone (private futexes): wait,
    // wake, wake-op and wait-bitset, on the monotonic or the real-time
    // clock. No priority-inheriting futex, whose owner is named by task id
    // (the kernel would say whether a task has that id, of whatever user),
    // and no futex shared with another process.
    for (const int op : {FUTEX_WAIT_PRIVATE, FUTEX_WAKE_PRIVATE, FUTEX_WAKE_OP_PRIVATE,
                         FUTEX_WAIT_BITSET_PRIVATE, FUTEX_WAIT_BITSET_PRIVATE | FUTEX_CLOCK_REALTIME})
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(futex), 1,
                                    SCMP_A1_32(SCMP_CMP_EQ, scmp_datum_t(op))) == 0;
    // Its own processors only: process 0 (itself) or its own id.
    for (const scmp_datum_t self : {scmp_datum_t(0), scmp_datum_t(::getpid())})
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(sched_getaffinity), 1,
                                    SCMP_A0(SCMP_CMP_EQ, self)) == 0;
    // The fixed clocks only: real time, monotonic, boot time, their coarse
    // and raw forms, its own process's and thread's processor time; never a
    // clock made from another process's id (a negative one) or a device's.
    const clockid_t clocks[] = {CLOCK_REALTIME,          CLOCK_MONOTONIC,     CLOCK_PROCESS_CPUTIME_ID,
                                CLOCK_THREAD_CPUTIME_ID, CLOCK_MONOTONIC_RAW, CLOCK_REALTIME_COARSE,
                                CLOCK_MONOTONIC_COARSE,  CLOCK_BOOTTIME};
    for (const int call : {SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres), SCMP_SYS(clock_nanosleep)})
        for (const clockid_t clock : clocks)
            ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 1,
                                        SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(clock))) == 0;
    // A signal to itself only (abort): its own process id as the target,
    // which no thread of it can change.
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                                SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(::getpid()))) == 0;
    // Its own limits read (process 0, itself), none set.
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(prlimit64), 2, SCMP_A0(SCMP_CMP_EQ, 0),
                                SCMP_A2(SCMP_CMP_EQ, 0)) == 0;
    // A signal's action read for any signal, changed for any but those
    // that end the process at its limits (and those the kernel keeps).
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(rt_sigaction), 1, SCMP_A1(SCMP_CMP_EQ, 0)) == 0;
    for (int sig = 1; sig <= SIGRTMAX; ++sig) {
        if (sig == SIGKILL || sig == SIGSTOP || sig == SIGXCPU || sig == SIGPROF) continue;
        ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(rt_sigaction), 1,
                                    SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(sig))) == 0;
    }
    // Nothing about a file by its name: statx, which Qt asks first, says it
    // does not exist, so Qt falls back on fstat; newfstatat, stat, lstat,
    // access and the rest fail like everything else not listed.
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(statx), 0) == 0;
    ok = ok && seccomp_load(ctx) == 0;
    seccomp_release(ctx);
    return ok;
}

// The personality is each thread's own, and a new thread starts with its
// starter's: code run before the seal could set READ_IMPLIES_EXEC on a
// thread of its own, or on the main thread while the pool's threads start
// (each taking it) and clear it again before the main thread's check. So
// every thread's is read, once the filter stands: from then on none of the
// process's threads can change its own (the filter refuses the call) and
// none can start another (it refuses clone). That is all the check holds: a
// flag read on the process's own threads. Code run before the seal (a
// preloaded library's constructor) could as well keep an executable page
// mapped, or clone a task that shares this memory without being one of the
// process's threads (not listed, not counted, outliving it, under no filter),
// and run code written after the seal; nothing checked from inside sees
// that. Only the app's clean start rules it out: the process gets its own
// environment, no preload (ReaderEnvironment). The filter refuses every
// open, so the process's stat line (its count of threads) and each thread's
// personality are opened before it and read with pread after; they stay
// open, within the bound on descriptors set after them. Without /proc they
// cannot be opened, and the process reads nothing.
namespace {
int gStatus = -1;
std::vector<int> gPersonalities;
}  // namespace

bool holdThreadPersonalities() {
    std::vector<std::string> tasks;
    DIR* listing = ::opendir("/proc/self/task");
    if (!listing) return false;
    while (const dirent* task = ::readdir(listing))
        if (task->d_name[0] != '.') tasks.emplace_back(task->d_name);
    // Closed before the others are opened, so that they leave no gap.
    ::closedir(listing);
    gStatus = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    if (gStatus < 0) return false;
    for (const std::string& task : tasks) {
        const int fd = ::open(("/proc/self/task/" + task + "/personality").c_str(), O_RDONLY | O_CLOEXEC);
        // A thread that has ended since the listing runs nothing more.
        if (fd < 0 && errno == ENOENT) continue;
        if (fd < 0) return false;
        gPersonalities.push_back(fd);
    }
    return !gPersonalities.empty();
}

// The count first: once the filter stands the threads can only end, so
// when the count is what was held and every one held is still there to
// read, no thread was started between the listing and the filter.
bool everyThreadPlain() {
    // The count is the stat line's 20th field, 18th after the name's closing
    // parenthesis (a name may hold spaces and parentheses). The line is short
    // whatever the user (unlike the status text, whose list of groups can
    // run to kilobytes before its count of threads).
    char stat[1024];
    const ssize_t n = ::pread(gStatus, stat, sizeof stat - 1, 0);
    if (n <= 0) return false;
    stat[n] = '\0';
    const char* field = std::strrchr(stat, ')');
    for (int i = 0; field && i < 18; ++i) field = std::strchr(field + 1, ' ');
    if (!field || std::strtol(field + 1, nullptr, 10) != long(gPersonalities.size())) return false;
    for (const int fd : gPersonalities) {
        char text[32];
        const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
        if (got <= 0) return false;
        text[got] = '\0';
        char* end = nullptr;
        const unsigned long flags = std::strtoul(text, &end, 16);
        if (end == text || (flags & READ_IMPLIES_EXEC) != 0) return false;
    }
    return true;
}

}  // namespace ReaderSeal
