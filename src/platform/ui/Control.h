#pragma once
#include <type_traits>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/ui/View.h"

// Control events, numbered as the screens number them.
namespace ControlEvent {
constexpr int TouchDown = 1 << 0;
constexpr int TouchUpInside = 1 << 6;
constexpr int ValueChanged = 1 << 12;
constexpr int EditingDidBegin = 1 << 16;
constexpr int EditingChanged = 1 << 17;
constexpr int EditingDidEnd = 1 << 18;
constexpr int EditingDidEndOnExit = 1 << 19;
}  // namespace ControlEvent

// A view that sends actions to targets when events happen to it. The target is
// held weakly: an action whose target is gone is skipped.
class Control : public View {
    Q_OBJECT
public:
    explicit Control(const QRectF& frame = QRectF());

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    void addTarget(QObject* target, std::function<void(Control* sender)> action,
                   int events = ControlEvent::TouchUpInside);
    // A member of the target taking the sender, e.g. &Screen::btnClicked with
    // void btnClicked(Button* sender).
    // The method alone decides T, so a screen can pass `this` with a method of its base.
    template <class T, class S>
    void addTarget(std::type_identity_t<T>* target, void (T::*method)(S*),
                   int events = ControlEvent::TouchUpInside) {
        QPointer<T> guard(target);
        addTarget(
            target,
            [guard, method](Control* sender) {
                if (!guard) return;
                if (S* s = qobject_cast<S*>(sender)) (guard.data()->*method)(s);
            },
            events);
    }
    template <class T>
    void addTarget(std::type_identity_t<T>* target, void (T::*method)(),
                   int events = ControlEvent::TouchUpInside) {
        QPointer<T> guard(target);
        addTarget(
            target,
            [guard, method](Control*) {
                if (guard) (guard.data()->*method)();
            },
            events);
    }
    void removeAllTargets();
    bool hasTargets(int events) const;
    void sendActionsForControlEvents(int events);

private:
    struct Target {
        QPointer<QObject> target;
        bool guarded = false;
        std::function<void(Control*)> action;
        int events = 0;
    };
    std::vector<Target> targets_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};
