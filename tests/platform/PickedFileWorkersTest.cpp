// The workers for picked files: a job's answer is heard on the main thread
// only while the job is not dropped; a job dropped before a worker takes it
// never runs; a dropped job that runs on leaves a worker for the next one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <vector>

#include "platform/core/PickedFileWorkers.h"

namespace {

using Job = PickedFileWorkers::Job;

// What a worker is given to do here is done at once; a busy machine may
// still take a while to run it.
constexpr int kLimitMs = 60000;

// Every worker the pool has for jobs still wanted, each held on `release`
// once it runs; answers once all of them run.
std::vector<std::shared_ptr<Job>> occupyEveryWorker(const std::shared_ptr<QSemaphore>& release) {
    const int workers = QThread::idealThreadCount();
    auto running = std::make_shared<QSemaphore>();
    std::vector<std::shared_ptr<Job>> jobs;
    for (int i = 0; i < workers; ++i)
        jobs.push_back(PickedFileWorkers::start([running, release](const Job&) {
            running->release();
            release->acquire();
        }));
    EXPECT_TRUE(running->tryAcquire(workers, kLimitMs));
    return jobs;
}

}  // namespace

TEST(PickedFileWorkers, AnAnswerIsHeardOnlyWhileItsJobIsNotDropped) {
    enum class Drop { Never, WhileItRuns, BeforeItRuns };
    struct Case {
        const char* name;
        Drop drop;
        bool runs;
        bool heard;
    };
    const Case cases[] = {
        {"not dropped", Drop::Never, true, true},
        // The work sees its stop flag, as a decode does, and ends.
        {"dropped while it runs", Drop::WhileItRuns, true, false},
        {"dropped before a worker takes it", Drop::BeforeItRuns, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto release = std::make_shared<QSemaphore>();
        const auto busy =
            c.drop == Drop::BeforeItRuns ? occupyEveryWorker(release) : std::vector<std::shared_ptr<Job>>();
        auto running = std::make_shared<QSemaphore>();
        auto ran = std::make_shared<std::atomic<bool>>(false);
        bool heard = false;
        const bool waitForStop = c.drop == Drop::WhileItRuns;
        std::shared_ptr<Job> job =
            PickedFileWorkers::start([running, ran, waitForStop, &heard](const Job& job) {
                ran->store(true);
                running->release();
                while (waitForStop && !job.stopFlag()->load()) QThread::msleep(1);
                job.answer([&heard] { heard = true; });
            });
        if (c.drop == Drop::WhileItRuns) {
            ASSERT_TRUE(running->tryAcquire(1, kLimitMs));
        }
        if (c.drop != Drop::Never) job->drop();
        EXPECT_EQ(job->dropped(), c.drop != Drop::Never);
        release->release(int(busy.size()));
        ASSERT_TRUE(PickedFileWorkers::waitForDone(kLimitMs));
        // Whatever the job answered was posted before its work ended.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(ran->load(), c.runs);
        EXPECT_EQ(heard, c.heard);
    }
}

// Every worker runs a job that has been dropped but does not look at its
// flag again for a while (a decode in its last bounded stretch): the next
// job runs all the same, beside them.
TEST(PickedFileWorkers, DroppedJobsStillRunningLeaveAWorkerForTheNext) {
    auto release = std::make_shared<QSemaphore>();
    const std::vector<std::shared_ptr<Job>> old = occupyEveryWorker(release);
    for (const std::shared_ptr<Job>& job : old) job->drop();
    auto ran = std::make_shared<QSemaphore>();
    PickedFileWorkers::start([ran](const Job&) { ran->release(); });
    const bool nextRan = ran->tryAcquire(1, kLimitMs);
    release->release(int(old.size()));
    ASSERT_TRUE(PickedFileWorkers::waitForDone(kLimitMs));
    EXPECT_TRUE(nextRan) << "the new job waited behind the dropped ones";
}
