#pragma once
#include <QList>
#include <QRectF>

#include "platform/ui/ViewController.h"

// A stack of screens. The stack changes at once (pop answers the popped
// screen); what the user sees follows in call order: each change becomes a
// transition that runs after the ones before it, with the appearance
// callbacks of the screens it hides and shows. An animated push curls the old
// page up off the new one and an animated pop curls the old page back down,
// each over 0.5 s; a change that arrives during a transition waits its turn.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(QObject* parent = nullptr);
    explicit NavigationController(ViewController* root, QObject* parent = nullptr);
    ~NavigationController() override;

    virtual void pushViewController(ViewController* controller, bool animated);
    virtual ViewController* popViewControllerAnimated(bool animated);
    // Nothing happens (an empty list) when the screen is not on the stack.
    virtual QList<ViewController*> popToViewController(ViewController* controller, bool animated);
    virtual QList<ViewController*> popToRootViewControllerAnimated(bool animated);
    // Replaces the whole stack; an empty list empties it.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated = false);

    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;
    ViewController* visibleViewController() override;
    // The screen whose view is on screen now (lags the stack during transitions).
    ViewController* displayedViewController() const { return displayed_.data(); }

    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden) { barHidden_ = hidden; }
    // Where the bar would be; no bar is drawn.
    QRectF navigationBarFrame() const;

    static constexpr double kTransitionDuration = 0.5;

protected:
    void loadView() override;

private:
    void enqueueTransition(bool animated, bool forward, QPointer<ViewController> target);
    void performTransition(bool animated, bool forward, QPointer<ViewController> target,
                           std::function<void()> done);
    void adopt(ViewController* controller);
    void releaseDeparted();
    QList<QPointer<ViewController>> stack_;
    QPointer<ViewController> displayed_;
    bool barHidden_ = false;
};
