#pragma once
#include <atomic>
#include <functional>
#include <memory>

// The workers for what the customer gives the app: scanning a camera frame,
// reading a contacts file (a picked picture is read in a process of its own,
// PictureReaderProcess). Not Qt's global pool: Qt spreads large fills of
// the window's painting (and large image scaling) over that pool and waits
// for them, so a read of seconds there would hold the window still as long
// wherever the pool has one thread (one core, or a busy machine).
//
// Each piece of work is a job with a stop flag of its own. The screen that
// started it drops it when it no longer wants the answer (the screen closed,
// or a newer file picked); the app's quit drops every job and waits until no
// worker runs. A job's work reads the flag often enough to end within about a
// second once it is set, or is bounded so tightly that it cannot run longer:
// that is all a quit waits for. A dropped job still running no longer counts
// against the workers (there is one more worker until it ends), so a new
// pick never waits behind an old one.
class PickedFileWorkers {
public:
    class Job : public std::enable_shared_from_this<Job> {
    public:
        // Set once the job is dropped; the work stops when it sees it.
        const std::atomic<bool>* stopFlag() const { return &stop_; }
        bool dropped() const { return stop_.load(); }
        // Main thread: the job's answer is no longer wanted, and its work
        // should stop. Dropping a dropped job does nothing.
        void drop();
        // From the job's work: runs `answer` on the main thread, unless the
        // job has been dropped by then.
        void answer(std::function<void()> answer) const;

    private:
        friend class PickedFileWorkers;
        std::atomic<bool> stop_{false};
        // Under the workers' lock: the work is running, and, dropped while
        // running, it holds the extra worker it was given.
        bool running_ = false;
        bool holdsExtraWorker_ = false;
    };
    using Work = std::function<void(const Job& job)>;

    // Main thread: runs `work` on a worker; the job is what the caller keeps
    // to drop it. A job dropped before a worker takes it never runs.
    static std::shared_ptr<Job> start(Work work);
    // Drops every job (what the app's quit does first).
    static void dropAll();
    // Waits until no job runs or waits to run; answers whether that happened
    // within `timeoutMs` (-1: however long it takes).
    static bool waitForDone(int timeoutMs = -1);

private:
    // Under the workers' lock.
    static void dropLocked(Job& job);
};
