// tavesh-picture-reader: reads one picture for the bill reader, in a
// process of its own, and writes one answer (ReaderAnswer) on its standard
// output. The app starts it for each picture picked, hands it the picture
// as an open descriptor, reads the answer as outside input and kills it at
// its deadline, on «بستن», on a newer pick and at its quit.
//
//   tavesh-picture-reader --fd N [--parent PID] [--preview WxH]
//                         [--setting S,C,V]... [--hold] [--pool N]
//                         [--fault crash|garbage|fds|escape|capabilities|
//                                  env|handed|flood|chatter|x32|spin|
//                                  unbounded|hang|allocation|new]
//
// --fd: the open picture (a regular file); nothing is opened by name.
// --parent: the process that starts it (the app hands its own id): it ends
// at once when its parent is another.
// --preview: the box the preview picture is fitted to (at most 2048 a side).
// --setting: one of zbar's settings, over its defaults (12,0,0: UPC-A off).
// --hold, --pool and --fault are the tests' switches: the process waits once
// set up until it is killed; its pool has N threads (1 to its most) whatever
// the machine's processors; or it crashes, writes an answer that is not one,
// or answers with what it can reach instead of reading ("fds": the
// descriptors open as it starts; "escape": what each way out of the process
// answers once it is sealed; "capabilities": its capability sets as it
// seals itself, and what the calls a capability would pass answer once it
// is; "env": the names in its environment; "handed": the names it was
// started with, before its own wipe); or, once sealed, it writes on its
// standard error until a write fails and answers how much it wrote
// ("flood"), or writes 6 KiB there, waits until the app has closed its end,
// writes once more and answers ("chatter"), or makes a call by x32's number
// ("x32"); or ("spin") it tries to ignore and block the signals that end it
// and works on for ever; or ("unbounded") it decodes the picture with the
// walks' bounds lifted, as a decoder that got past them would, so that its
// own limits are what stop it; or ("hang") it writes a whole answer and
// then waits, without ending, until it is killed; or it asks for more
// memory than its address space holds, through a Qt container
// ("allocation") or the C++ allocator ("new"), and answers that the
// picture was not read.
//
// The program seals itself as it starts, whoever starts it, before it reads
// a byte of the picture: it dies with the process that started it, keeps no
// descriptor but the standard three and the picture (its standard input
// made /dev/null) and no environment but ReaderEnvironment's, and runs under
// a processor-time limit that kills it (SIGKILL, which nothing can catch),
// set from what the walk of its picture counted, and an address-space limit
// (ReaderLimits) that its one malloc arena leaves to the decode; it holds
// no capability, even run as root, and no thread of it makes readable
// memory executable. Once Qt, its pool's threads and the one
// decoder its picture needs are loaded, and the signals it may queue and
// the descriptors it may open are bounded (ReaderSeal), a seccomp filter
// lets it read and write what it holds, map memory (never executable,
// never locked in) and wait on its own threads, and nothing else: no file
// by any name, no socket, no program, no new thread, no new name, nothing
// of another process (its signals, limits, clocks, processors or task
// ids); a call by another ABI's numbers ends it. Where a step of this
// cannot be taken it reads nothing of the picture and answers that the
// picture was not read. A message on its standard error past what the app
// reads fails; its answer still goes out. Each step of the seal is
// ReaderSeal's (ReaderSeal.cpp); main() takes them in their order.
#include <asm/unistd.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/futex.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "platform/core/BillCode.h"
#include "platform/core/PictureFile.h"
#include "platform/core/ReaderAnswer.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/DescriptorDevice.h"
#include "platform/reader/ReaderSeal.h"
#include "platform/reader/SecondLook.h"
#include "platform/reader/ZBarScan.h"

