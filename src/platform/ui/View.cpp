/*
 * Implements views whose animatable properties each hold a model value and a presentation value.
 * Outside animate, a setter changes both at once. Inside animate, gRecording points at the run
 * being built, so setters change only the model and record a Track from the current presentation
 * value. A frame callback then interpolates every Track of the run into the presentation values
 * until the end time. A later setter on the same property marks older tracks superseded, and those
 * runs report finished as false. Painting draws each subview's shadow from the superview, then the
 * view's own background with its alpha, transform and rounded clip, then drawContent.
 */
#include "platform/ui/View.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/ui/PlatformClock.h"

namespace {

// Views are tracked by a raw pointer plus a QObject guard: a QPointer<View>
// would downcast objects that are half destroyed.
struct Track {
    // The guard becomes null when the object is destroyed, and view is used only while the guard
    // is set.
    QPointer<QObject> guard;
    View* view = nullptr;
    View::Property property;
    QRectF fromFrame, toFrame;
    double fromAlpha = 1, toAlpha = 1;
    QTransform fromTransform, toTransform;
    // Set when a later setter of the same property took over, or when the view was destroyed.
    // applyTrack then leaves the view alone.
    bool superseded = false;
};

// One call of animate: its timing, curve, recorded tracks and completion.
struct Run {
    double start = 0;
    double duration = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    std::vector<Track> tracks;
    std::function<void(bool)> completion;
    // Cleared by supersede when any of this run's tracks is taken over, and handed to the
    // completion as its finished argument.
    bool finished = true;
};

// Non-null only while an animations block runs. animate saves and restores it, so a nested animate
// records into its own run.
std::vector<Track>* gRecording = nullptr;
// Runs that are started or waiting for their delay and not yet ended. supersede and isAnimating
// search only these.
std::vector<std::shared_ptr<Run>>& runs() {
    static std::vector<std::shared_ptr<Run>> r;
    return r;
}
// The first responder is held as a raw pointer plus a QObject guard, so firstResponder answers
// nullptr once the view is destroyed.
QPointer<QObject> gResponderGuard;
View* gResponder = nullptr;
View* firstResponder() {
    return gResponderGuard ? gResponder : nullptr;
}
// While set, effectiveAlpha stops at this view, so a snapshot leaves out the alpha of the view and
// of its ancestors.
const View* gSnapshotRoot = nullptr;

// Searches every registered run. Example: fade a view to 0 over 1 second, then halfway set its
// alpha outside animate. The fade's track is marked, it stops moving, and its completion later
// gets false.
void supersede(const View* view, View::Property property) {
    for (auto& run : runs())
        for (Track& t : run->tracks)
            if (t.guard && t.view == view && t.property == property && !t.superseded) {
                t.superseded = true;
                run->finished = false;
            }
}

// Interpolates each of the nine matrix entries separately. e = 0 gives a and e = 1 gives b.
QTransform lerp(const QTransform& a, const QTransform& b, double e) {
    auto l = [e](double x, double y) { return x + (y - x) * e; };
    return QTransform(l(a.m11(), b.m11()), l(a.m12(), b.m12()), l(a.m13(), b.m13()), l(a.m21(), b.m21()),
                      l(a.m22(), b.m22()), l(a.m23(), b.m23()), l(a.m31(), b.m31()), l(a.m32(), b.m32()),
                      l(a.m33(), b.m33()));
}

// Writes only the presentation value; the model was set when the track was recorded.
void applyTrack(Track& t, double e) {
    if (!t.guard || t.superseded) return;
    switch (t.property) {
        case View::Property::Frame: {
            const QRectF& a = t.fromFrame;
            const QRectF& b = t.toFrame;
            // Each coordinate moves linearly. From (0,0,100,100) to (100,0,100,100) at e = 0.5
            // gives x = 50.
            QRectF r(a.x() + (b.x() - a.x()) * e, a.y() + (b.y() - a.y()) * e,
                     a.width() + (b.width() - a.width()) * e, a.height() + (b.height() - a.height()) * e);
            t.view->setPresentation(t.property, r, 0, QTransform());
            break;
        }
        case View::Property::Alpha:
            t.view->setPresentation(t.property, QRectF(), t.fromAlpha + (t.toAlpha - t.fromAlpha) * e,
                                    QTransform());
            break;
        case View::Property::Transform:
            t.view->setPresentation(t.property, QRectF(), 0, lerp(t.fromTransform, t.toTransform, e));
            break;
    }
}

// Rounds to the nearest integer and clamps to ±1e6 before the cast, so very large coordinates stay
// in int range.
int clampCoord(double v) {
    return static_cast<int>(std::clamp(std::round(v), -1.0e6, 1.0e6));
}

}  // namespace

