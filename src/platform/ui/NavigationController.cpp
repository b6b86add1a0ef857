/*
 * Keeps the screen stack as weak pointers and turns each change into a transition queued on
 * TransitionQueue, so the stack changes at once while the displayed screen follows later. Push,
 * pop and replace edit stack_, adopt new screens and enqueue. performTransition picks the screen
 * to show, sends the appearance callbacks, and either finishes at once or runs a frame-driven curl
 * drawn by CurlView from snapshots of both views. The finish step records displayed_, hides the
 * departed view and calls releaseDeparted, which lets go of owned child screens no longer stacked,
 * displayed or presenting.
 */
#include "platform/ui/NavigationController.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>

#include "platform/ui/PlatformClock.h"
#include "platform/ui/TransitionQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace {

// The page curl: the upper page is lifted along a slanted fold line that
// travels from the bottom edge to above the top edge. The lifted part lies
// folded back over the page: its back shows a pale mirror of the page's
// picture, darker near the fold where the paper bends, and casts a soft
// shadow on the page under it; the page beneath, uncovered below the fold,
// lies in the fold's shadow. Drawn from the two pictures only, per frame.
class CurlView : public View {
public:
    CurlView(const QRectF& frame, QImage upper, QImage lower)
        : View(frame), upper_(std::move(upper)), lower_(std::move(lower)) {}
    // The lift runs from 0 (page flat) to 1 (fold above the top edge), and each change repaints.
    void setLift(double lift) {
        lift_ = lift;
        update();
    }

protected:
    void drawContent(QPainter& painter, const QRectF& b) override {
        const double w = b.width(), h = b.height();
        const double tilt = w * 0.35;
        // At lift 0 the fold runs from (0, h + tilt) to (w, h), touching the page only at its
        // bottom-right corner; at lift 1 it runs from (0, 0) to (w, -tilt), so the whole page is
        // uncovered. For w 320 and h 480, tilt is 112, and lift 0.5 gives yl 296 and yr 184.
        const double yl = (h + tilt) * (1.0 - lift_);
        const double yr = yl - tilt;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(b, lower_);
        QPainterPath page;
        page.addRect(b);
        QPainterPath above;
        // Both halves extend the fold line to x = -w and x = 2w, where it lies at yl + tilt and yr
        // - tilt, and reach 4h past the page vertically. Together they cover the page exactly,
        // with the fold as their shared edge.
        above.moveTo(-w, -h * 4);
        above.lineTo(2 * w, -h * 4);
        above.lineTo(2 * w, yr - tilt);
        above.lineTo(-w, yl + tilt);
        above.closeSubpath();
        QPainterPath below;
        below.moveTo(-w, yl + tilt);
        below.lineTo(2 * w, yr - tilt);
        below.lineTo(2 * w, h * 4);
        below.lineTo(-w, h * 4);
        below.closeSubpath();
        // The fold: through (0, yl) and (w, yr); `up` points from it into the flat page.
        const double theta = std::atan2(yr - yl, w);
        // Perpendicular to the fold's direction (cos theta, sin theta). With the fold rising to
        // the right, theta is negative, so this points up the screen.
        const QPointF up(std::sin(theta), -std::cos(theta));
        const QPointF onFold(0, yl);
        auto alongUp = [&](double distance) { return onFold + up * distance; };

        // The page beneath, in the fold's shadow.
        const QPainterPath uncovered = page.intersected(below);
        if (!uncovered.isEmpty()) {
            // Darkest at the fold, fading to nothing kFoldShadow points below it.
            QLinearGradient shade(alongUp(0), alongUp(-kFoldShadow));
            shade.setColorAt(0, QColor(0, 0, 0, 130));
            shade.setColorAt(1, QColor(0, 0, 0, 0));
            painter.fillPath(uncovered, shade);
        }
        painter.save();
        // The upper picture shows only above the fold; below it the lower picture stays visible.
        painter.setClipPath(page.intersected(above));
        painter.drawImage(b, upper_);
        painter.restore();

        // Reflect the lifted part across the fold line: that is the page's back.
        const double c2 = std::cos(2 * theta), s2 = std::sin(2 * theta);
        // Applied left to right: move the fold point (0, yl) to the origin, reflect across the
        // line at angle theta through it, then move back.
        const QTransform mirror = QTransform::fromTranslate(0, -yl) * QTransform(c2, s2, s2, -c2, 0, 0) *
                                  QTransform::fromTranslate(0, yl);
        // At lift 0 nothing is uncovered, and at lift 1 the mirror of the whole page falls above
        // it, so at both ends of the lift there is no back to draw.
        const QPainterPath back = mirror.map(uncovered).intersected(page);
        if (back.isEmpty()) return;
        // Its soft shadow on the flat page, beyond its edge.
        for (int i = 1; i <= 3; ++i)
            painter.fillPath(back.translated(up * (2.5 * i)).intersected(page.intersected(above)),
                             QColor(0, 0, 0, 22));
        painter.save();
        painter.setClipPath(back);
        // Combined with the current transform, so the upper picture is drawn reflected, as seen
        // through the paper from behind, and only inside the back.
        painter.setTransform(mirror, true);
        painter.drawImage(b, upper_);
        painter.restore();
        // Paper seen from behind: the picture shows through faintly.
        painter.fillPath(back, QColor(246, 247, 250, 205));
        // Starts dark at the fold, is mostly faded by 35% of kBendShade and clear by 60 points.
        QLinearGradient bend(alongUp(0), alongUp(kBendShade));
        bend.setColorAt(0, QColor(0, 0, 0, 70));
        bend.setColorAt(0.35, QColor(0, 0, 0, 18));
        bend.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillPath(back, bend);
        painter.setPen(QPen(QColor(0, 0, 0, 45), 1));
        painter.drawPath(back);
    }

private:
    // How far the shadow on the page beneath and the bend's shading reach, in points.
    static constexpr double kFoldShadow = 36;
    static constexpr double kBendShade = 60;
    QImage upper_, lower_;
    double lift_ = 0;
};

}  // namespace

