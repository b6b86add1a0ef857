/*
 * Sends exit and quit to a process-wide hook when one is set. Without a hook, exit ends the
 * process at once and quit ends only the event loop.
 */
#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {
std::function<void(int)>& hook() {
    static std::function<void(int)> h;
    return h;
}
}  // namespace

void Application::setExitHook(std::function<void(int)> h) {
    hook() = std::move(h);
}

void Application::exit(int code) {
    if (hook()) {
        hook()(code);
        return;
    }
    std::exit(code);
}

void Application::quit() {
    if (hook()) {
        hook()(0);
        return;
    }
    QCoreApplication::quit();
}