// The presentation frame starts equal to the model frame. The widget has no parent until
// addSubview.
View::View(const QRectF& frame) : QWidget(nullptr), frame_(frame), presFrame_(frame) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    applyGeometry();
}

// Marks this view's tracks in every run, so no frame callback touches the view after it is gone.
View::~View() {
    for (auto& run : runs())
        for (Track& t : run->tracks)
            if (t.view == this) t.superseded = true;
}

void View::setFrame(const QRectF& frame) {
    // The track starts from the presentation frame, not the model, so a frame that is already
    // moving continues from where it is drawn. The widget is left in place for the frame callback
    // to move.
    if (gRecording) {
        // The run being recorded is not registered yet, so this stops only earlier animations,
        // never tracks of the same block.
        supersede(this, Property::Frame);
        Track t;
        t.guard = this;
        t.view = this;
        t.property = Property::Frame;
        t.fromFrame = presFrame_;
        t.toFrame = frame;
        gRecording->push_back(t);
        frame_ = frame;
        return;
    }
    // Stops any running frame animation and moves the widget at once.
    supersede(this, Property::Frame);
    frame_ = frame;
    presFrame_ = frame;
    applyGeometry();
}

// Keeps the size and moves the model frame. It goes through setFrame, so it animates inside a
// block.
void View::setCenter(const QPointF& center) {
    QRectF f = frame_;
    f.moveCenter(center);
    setFrame(f);
}

void View::setAlpha(double alpha) {
    // Clamped to 0..1 before it is either recorded or applied.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (gRecording) {
        supersede(this, Property::Alpha);
        Track t;
        t.guard = this;
        t.view = this;
        t.property = Property::Alpha;
        t.fromAlpha = presAlpha_;
        t.toAlpha = alpha;
        gRecording->push_back(t);
        alpha_ = alpha;
        // Hit-testing follows the model alpha. A view animating to 0 stops taking taps when the
        // animation is set up, not when it ends.
        updateHitTesting();
        return;
    }
    supersede(this, Property::Alpha);
    alpha_ = alpha;
    presAlpha_ = alpha;
    updateHitTesting();
    update();
}

void View::setTransform(const QTransform& transform) {
    if (gRecording) {
        supersede(this, Property::Transform);
        Track t;
        t.guard = this;
        t.view = this;
        t.property = Property::Transform;
        t.fromTransform = presTransform_;
        t.toTransform = transform;
        gRecording->push_back(t);
        transform_ = transform;
        return;
    }
    supersede(this, Property::Transform);
    transform_ = transform;
    presTransform_ = transform;
    update();
}

// Only the argument that matches property is read; the others are ignored. Frame moves the widget,
// while alpha and transform only repaint.
void View::setPresentation(Property property, const QRectF& frame, double alpha,
                           const QTransform& transform) {
    switch (property) {
        case Property::Frame:
            presFrame_ = frame;
            applyGeometry();
            break;
        case Property::Alpha:
            presAlpha_ = alpha;
            update();
            break;
        case Property::Transform:
            presTransform_ = transform;
            update();
            break;
    }
}

