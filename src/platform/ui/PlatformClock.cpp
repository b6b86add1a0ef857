/*
 * Holds all timing state in one lazily made ClockState: delayed calls sorted by due time,
 * per-frame callbacks, and a real elapsed timer or a manual time. In real mode a 16 ms precise
 * QTimer steps to the real time and stops itself once nothing waits. In manual mode only advance
 * moves time, in frames of at most 1/60 s that end early at each due call. Each step runs the
 * frame callbacks first, then every due call, over and over, so work that a due call schedules for
 * now runs in the same step.
 */
#include "platform/ui/PlatformClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <list>
#include <vector>

#include "platform/core/MainThread.h"

namespace {

struct Timed {
    int id = 0;
    double due = 0;
    std::function<void()> work;
    QPointer<QObject> guard;
    bool guarded = false;
};

struct ClockState {
    bool manual = false;
    double manualNow = 0;
    QElapsedTimer real;
    double lastReal = 0;
    int nextId = 1;
    std::vector<Timed> timers;  // kept sorted by (due, id)
    std::list<std::function<bool(double)>> frames;
    QTimer* ticker = nullptr;
    bool inAdvance = false;
};

ClockState& state() {
    static ClockState s;
    if (!s.real.isValid()) s.real.start();
    return s;
}

double realNow() {
    return state().real.nsecsElapsed() / 1e9;
}

void ensureTicker();

// Runs everything due at or before `t`; answers whether anything ran.
bool runDue(double t) {
    ClockState& s = state();
    bool ran = false;
    for (;;) {
        // Because the timers are sorted, the first match is the earliest due, and among equal due
        // times the earliest scheduled.
        auto it = std::find_if(s.timers.begin(), s.timers.end(), [t](const Timed& x) { return x.due <= t; });
        if (it == s.timers.end()) break;
        // The job is moved out and erased before it runs, so its work may schedule or cancel
        // timers without breaking this search. A job with a destroyed guard still counts as ran.
        Timed job = std::move(*it);
        s.timers.erase(it);
        ran = true;
        if (job.guarded && !job.guard) continue;
        if (job.work) job.work();
    }
    return ran;
}

void runFrames(double t) {
    ClockState& s = state();
    // Frame callbacks may add new ones; those get their first frame next time.
    std::list<std::function<bool(double)>> current;
    current.swap(s.frames);
    for (auto it = current.begin(); it != current.end();) {
        if ((*it)(t))
            ++it;
        else
            it = current.erase(it);
    }
    // Callbacks added during the pass go after the survivors.
    current.splice(current.end(), s.frames);
    s.frames.swap(current);
}

void step(double t) {
    runFrames(t);
    // Work scheduled for "now" by a due call runs in the same step.
    for (int guard = 0; guard < 10000 && runDue(t); ++guard) {
    }
}

void realTick() {
    ClockState& s = state();
    if (s.manual) return;
    const double t = realNow();
    s.lastReal = t;
    step(t);
    // The ticker stops when idle; schedule and addFrameCallback restart it through ensureTicker.
    if (s.timers.empty() && s.frames.empty() && s.ticker) s.ticker->stop();
}

void ensureTicker() {
    ClockState& s = state();
    if (s.manual || !QCoreApplication::instance()) return;
    if (!s.ticker) {
        s.ticker = new QTimer(QCoreApplication::instance());
        s.ticker->setTimerType(Qt::PreciseTimer);
        s.ticker->setInterval(16);
        QObject::connect(s.ticker, &QTimer::timeout, [] { realTick(); });
    }
    if (!s.ticker->isActive()) s.ticker->start();
}

}  // namespace

double PlatformClock::now() {
    ClockState& s = state();
    return s.manual ? s.manualNow : realNow();
}

void PlatformClock::setManual(bool manual) {
    ClockState& s = state();
    if (s.manual == manual) return;
    s.manual = manual;
    // Keep pending work at the same distance from the new "now".
    const double from = manual ? realNow() : s.manualNow;
    const double to = manual ? 0.0 : realNow();
    if (manual) s.manualNow = 0;
    for (Timed& t : s.timers) t.due = t.due - from + to;
    if (manual) {
        if (s.ticker) s.ticker->stop();
    } else if (!s.timers.empty() || !s.frames.empty()) {
        ensureTicker();
    }
}

bool PlatformClock::isManual() {
    return state().manual;
}

void PlatformClock::advance(double seconds) {
    ClockState& s = state();
    if (!s.manual) return;
    const double target = s.manualNow + std::max(0.0, seconds);
    constexpr double kFrame = 1.0 / 60.0;
    // Whatever is due at the current manual time runs before time moves.
    step(s.manualNow);
    while (s.manualNow < target) {
        double next = std::min(target, s.manualNow + kFrame);
        if (!s.timers.empty()) {
            double firstDue = s.timers.front().due;
            for (const Timed& t : s.timers) firstDue = std::min(firstDue, t.due);
            // A due call inside the next frame ends the frame there. With manualNow 0 and a call
            // due at 0.01, the step is taken at 0.01 instead of 1/60.
            if (firstDue > s.manualNow && firstDue < next) next = firstDue;
        }
        s.manualNow = next;
        step(s.manualNow);
    }
}

int PlatformClock::schedule(double delay, std::function<void()> work, QObject* guard) {
    if (!isMainThread()) {
        QPointer<QObject> g(guard);
        const bool guarded = guard != nullptr;
        runOnMain([delay, work = std::move(work), g, guarded]() mutable {
            if (guarded && !g) return;
            PlatformClock::schedule(delay, std::move(work), g.data());
        });
        // Scheduling from another thread answers 0, which matches no timer, so such a call cannot
        // be cancelled by its id.
        return 0;
    }
    ClockState& s = state();
    Timed t;
    t.id = s.nextId++;
    t.due = now() + std::max(0.0, delay);
    t.work = std::move(work);
    t.guard = guard;
    t.guarded = guard != nullptr;
    const int id = t.id;
    // upper_bound by due alone puts a new call after others due at the same time, which keeps
    // scheduling order.
    auto pos = std::upper_bound(s.timers.begin(), s.timers.end(), t,
                                [](const Timed& a, const Timed& b) { return a.due < b.due; });
    s.timers.insert(pos, std::move(t));
    ensureTicker();
    return id;
}

void PlatformClock::cancel(int id) {
    ClockState& s = state();
    s.timers.erase(
        std::remove_if(s.timers.begin(), s.timers.end(), [id](const Timed& t) { return t.id == id; }),
        s.timers.end());
}

bool PlatformClock::hasPendingWork() {
    ClockState& s = state();
    return !s.timers.empty() || !s.frames.empty();
}

void PlatformClock::addFrameCallback(std::function<bool(double)> frame) {
    state().frames.push_back(std::move(frame));
    ensureTicker();
}
