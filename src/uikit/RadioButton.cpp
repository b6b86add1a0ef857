/*
 * Keeps a process-wide weak list of radio buttons and one weak observer per group id. A tap
 * selects the tapped button, tells the group's observer, then deselects every other live button
 * with the same group id. Entries of destroyed buttons turn null and are pruned whenever the list
 * is touched.
 */
#include "uikit/RadioButton.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include "platform/ui/Button.h"
#include "uikit/Art.h"

namespace {
// A function-local static, so the list is built on first use whatever the order of static
// initialisation.
QList<QPointer<RadioButton>>& instances() {
    static QList<QPointer<RadioButton>> list;
    return list;
}
// Insert replaces any earlier observer for the same id, and a destroyed observer reads back as
// null.
QHash<QString, QPointer<QObject>>& observers() {
    static QHash<QString, QPointer<QObject>> table;
    return table;
}
}  // namespace

RadioButton::RadioButton() : View(QRectF(0, 0, 22, 22)) {
    defaultInit();
}

RadioButton::RadioButton(const QString& groupId, quint64 index) : RadioButton() {
    groupId_ = groupId;
    index_ = index;
}

void RadioButton::defaultInit() {
    Art::load();
    setFrame(QRectF(0, 0, 22, 22));
    button_ = new Button(Button::Custom, QRectF(0, 0, 22, 22));
    button_->setAdjustsImageWhenHighlighted(false);
    button_->setImage(Image::named(QStringLiteral("RadioButton-Unselected")), Button::Normal);
    button_->setImage(Image::named(QStringLiteral("RadioButton-Selected")), Button::Selected);
    button_->addTarget(this, &RadioButton::handleButtonTap);
    addSubview(button_);
    registerInstance(this);
}

void RadioButton::handleButtonTap(Button*) {
    button_->setSelected(true);
    buttonSelected(this);
}

void RadioButton::otherButtonSelected(RadioButton*) {
    if (button_->isSelected()) button_->setSelected(false);
}

void RadioButton::clearSelection() {
    if (button_->isSelected()) button_->setSelected(false);
}

void RadioButton::setSelectionTrue() {
    button_->setSelected(true);
}

bool RadioButton::isSelected() const {
    return button_->isSelected();
}

void RadioButton::setEnable(unsigned char enable) {
    button_->setEnabled(enable != 0);
}

void RadioButton::buttonSelected(RadioButton* button) {
    if (!button) return;
    // Tracked by QPointer, and group and index are copied first, so the loop stays valid even if
    // the observer's callback destroys the tapped button.
    QPointer<RadioButton> selected(button);
    const QString group = button->groupId_;
    const quint64 index = button->index_;
    // The observer first, then the other buttons of the group.
    if (QObject* o = observers().value(group).data()) {
        // An observer that does not implement RadioButtonDelegate is skipped without notice.
        if (auto* d = dynamic_cast<RadioButtonDelegate*>(o)) d->radioButtonSelectedAtIndex(index, group);
    }
    // Iterates a copy, so buttons created or destroyed inside otherButtonSelected cannot disturb
    // the loop.
    const QList<QPointer<RadioButton>> all = instances();
    for (const QPointer<RadioButton>& other : all) {
        if (!other || other == selected) continue;
        if (other->groupId_ == group) other->otherButtonSelected(selected.data());
    }
    instances().removeAll(nullptr);
}

void RadioButton::addObserverForGroupId(const QString& groupId, QObject* observer) {
    if (!observer || groupId.isEmpty()) return;
    observers().insert(groupId, observer);
}

void RadioButton::registerInstance(RadioButton* button) {
    instances().removeAll(nullptr);
    instances().append(button);
}

int RadioButton::instanceCount() {
    instances().removeAll(nullptr);
    return instances().size();
}
