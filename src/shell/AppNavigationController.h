#pragma once
#include "platform/ui/NavigationController.h"

// The app's one stack of screens, its bar hidden. Every push curls the old
// page up (0.5 s, ease in and out) and every pop curls it back down, whatever
// flag the caller passes: the platform's sideways slide is never seen.
class AppNavigationController : public NavigationController {
    Q_OBJECT
public:
    explicit AppNavigationController(QObject* parent = nullptr);

    void pushViewController(ViewController* controller, bool animated) override;
    ViewController* popViewControllerAnimated(bool animated) override;
};