// Multiplies presentation alphas up the chain of View ancestors and stops at the first non-View
// parent or the snapshot root. A 0.5 view in a 0.8 superview gives 0.4. For the snapshot root
// itself the result is 1.
double View::effectiveAlpha() const {
    double a = 1.0;
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        const View* v = qobject_cast<const View*>(w);
        if (!v) break;
        if (v == gSnapshotRoot) break;
        a *= v->presAlpha_;
    }
    return a;
}

void View::setHidden(bool hidden) {
    // Stored even without a parent; addSubview applies it when the view joins a tree.
    hidden_ = hidden;
    // A view not in a tree stays a plain object: never a window of its own.
    if (parentWidget()) QWidget::setVisible(!hidden);
}

void View::setUserInteractionEnabled(bool enabled) {
    interaction_ = enabled;
    updateHitTesting();
}

bool View::takesTaps() const {
    // Uses the model alpha, as updateHitTesting does; hidden is checked here because widget
    // visibility handles it for events.
    return !hidden_ && interaction_ && alpha_ >= 0.01;
}

void View::updateHitTesting() {
    // Transparent views let mouse events fall through to the widgets behind them.
    setAttribute(Qt::WA_TransparentForMouseEvents, !interaction_ || alpha_ < 0.01);
}

void View::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

void View::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    update();
}

void View::setShadow(const QColor& color, double opacity, double radius, const QPointF& offset) {
    shadowColor_ = color;
    shadowOpacity_ = opacity;
    shadowRadius_ = radius;
    shadowOffset_ = offset;
    // The shadow is painted by the superview, so the superview is the one to repaint.
    if (auto* p = superview()) p->update();
}

void View::addSubview(View* view) {
    // Null and self are ignored.
    if (!view || view == this) return;
    // raise runs even when the parent is unchanged, so adding an existing subview again brings it
    // to the front.
    if (view->parentWidget() != this) view->setParent(this);
    view->raise();
    // Qt hides a widget whose parent changes, so geometry and visibility are applied again after
    // setParent.
    view->applyGeometry();
    view->QWidget::setVisible(!view->hidden_);
}

// Adds on top, then stacks under the sibling at index. raise put the view last in children(), so
// an index at or beyond the last slot leaves it on top. With subviews A, B, C, inserting D at 0
// gives subs A, B, C, D, and D goes under A.
void View::insertSubview(View* view, int index) {
    addSubview(view);
    const QList<View*> subs = subviews();
    if (index < 0 || index >= subs.size() - 1) return;
    view->stackUnder(subs.at(index));
}

void View::removeFromSuperview() {
    if (!parentWidget()) return;
    // Resigns first, so a text field in the removed tree does not stay first responder.
    if (View* r = firstResponder(); r && (r == this || isAncestorOf(r))) r->resignFirstResponder();
    // Hidden before losing its parent, so the widget does not appear as a top-level window.
    QWidget::setVisible(false);
    setParent(nullptr);
}

void View::dispose() {
    removeFromSuperview();
    deleteLater();
}

void View::bringSubviewToFront(View* view) {
    if (view && view->parentWidget() == this) view->raise();
}

View* View::superview() const {
    return qobject_cast<View*>(parentWidget());
}

QList<View*> View::subviews() const {
    QList<View*> out;
    for (QObject* o : children())
        if (auto* v = qobject_cast<View*>(o)) out.append(v);
    return out;
}

// A view whose tag was never set has tag 0, so viewWithTag(0) answers the receiver in that case.
View* View::viewWithTag(int tag) {
    if (tag_ == tag) return this;
    for (View* v : subviews())
        if (View* found = v->viewWithTag(tag)) return found;
    return nullptr;
}

bool View::endEditing() {
    // Answers the responder's own resign result, and true when no responder lies in this tree.
    if (View* r = firstResponder(); r && (r == this || isAncestorOf(r))) return r->resignFirstResponder();
    return true;
}

