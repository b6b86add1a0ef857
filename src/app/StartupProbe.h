#pragma once
// For the start-up bench only: when the environment names a moment
// (TAVESH_STARTUP_PROBE=window or =first), the process prints the monotonic
// clock in nanoseconds and its peak resident size in KiB once that moment has
// been painted, and quits. Without the variable nothing is installed.
//  - window: the first paint of any widget of a shown window;
//  - first: the first paint of the first screen's own view (or a widget in
//    it) after its transition has ended, the moment the user sees it.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

class StartupProbe : public QObject {
public:
    // `firstScreen` answers the first screen's view once it has settled
    // (nullptr until then).
    static void installIfAsked(std::function<QWidget*()> firstScreen) {
        const QByteArray moment = qgetenv("TAVESH_STARTUP_PROBE");
        if (moment.isEmpty()) return;
        auto* probe = new StartupProbe(moment == "first" ? std::move(firstScreen) : nullptr);
        qApp->installEventFilter(probe);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (done_) return false;
        if (firstScreen_ && !target_) {
            // The screen may have settled after its last paint of the
            // transition: ask for one more, which is the one reported.
            if (QWidget* view = firstScreen_()) {
                target_ = view;
                view->update();
            }
            return false;
        }
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->window()->isVisible()) return false;
        if (firstScreen_ && !(target_ && (widget == target_ || target_->isAncestorOf(widget)))) return false;
        done_ = true;
        // After this paint pass has finished: report and leave.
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
    explicit StartupProbe(std::function<QWidget*()> firstScreen)
        : QObject(qApp), firstScreen_(std::move(firstScreen)) {
        if (!firstScreen_) return;
        // Events may stop once the screen has settled; look now and then too.
        auto* poll = new QTimer(this);
        poll->setInterval(10);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            if (done_ || target_) {
                poll->stop();
                return;
            }
            if (QWidget* view = firstScreen_()) {
                target_ = view;
                view->update();
            }
        });
        poll->start();
    }
    std::function<QWidget*()> firstScreen_;
    QPointer<QWidget> target_;
    bool done_ = false;
};
