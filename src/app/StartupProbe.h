#pragma once
// For the start-up bench only: when the environment names a moment
// (TAVESH_STARTUP_PROBE=window or =first), the process prints the monotonic
// clock in nanoseconds and its peak resident size in KiB at the first paint
// after that moment, and quits. Without the variable nothing is installed.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

class StartupProbe : public QObject {
public:
    // `ready` tells whether the moment has come (always true for "window").
    static void installIfAsked(std::function<bool()> firstScreenShown) {
        const QByteArray moment = qgetenv("TAVESH_STARTUP_PROBE");
        if (moment.isEmpty()) return;
        auto* probe = new StartupProbe(moment == "first" ? std::move(firstScreenShown) : nullptr);
        qApp->installEventFilter(probe);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_ || event->type() != QEvent::Paint) return false;
        if (ready_ && !ready_()) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->window()->isVisible()) return false;
        done_ = true;
        // After this paint has finished: report and leave.
        QTimer::singleShot(0, qApp, [] {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            long long hwm = 0;
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        hwm = line.mid(6).trimmed().split(' ').value(0).toLongLong();
            std::printf("%lld %lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec, hwm);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    explicit StartupProbe(std::function<bool()> ready) : QObject(qApp), ready_(std::move(ready)) {}
    std::function<bool()> ready_;
    bool done_ = false;
};
