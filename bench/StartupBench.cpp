// Start-up of the app beside a bare Qt Widgets window, process against
// process, in paired runs (app, then bare window, in turn), offscreen:
//  - exec -> window shown (its first paint);
//  - exec -> the first screen drawn (its own view painted after its
//    transition), less the app's 2-second launch wait (the bare window's
//    first paint is its first screen);
//  - peak resident size at the first screen.
// Each child reports the moment and its peak size itself (app/StartupProbe.h).
// Several builds of the app can be compared in one run (--app, repeated):
// their runs interleave, each paired with its own bare-window runs.
//
//   tavesh_startup_bench [--runs N] [--app LABEL=PATH]... [--env LABEL:VAR=VALUE]...
//   (default 30 runs, this build's app; --env sets a variable for one app's runs)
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

Sample run(const QString& program, const char* moment, const QString& dataDir,
           const QStringList& extraEnv = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& e : extraEnv) env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TAVESH_STARTUP_PROBE"), QString::fromLatin1(moment));
    p.setProcessEnvironment(env);
    const long long start = monotonicNs();
    p.start(program, {QStringLiteral("--data-dir"), dataDir});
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
    std::printf("%-42s app %8.2f %s | bare window %8.2f %s | ratio %5.2f (goal <= %.1f)\n", measure, ours,
                unit, bare, unit, bare > 0 ? ours / bare : 0, goal);
}

struct App {
    QString label;
    QString path;
    QStringList env;  // VAR=VALUE for this app's runs only (e.g. LD_PRELOAD, to price a library)
    std::vector<double> appShown, bareShown, appFirst, bareFirst, appRss, bareRss;
};

}  // namespace

int main(int argc, char** argv) {
    int runs = 30;
    std::vector<App> apps;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--app") == 0) {
            const QString arg = QString::fromLocal8Bit(argv[i + 1]);
            App app;
            app.label = arg.section(QLatin1Char('='), 0, 0);
            app.path = arg.section(QLatin1Char('='), 1);
            apps.push_back(app);
        }
        if (std::strcmp(argv[i], "--env") == 0) {
            const QString arg = QString::fromLocal8Bit(argv[i + 1]);
            for (App& app : apps)
                if (app.label == arg.section(QLatin1Char(':'), 0, 0)) app.env.append(arg.section(QLatin1Char(':'), 1));
        }
    }
    if (apps.empty()) apps.push_back(App{QStringLiteral("app"), QStringLiteral(TAVESH_APP), {}, {}, {}, {}, {}, {}, {}});
    const QString bare = QStringLiteral(BARE_WINDOW);
    // A fresh data folder: the first screen is the registration screen.
    QTemporaryDir dir;
    // One unmeasured pair per app warms the file cache.
    for (const App& app : apps) {
        run(app.path, "window", dir.path(), app.env);
        run(bare, "window", dir.path());
    }
    for (int i = 0; i < runs; ++i) {
        for (App& app : apps) {
            const Sample a = run(app.path, "window", dir.path(), app.env);
            const Sample b = run(bare, "window", dir.path());
            const Sample c = run(app.path, "first", dir.path(), app.env);
            const Sample d = run(bare, "first", dir.path());
            if (a.ms < 0 || b.ms < 0 || c.ms < 0 || d.ms < 0) {
                std::fprintf(stderr, "a start-up run failed (%s)\n", qPrintable(app.label));
                return 1;
            }
            app.appShown.push_back(a.ms);
            app.bareShown.push_back(b.ms);
            app.appFirst.push_back(c.ms - kLaunchWaitMs);
            app.bareFirst.push_back(d.ms);
            app.appRss.push_back(c.rssMiB);
            app.bareRss.push_back(d.rssMiB);
        }
    }
    std::printf("medians of %d paired runs (offscreen)\n", runs);
    for (const App& app : apps) {
        std::printf("[%s] %s %s\n", qPrintable(app.label), qPrintable(app.path),
                    qPrintable(app.env.join(QLatin1Char(' '))));
        row("exec -> window shown", median(app.appShown), median(app.bareShown), "ms ", 1.5);
        row("exec -> first screen drawn, less 2 s wait", median(app.appFirst), median(app.bareFirst), "ms ", 1.5);
        row("peak RSS with the first screen drawn", median(app.appRss), median(app.bareRss), "MiB", 1.4);
    }
    return 0;
}