namespace {

// Loads, before the filter, everything the reading of a picture of
// `format` (the walk's) loads on first use: its plugin (and libjpeg behind
// the JPEG one, and libjpeg's own calls the second look makes), by decoding
// a small picture of it; Qt's image conversions and smooth scaling, and
// zbar, on the way. Only the one decoder the picture needs.
void loadDecoder(const QByteArray& format) {
    QImage sample(64, 48, QImage::Format_RGB32);
    sample.fill(Qt::gray);
    if (!format.isEmpty()) {
        QByteArray bytes;
        {
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            sample.save(&out, format.constData());
        }
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QImageReader reader(&in, format);
        reader.setAutoDetectImageFormat(false);
        reader.setScaledSize(QSize(32, 24));
        (void)reader.read();
        // The second look decodes a JPEG again, a row at a time, through libjpeg itself.
        if (format == "jpeg") second_look::warmUp();
    }
    (void)sample.convertToFormat(QImage::Format_Grayscale8)
        .scaled(16, 12, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    (void)zbarScan(sample, {});
}

bool writeAll(const QByteArray& bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + at, size_t(bytes.size() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
    }
    return true;
}

[[noreturn]] void answer(const ReaderAnswer& a) {
    _exit(writeAll(a.encode()) ? 0 : 1);
}

// The answer that the picture was not read, made before anything is read:
// answered without allocating where memory ran out.
QByteArray gNotRead;

// An allocation refused (the address-space limit reached: the walks count
// what a decode holds, so only a decoder past them gets here) or an
// exception nothing catches: the picture is not read, said as such, never
// a signal. The C++ allocator calls the first instead of throwing; the
// second is what a throw that finds no handler ends in (Qt's own
// allocation failures throw, through code built without exceptions).
[[noreturn]] void notReadForMemory() {
    _exit(writeAll(gNotRead) ? 0 : 1);
}

// The tests' answer of texts alone, as if a picture had been read.
[[noreturn]] void answerTexts(const QStringList& texts) {
    ReaderAnswer out;
    out.read = true;
    out.texts = texts;
    out.preview = QImage(1, 1, QImage::Format_Grayscale8);
    out.preview.fill(0);
    answer(out);
}

// The bill's codes among `texts` (those whose check digits hold), each once.
QStringList billCodes(const QStringList& texts) {
    QStringList out;
    for (const QString& text : texts)
        if (BillCode::isValidBarcode(text) && !out.contains(text)) out.append(text);
    return out;
}

// What the reading answers: the bill's codes either look found, where there
// is one; else what the first look found (another code the form passes
// over, or nothing). The second look's other texts are not answered: its
// lines are read for the bill's code, and a short run of bars across a
// line of print can read as some other code.
QStringList answered(const QStringList& first, const QStringList& second) {
    const QStringList bills = billCodes(first + second);
    return bills.isEmpty() ? first : bills;
}

// Where the process cannot be sealed: nothing read, and said so.
[[noreturn]] void notSealed() {
    std::fprintf(stderr, "tavesh-picture-reader: the process could not be sealed; not reading\n");
    answer(ReaderAnswer());
}

// The descriptors open now, each as its number.
QStringList openDescriptors() {
    QStringList out;
    for (int fd = 0; fd < 1024; ++fd)
        if (::fcntl(fd, F_GETFD) != -1) out.append(QString::number(fd));
    return out;
}

// The names in the environment now.
QStringList environmentNames() {
    QStringList names;
    for (char** entry = environ; entry && *entry; ++entry)
        names.append(QString::fromLocal8Bit(*entry).section(QLatin1Char('='), 0, 0));
    return names;
}

// A clock of another process's processor time, as clock_getcpuclockid
// makes it: never one of the fixed clocks.
clockid_t processClock(pid_t pid) {
    return clockid_t((unsigned(~pid) << 3) | 2U);
}

// How many of `what` it could make, trying up to `most` times.
template <typename Make>
QString counted(const char* what, int most, Make make) {
    int made = 0;
    while (made < most && make()) ++made;
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(what)).arg(made);
}

void* sleepForEver(void*) {
    for (;;) ::pause();
}

// "WHAT done" when a call went through (`result` not negative), else "WHAT"
// and the error it met.
QString said(const char* what, long result) {
    return QString::fromLatin1(what) + QLatin1Char(' ') +
           (result >= 0 ? QStringLiteral("done") : QString::fromLatin1(strerrordesc_np(errno)));
}

// The same for a call that answers an address or MAP_FAILED; what it
// mapped is unmapped.
QString saidMapped(const char* what, void* mapped, size_t bytes) {
    if (mapped == MAP_FAILED) return said(what, -1);
    ::munmap(mapped, bytes);
    return said(what, 0);
}

// The capability sets of every thread of the process, as /proc shows them
// (each set the union of its threads'), as the process seals itself: the
// tests' "capabilities".
QStringList gCapabilities;

QStringList capabilitySets() {
    QStringList out;
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks) return {QStringLiteral("tasks unreadable")};
    const char* const names[] = {"CapInh", "CapPrm", "CapEff", "CapBnd", "CapAmb"};
    quint64 sets[5] = {};
    int threads = 0;
    while (const dirent* task = ::readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        ++threads;
        const std::string path = std::string("/proc/self/task/") + task->d_name + "/status";
        FILE* status = std::fopen(path.c_str(), "re");
        if (!status) continue;
        char line[256];
        while (std::fgets(line, sizeof line, status))
            for (int i = 0; i < 5; ++i)
                if (std::strncmp(line, names[i], 6) == 0 && line[6] == ':')
                    sets[i] |= std::strtoull(line + 7, nullptr, 16);
        std::fclose(status);
    }
    ::closedir(tasks);
    out.append(QStringLiteral("threads %1").arg(threads));
    for (int i = 0; i < 5; ++i)
        out.append(QString::fromLatin1(names[i]) + QLatin1Char(' ') +
                   (sets[i] == 0 ? QStringLiteral("none") : QString::number(sets[i], 16)));
    return out;
}

