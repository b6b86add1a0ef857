/*
 * Checks a condition between blocking event-loop waits until it holds or the time runs out.
 */
#include "support/EventWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    // Fires every min(20, timeoutMs) ms, at least 1, waking each wait.
    look.start(qMin(20, qMax(timeoutMs, 1)));
    while (!condition()) {
        if (clock.elapsed() >= timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