NavigationController::NavigationController(QObject* parent) : ViewController(parent) {}

NavigationController::NavigationController(ViewController* root, QObject* parent) : ViewController(parent) {
    // The root goes through the same push as any other screen, so it is adopted and shown by a
    // queued transition.
    if (root) pushViewController(root, false);
}

NavigationController::~NavigationController() = default;

void NavigationController::loadView() {
    // A black container the size of the screen; each page's view is added to it as a subview.
    auto* v = new View(Window::screenBounds());
    v->setBackgroundColor(Qt::black);
    view_ = v;
}

QRectF NavigationController::navigationBarFrame() const {
    return QRectF(0, 0, Window::screenBounds().width(), 44);
}

QList<ViewController*> NavigationController::viewControllers() const {
    QList<ViewController*> out;
    // Screens destroyed since being pushed leave null entries, which are skipped here but stay in
    // stack_ until a pop or replace drops them.
    for (const auto& c : stack_)
        if (c) out.append(c.data());
    return out;
}

ViewController* NavigationController::topViewController() const {
    for (int i = stack_.size() - 1; i >= 0; --i)
        if (stack_[i]) return stack_[i].data();
    return nullptr;
}

ViewController* NavigationController::visibleViewController() {
    // Modal screens above the stack are the window's to tell.
    ViewController* top = topViewController();
    // With nothing on the stack, the controller answers itself.
    return top ? top->visibleViewController() : this;
}

void NavigationController::adopt(ViewController* controller) {
    // Takes ownership only of a parentless screen and marks it as owned, so releaseDeparted may
    // release it later. A screen with another parent stays that parent's, but its nav_ is set
    // either way.
    if (!controller->parent()) {
        controller->setParent(this);
        controller->ownedByContainer_ = true;
    }
    controller->nav_ = this;
}

void NavigationController::pushViewController(ViewController* controller, bool animated) {
    // A null screen, the controller itself, or a screen already on the stack is ignored without a
    // transition.
    if (!controller || controller == this || viewControllers().contains(controller)) return;
    adopt(controller);
    stack_.append(controller);
    enqueueTransition(animated, true, controller);
}

ViewController* NavigationController::popViewControllerAnimated(bool animated) {
    // Dead entries are dropped first, so the count is of live screens; the root is never popped,
    // and with fewer than two screens the answer is nullptr.
    stack_.removeAll(nullptr);
    if (stack_.size() < 2) return nullptr;
    ViewController* popped = stack_.takeLast().data();
    // The popped screen is not released here. It is still displayed_ until the queued transition
    // finishes, and releaseDeparted releases it then.
    enqueueTransition(animated, false, topViewController());
    return popped;
}

QList<ViewController*> NavigationController::popToViewController(ViewController* controller, bool animated) {
    stack_.removeAll(nullptr);
    // Once nulls are removed, indexes in viewControllers() match stack_, which the loop below
    // relies on.
    const int index = viewControllers().indexOf(controller);
    if (index < 0) return {};
    QList<ViewController*> popped;
    while (stack_.size() > index + 1) popped.prepend(stack_.takeLast().data());
    if (!popped.isEmpty()) enqueueTransition(animated, false, controller);
    return popped;
}

QList<ViewController*> NavigationController::popToRootViewControllerAnimated(bool animated) {
    stack_.removeAll(nullptr);
    if (stack_.isEmpty()) return {};
    // Popping to the first screen answers every screen above it, or an empty list when the root is
    // already on top.
    return popToViewController(stack_.first().data(), animated);
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers, bool animated) {
    ViewController* oldTop = topViewController();
    stack_.clear();
    for (ViewController* c : controllers) {
        // viewControllers() reads the stack as filled so far, so a screen listed twice keeps its
        // first place.
        if (!c || viewControllers().contains(c)) continue;
        adopt(c);
        stack_.append(c);
    }
    ViewController* newTop = topViewController();
    // Any new top that differs from the old one counts as forward, even one that sat lower in the
    // old stack. An empty list gives a backward transition with a null target.
    const bool forward = newTop && !QList<ViewController*>{oldTop}.contains(newTop);
    enqueueTransition(animated, forward, newTop);
}