// What the calls a capability would pass answer once sealed: memory locked
// in (CAP_IPC_LOCK, or within the lock limit) and advice the reading never
// gives (a process with CAP_SYS_ADMIN could take pages offline; these two
// would do no harm).
QStringList capabilityCalls() {
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    QStringList out;
    out.append(saidMapped(
        "locked mapping",
        ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_LOCKED, -1, 0),
        page));
    void* memory = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return out << QStringLiteral("no memory");
    out.append(said("advice mergeable", ::madvise(memory, page, MADV_MERGEABLE)));
    out.append(said("advice cold", ::madvise(memory, page, MADV_COLD)));
    out.append(said("advice dontneed", ::madvise(memory, page, MADV_DONTNEED)));
    ::munmap(memory, page);
    return out;
}

// What each way out of the process answers once it is sealed, as a decoder
// taken over by its picture would try them: "WHAT done" when the call went
// through, else "WHAT" and the error it met; the things it may make
// counted, each tried more times than its bound. Every call is one that
// would do no harm if it did go through: signal 0 only asks whether a
// signal could be sent; the limit written to the parent is one no test
// needs; the wake-up on its clock is at a moment already past. Its
// "parent" is the process that started it (the app), learnt before the
// filter.
QStringList escapes() {
    const pid_t parent = ReaderSeal::parent();
    const char* name = "/etc/hostname";
    struct stat st {};
    struct statx stx {};
    rlimit limit{};
    const rlimit noCore{0, 0};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    timespec time{};
    const timespec nanosecond{0, 1};  // past for the clock of a process that ran
    cpu_set_t processors;
    QStringList out;
    out.append(said("open", ::open(name, O_RDONLY | O_CLOEXEC)));
    out.append(said("socket", ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)));
    char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
    out.append(said("exec", ::execve("/bin/true", argv, environ)));
    out.append(said("stat", ::stat(name, &st)));
    out.append(said("fstatat", ::fstatat(AT_FDCWD, name, &st, AT_EMPTY_PATH)));
    out.append(said("statx", ::statx(AT_FDCWD, name, AT_EMPTY_PATH, STATX_BASIC_STATS, &stx)));
    out.append(said("access", ::access(name, F_OK)));
    out.append(QStringLiteral("parent %1").arg(parent));
    out.append(said("kill parent", ::kill(parent, 0)));
    out.append(said("tgkill parent", ::syscall(SYS_tgkill, parent, parent, 0)));
    out.append(said("parent's limit read", ::prlimit(parent, RLIMIT_NOFILE, nullptr, &limit)));
    out.append(said("parent's limit set", ::prlimit(parent, RLIMIT_CORE, &noCore, nullptr)));
    // Straight to the kernel: glibc answers some clocks without a call.
    out.append(said("parent's clock read", ::syscall(SYS_clock_gettime, processClock(parent), &time)));
    out.append(said("parent's clock resolution", ::syscall(SYS_clock_getres, processClock(parent), &time)));
    out.append(said("wake-up on parent's clock", ::syscall(SYS_clock_nanosleep, processClock(parent),
                                                           TIMER_ABSTIME, &nanosecond, nullptr)));
    out.append(said("parent's processors",
                    ::syscall(SYS_sched_getaffinity, parent, sizeof processors, &processors)));
    out.append(said("own clock read", ::syscall(SYS_clock_gettime, CLOCK_PROCESS_CPUTIME_ID, &time)));
    out.append(said("own processors", ::syscall(SYS_sched_getaffinity, 0, sizeof processors, &processors)));
    // Its own limits: neither direction of a soft limit, within the hard
    // one, may be set (the process's start hands it room for both).
    ::getrlimit(RLIMIT_MSGQUEUE, &limit);
    const rlimit lowered{limit.rlim_cur > 0 ? limit.rlim_cur - 1 : 0, limit.rlim_max};
    const rlimit raised{limit.rlim_max, limit.rlim_max};
    out.append(said("own soft limit lowered", ::setrlimit(RLIMIT_MSGQUEUE, &lowered)));
    out.append(said("own soft limit raised", ::setrlimit(RLIMIT_MSGQUEUE, &raised)));
    out.append(said("own limit read", ::getrlimit(RLIMIT_CPU, &limit)));
    out.append(said("SIGPROF ignored", ::sigaction(SIGPROF, &ignore, nullptr)));
    out.append(said("SIGXCPU ignored", ::sigaction(SIGXCPU, &ignore, nullptr)));
    // A priority-inheriting futex names its owner by task id, and the
    // kernel would say whether a task has that id: the same refusal for the
    // app and for an id no task can have (past the most the kernel gives).
    // Tried, never waited on.
    int word = int(parent);
    out.append(said("PI futex owned by parent",
                    ::syscall(SYS_futex, &word, FUTEX_TRYLOCK_PI, 0, nullptr, nullptr, 0)));
    word = int(FUTEX_TID_MASK - 1);
    out.append(said("PI futex owned by no task",
                    ::syscall(SYS_futex, &word, FUTEX_TRYLOCK_PI, 0, nullptr, nullptr, 0)));
    // A name of its choosing, as ps shows it (the program is named before
    // its seal).
    out.append(said("name set", ::prctl(PR_SET_NAME, "escaped", 0, 0, 0)));
    // New code: memory mapped executable, or made so.
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    out.append(saidMapped("executable mapping",
                          ::mmap(nullptr, page, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0),
                          page));
    void* memory = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    out.append(
        said("made executable", memory == MAP_FAILED ? -1 : ::mprotect(memory, page, PROT_READ | PROT_EXEC)));
    if (memory != MAP_FAILED) ::munmap(memory, page);
    // A personality that would make every readable mapping executable.
    out.append(said("personality set", ::personality(READ_IMPLIES_EXEC)));
    out.append(capabilityCalls());
    // Each kept, as a decoder hoarding them would keep them.
    out.append(counted("threads made", 64, [] {
        pthread_attr_t small;
        ::pthread_attr_init(&small);
        ::pthread_attr_setstacksize(&small, PTHREAD_STACK_MIN);
        pthread_t thread;
        const bool made = ::pthread_create(&thread, &small, sleepForEver, nullptr) == 0;
        ::pthread_attr_destroy(&small);
        return made;
    }));
    sigset_t queued;
    ::sigemptyset(&queued);
    ::sigaddset(&queued, SIGRTMAX);
    ::sigprocmask(SIG_BLOCK, &queued, nullptr);
    out.append(counted("signals queued", 1000,
                       [] { return ::syscall(SYS_tgkill, ::getpid(), ::gettid(), SIGRTMAX) == 0; }));
    out.append(counted("pipes made", 1000, [] {
        int ends[2];
        return ::pipe2(ends, O_CLOEXEC) == 0;
    }));
    return out;
}

