// Start-up of the app beside a bare Qt Widgets window, process against
// process, in paired runs (app, then bare window, in turn), offscreen:
//  - exec -> window shown (its first paint);
//  - exec -> first screen, less the app's 2-second launch wait (the bare
//    window's first paint is its first screen);
//  - peak resident size at the first screen.
// Each child reports the moment and its peak size itself (app/StartupProbe.h).
//
//   tavesh_startup_bench [--runs N]     (default 30)
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr double kLaunchWaitMs = 2000.0;

struct Sample {
    double ms = -1;
    double rssMiB = 0;
};

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

Sample run(const char* program, const char* moment, const QString& dataDir) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TAVESH_STARTUP_PROBE"), QString::fromLatin1(moment));
    p.setProcessEnvironment(env);
    const long long start = monotonicNs();
    p.start(QString::fromLocal8Bit(program), {QStringLiteral("--data-dir"), dataDir});
    Sample s;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return s;
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 2) return s;
    s.ms = double(parts[0].toLongLong() - start) / 1e6;
    s.rssMiB = parts[1].toDouble() / 1024.0;
    return s;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void row(const char* measure, double ours, double bare, const char* unit, double goal) {
    std::printf("%-40s app %8.2f %s | bare window %8.2f %s | ratio %5.2f (goal <= %.1f)\n", measure, ours,
                unit, bare, unit, bare > 0 ? ours / bare : 0, goal);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 30;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    QTemporaryDir dir;
    std::vector<double> appShown, bareShown, appFirst, bareFirst, appRss, bareRss;
    // One unmeasured pair warms the file cache.
    run(TAVESH_APP, "window", dir.path());
    run(BARE_WINDOW, "window", dir.path());
    for (int i = 0; i < runs; ++i) {
        const Sample a = run(TAVESH_APP, "window", dir.path());
        const Sample b = run(BARE_WINDOW, "window", dir.path());
        const Sample c = run(TAVESH_APP, "first", dir.path());
        const Sample d = run(BARE_WINDOW, "first", dir.path());
        if (a.ms < 0 || b.ms < 0 || c.ms < 0 || d.ms < 0) {
            std::fprintf(stderr, "a start-up run failed\n");
            return 1;
        }
        appShown.push_back(a.ms);
        bareShown.push_back(b.ms);
        appFirst.push_back(c.ms - kLaunchWaitMs);
        bareFirst.push_back(d.ms);
        appRss.push_back(c.rssMiB);
        bareRss.push_back(d.rssMiB);
    }
    std::printf("medians of %d paired runs (offscreen)\n", runs);
    row("exec -> window shown", median(appShown), median(bareShown), "ms ", 1.5);
    row("exec -> first screen, less the 2 s wait", median(appFirst), median(bareFirst), "ms ", 1.5);
    row("peak RSS at the first screen", median(appRss), median(bareRss), "MiB", 1.4);
    return 0;
}
