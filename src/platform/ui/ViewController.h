#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class View;
class NavigationController;
class Window;

// A screen. Its view is made on first use (loadView, then viewDidLoad, once).
// The appearance callbacks come from the navigation stack and from modal
// presentation, deferred to the transition that shows or hides the screen.
//
// Ownership: a controller with a QObject parent belongs to that parent (the
// screen that made it and keeps it for reuse). A controller pushed or
// presented without a parent belongs to the stack, or to the window for a
// modal one, and is deleted once it has left and no background task of it,
// or of a controller it owns, is running.
class ViewController : public QObject {
    Q_OBJECT
public:
    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    View* view();
    bool isViewLoaded() const { return !view_.isNull(); }

    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }

    // The stack that holds this screen, if any.
    NavigationController* navigationController() const;

    // True modal presentation over the whole window: the presented screen
    // slides up; its completion (skipped when empty) runs after viewDidAppear.
    void presentViewController(ViewController* controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses the screen this one presented, or this one when it was presented.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const { return presented_.data(); }
    ViewController* presentingViewController() const { return presenting_.data(); }

    // The screen the user sees inside this one (itself, or a stack's top).
    virtual ViewController* visibleViewController() { return this; }

    // Background work on this screen's behalf: while any runs (here or in a
    // controller this one owns) a release by the stack waits for its end.
    void beginBackgroundTask();
    void endBackgroundTask();
    bool hasBackgroundTask() const;
    // Deletes this controller once no background task of it runs any more.
    void releaseWhenIdle();

signals:
    void backgroundTasksFinished();

private:
    friend class NavigationController;
    friend class Window;
    QPointer<View> view_;
    bool loading_ = false;
    QPointer<NavigationController> nav_;
    QPointer<ViewController> presented_, presenting_;
    int tasks_ = 0;
    bool releasePending_ = false;
    bool ownedByContainer_ = false;  // adopted by a stack or the window, not given a parent
};
