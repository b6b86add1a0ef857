#pragma once
#include <functional>

#include "platform/ui/NavigationController.h"

class ImageView;

// A navigation stack whose animated push and pops are shown by animating
// snapshots of the outgoing and the incoming screens; at the end the real
// change is made without animation. Calls with animated false behave as the
// plain stack. Subclasses draw the animation.
class SnapshotNavigationController : public NavigationController {
    Q_OBJECT
public:
    explicit SnapshotNavigationController(QObject* parent = nullptr);

    void pushViewController(ViewController* controller, bool animated) override;
    // Animated: answers nullptr; the pop happens at the end of the animation.
    ViewController* popViewControllerAnimated(bool animated) override;
    QList<ViewController*> popToRootViewControllerAnimated(bool animated) override;
    QList<ViewController*> popToViewController(ViewController* controller, bool animated) override;

    // True from a push until the next pop.
    bool pushingVC() const { return pushingVC_; }

protected:
    // Animates from the outgoing snapshot to the incoming one, then calls
    // completion; pushingVC() tells a push from a pop. The snapshots belong to
    // the subclass from here on.
    virtual void animateSnapshots(ImageView* outgoing, ImageView* incoming,
                                  std::function<void()> completion) = 0;

private:
    bool pushingVC_ = false;
};
