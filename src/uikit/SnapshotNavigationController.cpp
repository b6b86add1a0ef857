/*
 * Replaces the base navigation controller's animated push and pops with a snapshot animation. Each
 * path images the outgoing and incoming views and hides the live outgoing view. It then runs
 * animateSnapshots and does the real, unanimated transition on the base class only in the
 * completion. The completions hold QPointers, so a controller or this object destroyed
 * mid-animation is skipped. pushingVC_ records whether the last call was a push.
 */
#include "uikit/SnapshotNavigationController.h"

#include <QPointer>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "uikit/ABExtras.h"

SnapshotNavigationController::SnapshotNavigationController(QObject* parent) : NavigationController(parent) {}

void SnapshotNavigationController::pushViewController(ViewController* controller, bool animated) {
    pushingVC_ = true;
    ViewController* from = topViewController();
    // Without animation, a current top controller or a target, it falls through to the base push,
    // always unanimated.
    if (!animated || !from || !controller) {
        NavigationController::pushViewController(controller, false);
        return;
    }
    ImageView* outgoing = ABExtras::imageInNavController(from->view(), this);
    // The incoming view takes the outgoing frame before it is imaged, so both snapshots line up.
    controller->view()->setFrame(from->view()->frame());
    ImageView* incoming = ABExtras::imageInNavController(controller->view(), this);
    // Hidden so only the snapshots show; the completion restores it if the view is still loaded.
    from->view()->setAlpha(0);
    QPointer<SnapshotNavigationController> self(this);
    QPointer<ViewController> f(from), to(controller);
    animateSnapshots(outgoing, incoming, [self, f, to] {
        if (self && to) self->NavigationController::pushViewController(to, false);
        if (f && f->isViewLoaded()) f->view()->setAlpha(1);
    });
}

ViewController* SnapshotNavigationController::popViewControllerAnimated(bool animated) {
    pushingVC_ = false;
    const QList<ViewController*> stack = viewControllers();
    // With fewer than two controllers the base class handles the call with the animated flag as
    // given.
    if (stack.size() < 2) return NavigationController::popViewControllerAnimated(animated);
    if (!animated) return NavigationController::popViewControllerAnimated(false);
    ViewController* from = topViewController();
    ImageView* outgoing = ABExtras::imageInNavController(from->view(), this);
    const int i = int(stack.indexOf(from));
    // A top controller that is missing or at the root gets a direct pop, and its snapshot is
    // deleted unused.
    if (i < 1) {
        delete outgoing;
        return NavigationController::popViewControllerAnimated(false);
    }
    ViewController* to = stack[i - 1];
    to->view()->setFrame(from->view()->frame());
    ImageView* incoming = ABExtras::imageInNavController(to->view(), this);
    from->view()->setAlpha(0);
    QPointer<SnapshotNavigationController> self(this);
    animateSnapshots(outgoing, incoming, [self] {
        if (self) self->NavigationController::popViewControllerAnimated(false);
    });
    // The animated path pops only after the animation, so it returns nullptr; a popped controller
    // comes back only from the direct paths.
    return nullptr;
}

QList<ViewController*> SnapshotNavigationController::popToViewController(ViewController* controller,
                                                                         bool animated) {
    pushingVC_ = false;
    const QList<ViewController*> stack = viewControllers();
    if (stack.size() < 2) return NavigationController::popToViewController(controller, animated);
    if (!animated || !controller) return NavigationController::popToViewController(controller, false);
    ViewController* from = topViewController();
    controller->view()->setFrame(from->view()->frame());
    ImageView* outgoing = ABExtras::imageInNavController(from->view(), this);
    ImageView* incoming = ABExtras::imageInNavController(controller->view(), this);
    from->view()->setAlpha(0);
    QPointer<SnapshotNavigationController> self(this);
    QPointer<ViewController> target(controller);
    animateSnapshots(outgoing, incoming, [self, target] {
        if (self && target) self->NavigationController::popToViewController(target, false);
    });
    return {};
}

QList<ViewController*> SnapshotNavigationController::popToRootViewControllerAnimated(bool animated) {
    const QList<ViewController*> stack = viewControllers();
    if (stack.size() < 2 || !animated) {
        pushingVC_ = false;
        // Animation is passed on only when there is nothing to pop.
        return NavigationController::popToRootViewControllerAnimated(stack.size() < 2 ? animated : false);
    }
    // Reuses the snapshot path of popToViewController with the root as target.
    return popToViewController(stack.first(), true);
}
