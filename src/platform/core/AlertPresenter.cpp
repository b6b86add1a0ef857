/*
 * Records each alert request under one mutex and hands it to the main thread, which draws it
 * through whichever presenter is installed when the task runs.
 */
#include "platform/core/AlertPresenter.h"

#include "platform/core/MainThread.h"

#include <QMutex>

namespace {
QMutex gMutex;
AlertPresenter* gPresenter = nullptr;
std::vector<AlertRequest> gRecord;
}  // namespace

void AlertPresenter::install(AlertPresenter* presenter) {
    QMutexLocker lock(&gMutex);
    gPresenter = presenter;
}

void AlertPresenter::show(const AlertRequest& request) {
    {
        QMutexLocker lock(&gMutex);
        gRecord.push_back(request);
    }
    // The presenter is read when the task runs, so installing or removing one in between decides
    // whether the alert is drawn.
    runOnMain([request] {
        AlertPresenter* p = nullptr;
        {
            QMutexLocker lock(&gMutex);
            p = gPresenter;
        }
        if (p) p->present(request);
    });
}

std::vector<AlertRequest> AlertPresenter::recorded() {
    QMutexLocker lock(&gMutex);
    return gRecord;
}

void AlertPresenter::clearRecord() {
    QMutexLocker lock(&gMutex);
    gRecord.clear();
}