void NavigationController::enqueueTransition(bool animated, bool forward, QPointer<ViewController> target) {
    // Both the controller and the target are held weakly until the transition's turn. A controller
    // destroyed before then still calls done.
    QPointer<NavigationController> self(this);
    TransitionQueue::enqueue([self, animated, forward, target](std::function<void()> done) {
        if (!self) {
            done();
            return;
        }
        self->performTransition(animated, forward, target, std::move(done));
    });
}

void NavigationController::performTransition(bool animated, bool forward, QPointer<ViewController> target,
                                             std::function<void()> done) {
    QPointer<ViewController> from = displayed_;
    // A target popped or destroyed while waiting gives way to the current top, so the transition
    // shows what the stack holds now.
    QPointer<ViewController> to = (target && viewControllers().contains(target.data()))
                                      ? target
                                      : QPointer<ViewController>(topViewController());
    View* container = view();
    // No change of screen: only make sure its view sits in the container, with no appearance
    // callbacks. Two nulls also land here.
    if (from == to) {
        if (to && to->view()->superview() != container) container->addSubview(to->view());
        releaseDeparted();
        done();
        return;
    }
    if (from) from->viewWillDisappear(animated);
    if (to) {
        View* v = to->view();
        v->setFrame(container->bounds());
        if (to) to->viewWillAppear(animated);
    }
    // The incoming view goes on top and is unhidden. In an animated change the curl added later
    // covers both views until it ends.
    if (to && to->view()) {
        container->addSubview(to->view());
        to->view()->setHidden(false);
    }
    QPointer<NavigationController> self(this);
    auto finish = [self, from, to, animated, done] {
        // The outgoing view is hidden, and it leaves the container only if its screen is off the
        // stack. A screen pushed over stays in the container, hidden, for a later pop.
        if (from && from != to && from->isViewLoaded()) {
            from->view()->setHidden(true);
            if (self && !self->viewControllers().contains(from.data())) from->view()->removeFromSuperview();
        }
        // Every step that touches the controller is guarded, since it may be destroyed before the
        // last frame.
        if (self) self->displayed_ = to;
        if (from) from->viewDidDisappear(animated);
        if (to) to->viewDidAppear(animated);
        if (self) self->releaseDeparted();
        done();
    };
    // The curl needs two screens and an outgoing view that has been loaded; otherwise the change
    // is instant.
    if (!animated || !from || !to || !from->isViewLoaded()) {
        finish();
        return;
    }
    // Both pages as pictures; the curl is drawn over the container.
    const QImage outgoing = from->view()->snapshot();
    const QImage incoming = to->view()->snapshot();
    // Forward: the outgoing page is the upper one and lifts from 0 to 1 off the incoming.
    // Backward: the incoming page is the upper one and comes down from 1 to 0 over the outgoing.
    auto* curl = forward ? new CurlView(container->bounds(), outgoing, incoming)
                         : new CurlView(container->bounds(), incoming, outgoing);
    curl->setLift(forward ? 0.0 : 1.0);
    container->addSubview(curl);
    QPointer<CurlView> guard(curl);
    const double start = PlatformClock::now();
    PlatformClock::addFrameCallback([guard, start, forward, finish](double now) {
        // p is the fraction of kTransitionDuration elapsed, capped at 1. For example, 0.25 s in
        // gives p 0.5. Answering true keeps the callback for the next frame.
        const double p = std::min(1.0, (now - start) / kTransitionDuration);
        const double e = View::curveValue(AnimationCurve::EaseInOut, p);
        if (guard) guard->setLift(forward ? e : 1.0 - e);
        if (p < 1.0) return true;
        if (guard) {
            // The curl is gone before finish runs; the guard covers a curl already deleted along
            // with its container.
            guard->removeFromSuperview();
            guard->deleteLater();
        }
        finish();
        return false;
    });
}

void NavigationController::releaseDeparted() {
    // Only direct children are considered, which are the screens adopt took ownership of.
    const QList<ViewController*> owned = findChildren<ViewController*>(QString(), Qt::FindDirectChildrenOnly);
    const QList<ViewController*> onStack = viewControllers();
    for (ViewController* c : owned) {
        // A screen still stacked, still displayed or presenting another stays; so does one another
        // controller has since adopted, or one this controller never owned.
        if (onStack.contains(c) || c == displayed_.data() || c->presentingViewController()) continue;
        if (c->nav_ != this || !c->ownedByContainer_) continue;
        c->nav_ = nullptr;
        c->releaseWhenIdle();
    }
    // A screen on this stack points back here afterwards, even if another controller of this class
    // changed or cleared its nav_ in adopt or in its own release.
    for (ViewController* c : onStack) c->nav_ = this;
}
