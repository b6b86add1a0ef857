/*
 * Watches mouse presses and releases for the whole application through an event filter, and fires
 * the action when a left press inside the view or any widget within it is released there within 10
 * points of where it was pressed. The filter never consumes an event, so the touched widget
 * handles the tap as usual. A press records the nearest View at or above the pressed widget, which
 * the optional filter is then asked about.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/ui/View.h"

TapGestureRecognizer::TapGestureRecognizer(View* view, std::function<void()> action)
    : QObject(view), view_(view), viewRaw_(view), action_(std::move(action)) {
    QCoreApplication::instance()->installEventFilter(this);
}

TapGestureRecognizer::~TapGestureRecognizer() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

View* TapGestureRecognizer::view() const {
    return view_ ? viewRaw_ : nullptr;
}

bool TapGestureRecognizer::eventFilter(QObject* watched, QEvent* event) {
    if (!view_ || !watched->isWidgetType()) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w != viewRaw_ && !viewRaw_->isAncestorOf(w)) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPointF global = mouse->globalPosition();
    if (type == QEvent::MouseButtonPress) {
        // A press travels up the parents until one takes it: keep the first, deepest one.
        if (tracking_ && global == pressAt_) return false;
        tracking_ = true;
        pressAt_ = global;
        View* touched = nullptr;
        for (QWidget* p = w; p && !touched; p = p->parentWidget()) touched = qobject_cast<View*>(p);
        pressed_ = touched;
        pressedView_ = touched;
        return false;
    }
    if (!tracking_) return false;
    tracking_ = false;
    // The distance is Manhattan: a release 6 across and 5 down from the press is 11 away, and no
    // tap fires.
    if ((global - pressAt_).manhattanLength() > 10) return false;
    View* touched = pressed_ ? pressedView_ : nullptr;
    if (filter_ && !filter_(touched)) return false;
    if (action_) action_();
    return false;
}
