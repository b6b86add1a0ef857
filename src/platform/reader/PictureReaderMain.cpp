// tavesh-picture-reader: reads one picture for the bill reader, in a
// process of its own, and writes one answer (ReaderAnswer) on its standard
// output. The app starts it for each picture picked, hands it the picture
// as an open descriptor, reads the answer as outside input and kills it at
// its deadline, on «بستن», on a newer pick and at its quit.
//
//   tavesh-picture-reader --fd N [--preview WxH] [--setting S,C,V]...
//                         [--hold] [--fault crash|garbage]
//
// --fd: the open picture (a regular file); nothing is opened by name.
// --preview: the box the preview picture is fitted to (at most 2048 a side).
// --setting: one of zbar's settings, over its defaults (12,0,0: UPC-A off).
// --hold and --fault are the tests' switches: the process waits once set up
// until it is killed; or it crashes, writes an answer that is not one, or
// answers with what it can reach instead of reading ("fds": the descriptors
// open as it starts; "escape": what opening a file, a socket and a new
// program answer once it is filtered).
//
// It runs under a processor-time and an address-space limit (ReaderLimits)
// and, once its libraries and Qt's image plugins are loaded, under a
// seccomp filter that lets it read and write what it was handed, map memory
// and start threads, and nothing else: no open, no socket, no exec. Where the
// filter cannot be installed it reads nothing and answers that the picture
// was not read.
#include <fcntl.h>
#include <seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/core/PictureFile.h"
#include "platform/core/ReaderAnswer.h"
#include "platform/core/ReaderLimits.h"
#include "platform/reader/ZBarScan.h"