View* View::currentFirstResponder() {
    return firstResponder();
}
// Guard and pointer are set together; nullptr clears both.
void View::setFirstResponderView(View* view) {
    gResponderGuard = view;
    gResponder = view;
}

QImage View::snapshot() {
    // Sized from the rounded model frame, at least 1×1 pixel.
    const QSize size(std::max(1, clampCoord(frame_.width())), std::max(1, clampCoord(frame_.height())));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const View* previous = gSnapshotRoot;
    // The previous root is restored afterwards, so a snapshot taken inside another one still
    // works.
    gSnapshotRoot = this;
    // Renders at the origin with children and without the window background, so the view's
    // position does not matter.
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    gSnapshotRoot = previous;
    return image;
}

void View::applyGeometry() {
    // The left and right edges are rounded separately, so adjacent frames share edges. For x = 0.4
    // and width 0.4: x = 0, right = round(0.8) = 1, so w = 1. The width is never negative.
    const int x = clampCoord(presFrame_.x());
    const int y = clampCoord(presFrame_.y());
    const int w = std::max(0, clampCoord(presFrame_.x() + presFrame_.width()) - x);
    const int h = std::max(0, clampCoord(presFrame_.y() + presFrame_.height()) - y);
    setGeometry(x, y, w, h);
}

void View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Shadows of subviews lie behind them, possibly outside them: drawn here.
    for (View* sub : subviews()) {
        if (sub->isHidden() || sub->shadowOpacity_ <= 0 || !sub->shadowColor_.isValid()) continue;
        // The superview's effective alpha times the subview's presentation alpha, so shadows fade
        // with their views.
        const double a = effectiveAlpha() * sub->presAlpha_;
        // The subview's frame is already in this view's coordinates.
        QRectF r = sub->presFrame_.translated(sub->shadowOffset_);
        // Layer count is radius / 2, truncated, at least 1. Radius 8 gives 4 layers grown by 8, 6,
        // 4 and 2 points, each at opacity × alpha / 4. Where they overlap they add up, darkest
        // near the view.
        const int layers = std::max(1, static_cast<int>(sub->shadowRadius_ / 2));
        for (int i = layers; i >= 1; --i) {
            QColor c = sub->shadowColor_;
            c.setAlphaF(std::clamp(sub->shadowOpacity_ * a / layers, 0.0, 1.0));
            const double grow = sub->shadowRadius_ * i / layers;
            QPainterPath path;
            path.addRoundedRect(r.adjusted(-grow, -grow, grow, grow), sub->cornerRadius_ + grow,
                                sub->cornerRadius_ + grow);
            painter.fillPath(path, c);
        }
    }
    // Applies to the background and to drawContent alike.
    painter.setOpacity(effectiveAlpha());
    const QRectF b(QPointF(0, 0), presFrame_.size());
    // Applies the transform about the centre of the bounds: move the centre to the origin,
    // transform, move back.
    if (!presTransform_.isIdentity()) {
        const QPointF c = b.center();
        painter.setTransform(QTransform::fromTranslate(-c.x(), -c.y()) * presTransform_ *
                             QTransform::fromTranslate(c.x(), c.y()));
    }
    if (background_.alpha() > 0) {
        if (cornerRadius_ > 0) {
            QPainterPath path;
            path.addRoundedRect(b, cornerRadius_, cornerRadius_);
            painter.fillPath(path, background_);
        } else {
            painter.fillRect(b, background_);
        }
    }
    // The clip is set after the background fill, so it affects only drawContent.
    if (cornerRadius_ > 0 && clips_) {
        QPainterPath path;
        path.addRoundedRect(b, cornerRadius_, cornerRadius_);
        painter.setClipPath(path);
    }
    drawContent(painter, b);
}

void View::drawContent(QPainter&, const QRectF&) {}

// ---- animations ----

