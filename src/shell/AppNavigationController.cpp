/*
 * Sets up the app's screen stack with its navigation bar hidden, and makes every pop animated
 * whatever flag the caller passes.
 */
#include "shell/AppNavigationController.h"

AppNavigationController::AppNavigationController(QObject* parent) : NavigationController(parent) {
    setNavigationBarHidden(true);
}

void AppNavigationController::pushViewController(ViewController* controller, bool animated) {
    // Pushes go to the base class unchanged, the caller's flag included.
    NavigationController::pushViewController(controller, animated);
}

ViewController* AppNavigationController::popViewControllerAnimated(bool animated) {
    Q_UNUSED(animated);  // a pop always curls down
    return NavigationController::popViewControllerAnimated(true);
}