namespace {

void setLimits() {
    // No core file: a process ended by its limits would otherwise spend
    // seconds writing its memory out.
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    // The processor time, to the millisecond: SIGPROF ends the process (its
    // default action, and the filter refuses setitimer). RLIMIT_CPU, in
    // whole seconds, stands behind it.
    const int ms = ReaderLimits::cpuMs();
    itimerval timer{};
    timer.it_value.tv_sec = ms / 1000;
    timer.it_value.tv_usec = (ms % 1000) * 1000;
    setitimer(ITIMER_PROF, &timer, nullptr);
    const rlimit cpu{rlim_t(ms / 1000 + 2), rlim_t(ms / 1000 + 3)};
    setrlimit(RLIMIT_CPU, &cpu);
    if (const qint64 bytes = ReaderLimits::addressSpaceBytes(); bytes > 0) {
        const rlimit space{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(RLIMIT_AS, &space);
    }
}

// Loads, before the filter, everything the reading loads on first use: the
// JPEG plugin (and libjpeg behind it), by decoding a small picture of each
// format; Qt's image conversions and smooth scaling on the way.
void loadDecoders() {
    QImageReader::supportedImageFormats();
    QImage sample(64, 48, QImage::Format_RGB32);
    sample.fill(Qt::gray);
    for (const char* format : {"jpeg", "png", "bmp"}) {
        QByteArray bytes;
        {
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            sample.save(&out, format);
        }
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        QImageReader reader(&in, format);
        reader.setAutoDetectImageFormat(false);
        reader.setScaledSize(QSize(32, 24));
        const QImage read = reader.read();
        (void)read.convertToFormat(QImage::Format_Grayscale8)
            .scaled(16, 12, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    (void)zbarScan(sample, {});
}

bool allow(scmp_filter_ctx ctx, int call) {
    return seccomp_rule_add(ctx, SCMP_ACT_ALLOW, call, 0) == 0;
}

// What reading and answering need, and no more. Anything else fails with
// EPERM: opening a file by any name, a socket, a new program.
bool installFilter() {
    scmp_filter_ctx ctx = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (!ctx) return false;
    bool ok = seccomp_attr_set(ctx, SCMP_FLTATR_CTL_TSYNC, 1) == 0;
    const int calls[] = {
        // The picture and the answer.
        SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(readv), SCMP_SYS(lseek), SCMP_SYS(fstat), SCMP_SYS(write),
        SCMP_SYS(writev), SCMP_SYS(close),
        // Memory.
        SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(mprotect), SCMP_SYS(brk), SCMP_SYS(madvise),
        // Threads (Qt's scaling and conversions spread over a pool) and
        // their waits.
        SCMP_SYS(futex), SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(sched_yield),
        SCMP_SYS(sched_getaffinity), SCMP_SYS(gettid), SCMP_SYS(getpid), SCMP_SYS(set_tid_address),
        SCMP_SYS(sigaltstack), SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn),
        SCMP_SYS(tgkill), SCMP_SYS(getrlimit), SCMP_SYS(prlimit64), SCMP_SYS(getrusage),
        // A new thread's event dispatcher wakes itself through an eventfd
        // (an anonymous counter, no file) and polls it.
        SCMP_SYS(eventfd2), SCMP_SYS(poll), SCMP_SYS(ppoll),
        // An anonymous pipe: the sanitizers test whether memory is readable
        // by writing it into one.
        SCMP_SYS(pipe2),
        // Clocks and waiting (the tests' hold).
        SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres), SCMP_SYS(gettimeofday), SCMP_SYS(clock_nanosleep),
        SCMP_SYS(nanosleep), SCMP_SYS(pause), SCMP_SYS(getrandom),
        SCMP_SYS(exit), SCMP_SYS(exit_group),
    };
    for (const int call : calls) ok = ok && allow(ctx, call);
    // The file's size and kind by descriptor only (glibc asks for it as
    // fstatat, Qt as statx, each with an empty name).
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(newfstatat), 1,
                                SCMP_A3(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)) == 0;
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(statx), 1,
                                SCMP_A2(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)) == 0;
    // A thread's name.
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(prctl), 1, SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)) == 0;
    // Threads, never a new process: clone only with CLONE_THREAD; clone3,
    // whose flags a filter cannot see, answers that it does not exist, and
    // glibc falls back to clone.
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                                SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) == 0;
    ok = ok && seccomp_rule_add(ctx, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
    ok = ok && seccomp_load(ctx) == 0;
    seccomp_release(ctx);
    return ok;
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

// The tests' answer of texts alone, as if a picture had been read.
[[noreturn]] void answerTexts(const QStringList& texts) {
    ReaderAnswer out;
    out.read = true;
    out.texts = texts;
    out.preview = QImage(1, 1, QImage::Format_Grayscale8);
    out.preview.fill(0);
    answer(out);
}

// The descriptors open now, each as its number.
QStringList openDescriptors() {
    QStringList out;
    for (int fd = 0; fd < 1024; ++fd)
        if (::fcntl(fd, F_GETFD) != -1) out.append(QString::number(fd));
    return out;
}

// What the filter answers to a way out: "open", "socket", "exec", each with
// the error it met (or "done" when it was not refused).
QStringList escapes() {
    const auto said = [](const char* what, long result) {
        return QString::fromLatin1(what) + QLatin1Char(' ') +
               (result >= 0 ? QStringLiteral("done") : QString::fromLatin1(strerrordesc_np(errno)));
    };
    QStringList out;
    out.append(said("open", ::open("/etc/hostname", O_RDONLY | O_CLOEXEC)));
    out.append(said("socket", ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)));
    char* const argv[] = {const_cast<char*>("/bin/true"), nullptr};
    out.append(said("exec", ::execve("/bin/true", argv, environ)));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    setLimits();
    // Before anything of this program opens a descriptor.
    const QStringList inherited = openDescriptors();
    int fd = -1;
    QSize box(ReaderAnswer::kMaxSide, ReaderAnswer::kMaxSide);
    QList<ZBarSetting> settings;
    bool hold = false;
    QByteArray fault;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const QByteArray value = i + 1 < argc ? QByteArray(argv[i + 1]) : QByteArray();
        if (arg == "--fd") {
            fd = value.toInt();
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
        } else if (arg == "--fault") {
            fault = value;
            ++i;
        }
    }
    box = box.boundedTo(QSize(ReaderAnswer::kMaxSide, ReaderAnswer::kMaxSide)).expandedTo(QSize(1, 1));

    QCoreApplication app(argc, argv);
    loadDecoders();
    if (!installFilter()) {
        std::fprintf(stderr, "tavesh-picture-reader: the system call filter could not be installed; not reading\n");
        answer(ReaderAnswer());
    }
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
    if (fault == "garbage") _exit(writeAll(QByteArray("TVRA\x01\0\x01\x03", 8) + QByteArray(64, '\xff')) ? 0 : 1);

    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) answer(ReaderAnswer());
    const QImage picture = PictureFile::read(file, ReaderLimits::pictureBounds());
    if (picture.isNull()) answer(ReaderAnswer());
    ReaderAnswer out;
    out.read = true;
    // A symbol's bytes are taken as UTF-8, as the form reads them; what is
    // not UTF-8 becomes replacement characters, so the answer stays well formed.
    out.texts = zbarScan(picture, settings);
    out.preview = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB888);
    answer(out);
}
