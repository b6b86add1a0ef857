#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QWidget>
#include <functional>

// Animation timing curves, numbered as the screens number them.
enum class AnimationCurve { EaseInOut = 0, EaseIn = 1, EaseOut = 2, Linear = 3 };

// A view: a rectangle in points, placed in its superview by a frame kept as
// doubles (rounded only when the widget is placed), with its own alpha, used
// both for painting and for hit-testing: a hidden view, or one whose alpha is
// below 0.01, takes no taps and lets them through to what lies behind it.
//
// Every property that animates (frame, centre, alpha, transform) has a model
// value, which the getters answer at once, and a presentation value, which is
// what is drawn; inside View::animate() a setter changes the model and the
// presentation follows over the animation's time on the platform clock.
class View : public QWidget {
    Q_OBJECT
public:
    explicit View(const QRectF& frame = QRectF());
    ~View() override;

    QRectF frame() const { return frame_; }
    void setFrame(const QRectF& frame);
    QRectF bounds() const { return QRectF(QPointF(0, 0), frame_.size()); }
    QPointF center() const { return frame_.center(); }
    void setCenter(const QPointF& center);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    QTransform transform() const { return transform_; }
    void setTransform(const QTransform& transform);

    // What is on screen right now (differs from the model during an animation).
    QRectF presentationFrame() const { return presFrame_; }
    double presentationAlpha() const { return presAlpha_; }
    QTransform presentationTransform() const { return presTransform_; }
    // The alpha painting uses: this view's presentation alpha times its ancestors'.
    double effectiveAlpha() const;

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isUserInteractionEnabled() const { return interaction_; }
    void setUserInteractionEnabled(bool enabled);
    // True when a tap at a point of this view would reach it or its subviews.
    bool takesTaps() const;

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    bool clipsToBounds() const { return clips_; }
    void setClipsToBounds(bool clips) { clips_ = clips; }
    // A shadow drawn by the superview behind this view (so it may reach outside it).
    void setShadow(const QColor& color, double opacity, double radius, const QPointF& offset);

    // The view tree. addSubview puts the view on top of its new siblings.
    void addSubview(View* view);
    void insertSubview(View* view, int index);
    // Takes the view out of its superview; the caller then owns it (a view
    // out of every tree is not deleted by anyone else).
    void removeFromSuperview();
    // Takes the view out and deletes it once control returns to the event loop.
    void dispose();
    void bringSubviewToFront(View* view);
    View* superview() const;
    QList<View*> subviews() const;
    // The receiver when its tag matches, else the first match among its
    // descendants, depth first in subview order; nullptr when none.
    View* viewWithTag(int tag);

    // Responders: only text fields take the first responder; for any other view
    // these do nothing and answer false.
    virtual bool becomeFirstResponder() { return false; }
    virtual bool resignFirstResponder() { return true; }
    virtual bool isFirstResponder() const { return false; }
    // Resigns the first responder when it lies in this view's tree.
    bool endEditing();
    static View* currentFirstResponder();

    // A picture of the view and its subviews, one pixel per point, ignoring the
    // view's own alpha and position.
    QImage snapshot();

    // Animations on the platform clock. Inside `animations`, setters of frame,
    // centre, alpha and transform are animated; `completion` runs when the
    // animation ends (an empty completion is skipped).
    static void animate(double duration, double delay, AnimationCurve curve,
                        const std::function<void()>& animations,
                        std::function<void(bool finished)> completion = {});
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool finished)> completion = {});
    static bool isAnimating(const View* view);
    static double curveValue(AnimationCurve curve, double progress);

    // Replaces `from` by `to` in from's superview over `duration`, folding the
    // old picture away and the new one in (a sideways flip).
    static void transition(View* from, View* to, double duration, std::function<void(bool)> completion = {});

    // Internal: called by the animation engine.
    enum class Property { Frame, Alpha, Transform };
    void setPresentation(Property property, const QRectF& frame, double alpha, const QTransform& transform);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Subclasses draw their content here; the painter already carries the alpha.
    virtual void drawContent(QPainter& painter, const QRectF& bounds);
    void applyGeometry();
    void updateHitTesting();
    void setFirstResponderView(View* view);

private:
    QRectF frame_, presFrame_;
    double alpha_ = 1.0, presAlpha_ = 1.0;
    QTransform transform_, presTransform_;
    bool hidden_ = false;
    bool interaction_ = true;
    int tag_ = 0;
    QColor background_ = Qt::transparent;
    double cornerRadius_ = 0;
    bool clips_ = false;
    QColor shadowColor_;
    double shadowOpacity_ = 0, shadowRadius_ = 0;
    QPointF shadowOffset_;
};
