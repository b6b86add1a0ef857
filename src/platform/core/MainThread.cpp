/*
 * Runs work inline when already on the application's thread, and otherwise posts it to the
 * application object, queued or blocking.
 */
#include "platform/core/MainThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

bool isMainThread() {
    auto* app = QCoreApplication::instance();
    // With no application object there is no event loop to post to, so the caller's thread counts
    // as the main one.
    return !app || QThread::currentThread() == app->thread();
}

void runOnMain(std::function<void()> work) {
    if (isMainThread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void runOnMainAndWait(std::function<void()> work) {
    if (isMainThread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                              Qt::BlockingQueuedConnection);
}
