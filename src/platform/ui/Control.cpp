/*
 * Keeps a control's enabled, selected and highlighted flags, each setter repainting, and a list of
 * actions that sendActionsForControlEvents runs when their event bits match and their target, if
 * given, still lives.
 */
#include "platform/ui/Control.h"

Control::Control(const QRectF& frame) : View(frame) {}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    // A disabled control cannot stay highlighted.
    if (!enabled) highlighted_ = false;
    update();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    update();
}

void Control::addTarget(QObject* target, std::function<void(Control*)> action, int events) {
    if (!action) return;
    // A null target leaves the action unguarded, so it runs whenever its events match.
    targets_.push_back(Target{target, target != nullptr, std::move(action), events});
}

void Control::removeAllTargets() {
    targets_.clear();
}

bool Control::hasTargets(int events) const {
    for (const Target& t : targets_)
        if ((t.events & events) && (!t.guarded || t.target)) return true;
    return false;
}

void Control::sendActionsForControlEvents(int events) {
    // Copy first: an action may add or remove targets, or delete this control.
    const std::vector<Target> copy = targets_;
    QPointer<Control> self(this);
    for (const Target& t : copy) {
        if (!(t.events & events)) continue;
        if (t.guarded && !t.target) continue;
        // An earlier action may have deleted this control; stop before touching it.
        if (!self) return;
        t.action(this);
    }
}
