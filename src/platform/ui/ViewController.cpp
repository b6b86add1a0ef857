/*
 * Creates a controller's view lazily, forwards modal presentation to the main window, and counts
 * background tasks that hold back deletion. releaseWhenIdle deletes at once when this controller
 * and those it owns are idle. Otherwise it sets releasePending_. When the count here reaches zero,
 * endBackgroundTask walks up the owners and deletes the first one waiting for release whose
 * subtree has no task left.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

ViewController::ViewController(QObject* parent) : QObject(parent) {}

ViewController::~ViewController() {
    // Deletes the view if it still exists, even while it sits in a superview.
    delete view_.data();
}

View* ViewController::view() {
    // loading_ stops a view() call made during loadView from starting a second load.
    if (!view_ && !loading_) {
        loading_ = true;
        loadView();
        // A loadView override that sets no view gets a plain screen-sized one.
        if (!view_) view_ = new View(Window::screenBounds());
        loading_ = false;
        viewDidLoad();
    }
    return view_.data();
}

void ViewController::loadView() {
    auto* v = new View(Window::screenBounds());
    v->setBackgroundColor(Qt::white);
    view_ = v;
}

void ViewController::presentViewController(ViewController* controller, bool animated,
                                           std::function<void()> completion) {
    if (Window* w = Window::mainWindow()) w->present(this, controller, animated, std::move(completion));
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    // The screen this one presented, if any, else this one if it was presented, else nothing.
    ViewController* target = presented_ ? presented_.data() : (presenting_ ? this : nullptr);
    if (!target) return;
    if (Window* w = Window::mainWindow()) w->dismiss(target, animated, std::move(completion));
}

void ViewController::beginBackgroundTask() {
    ++tasks_;
}

void ViewController::endBackgroundTask() {
    // Extra end calls cannot take the count below zero.
    if (tasks_ > 0) --tasks_;
    if (tasks_ > 0) return;
    emit backgroundTasksFinished();
    // A release that waited for this task (here or in an owner) may go on now.
    for (QObject* o = this; o; o = o->parent()) {
        auto* vc = qobject_cast<ViewController*>(o);
        // Deletes at most one controller, and only when no task remains anywhere under it.
        if (vc && vc->releasePending_ && !vc->hasBackgroundTask()) {
            vc->releasePending_ = false;
            vc->deleteLater();
            return;
        }
    }
}

bool ViewController::hasBackgroundTask() const {
    if (tasks_ > 0) return true;
    // findChildren searches every descendant, not only direct children.
    const QList<ViewController*> owned = findChildren<ViewController*>();
    for (const ViewController* c : owned)
        if (c->tasks_ > 0) return true;
    return false;
}

void ViewController::releaseWhenIdle() {
    if (hasBackgroundTask()) {
        releasePending_ = true;
        return;
    }
    deleteLater();
}

NavigationController* ViewController::navigationController() const {
    return nav_.data();
}
