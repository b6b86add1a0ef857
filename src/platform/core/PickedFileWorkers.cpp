#include "platform/core/PickedFileWorkers.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QThreadPool>
#include <unordered_set>

namespace {

QMutex gLock;
// The pool, made on the first start on the main thread; gone with the app.
QThreadPool* gPool = nullptr;
// Its size for jobs that are still wanted, and the workers added for dropped
// jobs that still run.
int gBase = 1;
int gExtra = 0;
// Every job started and not ended: what a quit drops. A job stays alive
// while it is here (its worker holds it).
std::unordered_set<PickedFileWorkers::Job*> gJobs;

// The app's end drops whatever still runs before the pool waits for it.
class Pool : public QThreadPool {
public:
    using QThreadPool::QThreadPool;
    ~Pool() override {
        PickedFileWorkers::dropAll();
        QMutexLocker lock(&gLock);
        gPool = nullptr;
    }
};

void resizeLocked() {
    if (gPool) gPool->setMaxThreadCount(gBase + gExtra);
}

QThreadPool* pool() {
    {
        QMutexLocker lock(&gLock);
        if (gPool) return gPool;
    }
    QCoreApplication* app = QCoreApplication::instance();
    auto* made = new Pool(app);
    if (app) {
        // A quit stops every read and scan, then waits for their workers:
        // each ends within about a second once told, so the app's end
        // never waits for a whole decode.
        QObject::connect(app, &QCoreApplication::aboutToQuit, made, [] {
            PickedFileWorkers::dropAll();
            PickedFileWorkers::waitForDone();
        });
    }
    QMutexLocker lock(&gLock);
    gPool = made;
    gBase = made->maxThreadCount();
    gExtra = 0;
    return gPool;
}

}  // namespace

void PickedFileWorkers::dropLocked(Job& job) {
    if (job.stop_.exchange(true)) return;
    if (job.running_) {
        job.holdsExtraWorker_ = true;
        ++gExtra;
        resizeLocked();
    }
}

void PickedFileWorkers::Job::drop() {
    QMutexLocker lock(&gLock);
    dropLocked(*this);
}

void PickedFileWorkers::Job::answer(std::function<void()> answer) const {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || dropped()) return;
    QMetaObject::invokeMethod(
        app,
        [job = shared_from_this(), answer = std::move(answer)] {
            if (!job->dropped()) answer();
        },
        Qt::QueuedConnection);
}

std::shared_ptr<PickedFileWorkers::Job> PickedFileWorkers::start(Work work) {
    auto job = std::make_shared<Job>();
    QThreadPool* workers = pool();
    {
        QMutexLocker lock(&gLock);
        gJobs.insert(job.get());
    }
    workers->start([job, work = std::move(work)] {
        bool run = false;
        {
            QMutexLocker lock(&gLock);
            run = !job->dropped();
            job->running_ = run;
        }
        if (run) work(*job);
        QMutexLocker lock(&gLock);
        job->running_ = false;
        if (job->holdsExtraWorker_) {
            job->holdsExtraWorker_ = false;
            --gExtra;
            resizeLocked();
        }
        gJobs.erase(job.get());
    });
    return job;
}

void PickedFileWorkers::dropAll() {
    QMutexLocker lock(&gLock);
    for (Job* job : gJobs) dropLocked(*job);
}

bool PickedFileWorkers::waitForDone(int timeoutMs) {
    QThreadPool* workers = nullptr;
    {
        QMutexLocker lock(&gLock);
        workers = gPool;
    }
    return !workers || workers->waitForDone(timeoutMs);
}