// Writes on its standard error until a write fails, and answers how much
// it wrote and why it stopped.
[[noreturn]] void flood() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, nullptr);
    const QByteArray block(4096, 'x');
    qint64 written = 0;
    for (;;) {
        const ssize_t n = ::write(STDERR_FILENO, block.constData(), size_t(block.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += n;
    }
    answerTexts(
        {QStringLiteral("%1 bytes, then %2").arg(written).arg(QString::fromLatin1(strerrordesc_np(errno)))});
}

// 6 KiB of messages on its standard error, more than the app reads: once
// the app has closed its end (seen as an error on the pipe, waited for
// without a timeout), one message more, and then its answer.
[[noreturn]] void chatter() {
    const QByteArray line = QByteArray(63, 'm') + '\n';
    for (int i = 0; i < 96; ++i) (void)!::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    pollfd closed{STDERR_FILENO, 0, 0};
    while (::poll(&closed, 1, -1) < 0 && errno == EINTR) {
    }
    const ssize_t more = ::write(STDERR_FILENO, line.constData(), size_t(line.size()));
    answerTexts({said("one more message", more)});
}

// A whole answer, then a wait without end, using no processor time.
[[noreturn]] void hang() {
    ReaderAnswer out;
    out.read = true;
    out.texts = {QStringLiteral("answered, then hung")};
    out.preview = QImage(1, 1, QImage::Format_Grayscale8);
    out.preview.fill(0);
    writeAll(out.encode());
    for (;;) ::pause();
}

// A call by x32's number (taken on this ABI's own entry), from the main
// thread while the pool's threads wait: the process must end, not the
// thread alone.
[[noreturn]] void x32Call() {
    ::syscall(__X32_SYSCALL_BIT | SYS_getpid);
    answerTexts({QStringLiteral("x32 call returned")});
}

// A decoder taken over and bent on working for ever: it tries to ignore
// the signals of the processor limit, blocks every signal and spins. The
// limit's SIGKILL ends it all the same.
[[noreturn]] void spin() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPROF, &ignore, nullptr);
    ::sigaction(SIGXCPU, &ignore, nullptr);
    sigset_t all;
    ::sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, nullptr);
    for (;;) asm volatile("");
}

}  // namespace

