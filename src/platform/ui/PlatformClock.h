#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

// The one clock behind every timed thing of the UI: delayed calls, view
// animations and screen transitions. In the app it follows real time; tests
// switch it to manual and move it with advance(), so a screenshot taken after
// advance() shows the end state of every animation and no test sleeps.
// Main thread only (schedule() from another thread is handed to the main thread).
class PlatformClock {
public:
    // Seconds since the clock started (manual mode: the time advanced so far).
    static double now();

    static void setManual(bool manual);
    static bool isManual();

    // Moves manual time forward by `seconds`, in frames of at most 1/60 s,
    // running every delayed call and animation frame that falls due, in time
    // order (calls scheduled for the same moment run in scheduling order).
    static void advance(double seconds);

    // Runs `work` after `delay` seconds (0: on the next pass). A destroyed
    // guard cancels the call. Answers an id for cancel().
    static int schedule(double delay, std::function<void()> work, QObject* guard = nullptr);
    static void cancel(int id);

    // True while a delayed call or an animation is waiting.
    static bool hasPendingWork();

    // Animations register a frame callback here; it answers false once done.
    static void addFrameCallback(std::function<bool(double now)> frame);
};