double View::curveValue(AnimationCurve curve, double p) {
    // Clamped, so a frame past the end gives the curve's final value.
    p = std::clamp(p, 0.0, 1.0);
    switch (curve) {
        case AnimationCurve::EaseInOut:
            return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(p);
        case AnimationCurve::EaseIn:
            return QEasingCurve(QEasingCurve::InQuad).valueForProgress(p);
        case AnimationCurve::EaseOut:
            return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(p);
        case AnimationCurve::Linear:
            return p;
    }
    return p;
}

void View::animate(double duration, double delay, AnimationCurve curve,
                   const std::function<void()>& animations, std::function<void(bool)> completion) {
    auto run = std::make_shared<Run>();
    // A negative delay or duration counts as 0.
    run->start = PlatformClock::now() + std::max(0.0, delay);
    run->duration = std::max(0.0, duration);
    run->curve = curve;
    run->completion = std::move(completion);
    std::vector<Track>* outer = gRecording;
    gRecording = &run->tracks;
    // Setters called here record into this run instead of applying.
    if (animations) animations();
    gRecording = outer;
    // Registered only after recording, so the block's own setters could not supersede its tracks.
    runs().push_back(run);
    // Returning true keeps the callback for the next frame. Frames before the start only wait.
    PlatformClock::addFrameCallback([run](double now) {
        if (now < run->start) return true;
        // A zero duration ends on the first frame at or after start.
        const double p = run->duration > 0 ? (now - run->start) / run->duration : 1.0;
        const double e = curveValue(run->curve, p);
        // The last frame applies exactly 1, so the presentation lands on the model value.
        for (Track& t : run->tracks) applyTrack(t, p >= 1.0 ? 1.0 : e);
        if (p < 1.0) return true;
        auto& all = runs();
        // Unregistered before the completion runs, so isAnimating no longer counts this run and a
        // new animation started from the completion does not supersede it.
        all.erase(std::remove(all.begin(), all.end(), run), all.end());
        if (run->completion) {
            // Moved out first, so it runs at most once.
            auto done = std::move(run->completion);
            done(run->finished);
        }
        return false;
    });
}

void View::animate(double duration, const std::function<void()>& animations,
                   std::function<void(bool)> completion) {
    animate(duration, 0, AnimationCurve::EaseInOut, animations, std::move(completion));
}

// Also true while a run is still waiting for its delay.
bool View::isAnimating(const View* view) {
    for (auto& run : runs())
        for (const Track& t : run->tracks)
            if (t.guard && t.view == view && !t.superseded) return true;
    return false;
}

// Two halves of duration / 2 each. The first squashes from to zero width at its horizontal centre
// with EaseIn. The second adds to the container and widens it from its own centre with EaseOut.
void View::transition(View* from, View* to, double duration, std::function<void(bool)> completion) {
    if (!from || !to) {
        if (completion) completion(false);
        return;
    }
    // Guarded pointers, because any of the three views may be destroyed between the halves.
    QPointer<View> container = from->superview();
    QPointer<View> f(from), t(to);
    const QRectF full = from->frame();
    QRectF thin = full;
    // Frame (0,0,200,100) gives a thin frame of (100,0,0,100).
    thin.setLeft(full.center().x());
    thin.setWidth(0);
    animate(
        duration / 2, 0, AnimationCurve::EaseIn, [&] { from->setFrame(thin); },
        [=](bool) {
            if (f) {
                f->removeFromSuperview();
                // Restored outside animate, so from is left detached at its original size.
                f->setFrame(full);
            }
            // The second half is skipped and completion gets false when the container or to is
            // gone.
            if (!container || !t) {
                if (completion) completion(false);
                return;
            }
            const QRectF target = t->frame();
            QRectF start = target;
            start.setLeft(target.center().x());
            start.setWidth(0);
            // Set before the view joins the container, so it first appears collapsed.
            t->setFrame(start);
            container->addSubview(t);
            animate(
                duration / 2, 0, AnimationCurve::EaseOut, [&] { t->setFrame(target); },
                [completion](bool finished) {
                    // Passes on the second half's finished flag; the first half's flag is dropped.
                    if (completion) completion(finished);
                });
        });
}