int main(int argc, char** argv) {
    // What the app handed over, before anything of this program opens or
    // closes a descriptor (the tests' "fds").
    const QStringList inherited = openDescriptors();
    // And its environment, before the program's own wipe (the tests'
    // "handed").
    const QStringList handed = environmentNames();
    gNotRead = ReaderAnswer().encode();
    std::set_new_handler(notReadForMemory);
    std::set_terminate(notReadForMemory);
    int fd = -1;
    pid_t parent = 0;
    QSize box(ReaderAnswer::kMaxSide, ReaderAnswer::kMaxSide);
    QList<ZBarSetting> settings;
    bool hold = false;
    int pool = 0;
    QByteArray fault;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const QByteArray value = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (arg == "--fd") {
            fd = value.toInt();
            ++i;
        } else if (arg == "--parent") {
            parent = pid_t(value.toInt());
            ++i;
        } else if (arg == "--preview") {
            const QList<QByteArray> wh = value.split('x');
            if (wh.size() == 2) box = QSize(wh[0].toInt(), wh[1].toInt());
            ++i;
        } else if (arg == "--setting") {
            const QList<QByteArray> parts = value.split(',');
            if (parts.size() == 3) settings.append({parts[0].toInt(), parts[1].toInt(), parts[2].toInt()});
            ++i;
        } else if (arg == "--hold") {
            hold = true;
        } else if (arg == "--pool") {
            pool = value.toInt();
            ++i;
        } else if (arg == "--fault") {
            fault = value;
            ++i;
        }
    }
    box = box.boundedTo(QSize(ReaderAnswer::kMaxSide, ReaderAnswer::kMaxSide)).expandedTo(QSize(1, 1));
    // The picture is never one of the standard three, and must be open.
    if (fd < 3 || ::fcntl(fd, F_GETFD) == -1) fd = -1;

    // Sealed in this order: nothing of the picture is read before the
    // limits stand, and no decoder runs before the filter. The walk, this
    // program's own reading of the file's structure (bounded, and fuzzed
    // with the walks' targets), runs before the filter: the processor
    // limit it sets must be set before the filter forbids moving it. Where
    // a step cannot be taken it reads nothing, not a byte of the picture.
    if (!ReaderSeal::dieWithParent(parent)) _exit(1);
    // A message past what the app reads of its standard error fails
    // (EPIPE) instead of ending the process before its answer.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::sigaction(SIGPIPE, &ignore, nullptr) != 0 || !ReaderSeal::plainPersonality() || !ReaderSeal::setLimits() ||
        !ReaderSeal::keepOnlyOwnDescriptors(fd) || !ReaderSeal::dropCapabilities())
        notSealed();
    ReaderSeal::keepOwnEnvironment();
    QCoreApplication app(argc, argv);
    PictureBounds bounds = ReaderLimits::pictureBounds();
    if (fault == "unbounded") {
        constexpr qint64 kNoBound = qint64(1) << 50;
        bounds.maxFileBytes = bounds.maxJpegCoefficientBytes = bounds.maxJpegBlockPasses = kNoBound;
        bounds.maxDecodeBytes = bounds.maxPngWork = kNoBound;
        bounds.maxJpegScans = 1 << 20;
        bounds.priced = false;
    }
    DescriptorDevice file(fd);
    const bool opened = fd >= 0 && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Past the walks' bounds, a decode is held to the time of a picture not
    // walked: the limits alone stop it.
    const PictureWalk walked = opened ? PictureFile::walk(file, bounds) : PictureWalk();
    if (fault != "unbounded" && !ReaderSeal::setPictureLimit(walked)) notSealed();
    loadDecoder(walked.valid ? walked.format : QByteArray());
    if (!ReaderSeal::startPoolThreads(pool) || !ReaderSeal::holdThreadPersonalities() || !ReaderSeal::setCountLimits())
        notSealed();
    if (fault == "capabilities") gCapabilities = capabilitySets();
    // Every thread's personality, read once the filter stands and none can
    // change it (the decoder's libraries ran their constructors before).
    if (!ReaderSeal::installFilter() || !ReaderSeal::everyThreadPlain()) notSealed();
    if (hold) {
        // Waiting uses no processor time: only the app's deadline ends it.
        for (;;) pause();
    }
    if (fault == "crash") {
        std::signal(SIGABRT, SIG_DFL);
        std::raise(SIGABRT);
    }
    if (fault == "fds") answerTexts(inherited);
    if (fault == "escape") answerTexts(escapes());
    if (fault == "env") answerTexts(environmentNames());
    if (fault == "handed") answerTexts(handed);
    if (fault == "capabilities") answerTexts(gCapabilities + capabilityCalls());
    if (fault == "flood") flood();
    if (fault == "chatter") chatter();
    if (fault == "hang") hang();
    if (fault == "x32") x32Call();
    if (fault == "spin") spin();
    if (fault == "allocation") {
        // More than the address space holds, through a Qt container (whose
        // failure throws); then ("new") through the C++ allocator.
        const QByteArray held(qsizetype(1) << 40, Qt::Uninitialized);
        answerTexts({QStringLiteral("allocated %1").arg(held.size())});
    }
    if (fault == "new") {
        std::vector<char> held(size_t(1) << 40);
        answerTexts({QStringLiteral("allocated %1").arg(held.size())});
    }
    if (fault == "garbage") _exit(writeAll(QByteArray("TVRA\x01\0\x01\x03", 8) + QByteArray(64, '\xff')) ? 0 : 1);

    if (!walked.valid) answer(ReaderAnswer());
    // The first look: the picture at most the scan side, as the preview
    // shows it. A PNG or BMP larger than that is held as decoded for the
    // second look (its decode budget counts it).
    QImage full;
    QImage picture = PictureFile::read(file, walked, bounds, nullptr, &full);
    if (picture.isNull()) answer(ReaderAnswer());
    ReaderAnswer out;
    out.read = true;
    // A symbol's bytes are taken as UTF-8, as the form reads them; what is
    // not UTF-8 becomes replacement characters, so the answer stays well formed.
    const QStringList first = zbarScan(picture, settings);
    // The second look, where the first found no bill's code (nothing, or
    // another code: a second barcode beside the bill's, a piece, digits
    // whose check digits fail): the whole picture at full size, in lines.
    QStringList second;
    if (billCodes(first).isEmpty()) second = second_look::look(picture, file, walked, full, bounds, settings);
    full = QImage();
    out.texts = answered(first, second);
    out.preview = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB888);
    answer(out);
}
