#pragma once
#include <QString>

#include "platform/ui/View.h"

class Button;

// What the observer of a radio group hears when the user taps one of its buttons.
class RadioButtonDelegate {
public:
    virtual ~RadioButtonDelegate() = default;
    virtual void radioButtonSelectedAtIndex(quint64 index, const QString& groupId) = 0;
};

// A 22 by 22 point radio button. Selection is exclusive among all radio
// buttons of the process with the same group id, on whatever screen they
// stand; each group has one observer, the one registered last. Buttons and
// observers are held weakly, so a screen that is gone simply drops out.
class RadioButton : public View {
    Q_OBJECT
public:
    RadioButton();
    RadioButton(const QString& groupId, quint64 index);

    QString groupId() const { return groupId_; }
    void setGroupId(const QString& id) { groupId_ = id; }
    quint64 index() const { return index_; }
    void setIndex(quint64 index) { index_ = index; }

    void handleButtonTap(Button* button);
    void otherButtonSelected(RadioButton* selected);
    void clearSelection();
    void setSelectionTrue();
    bool isSelected() const;
    void setEnable(unsigned char enable);
    Button* button() const { return button_; }

    static void buttonSelected(RadioButton* button);
    // The observer must implement RadioButtonDelegate; an empty id or nullptr changes nothing.
    static void addObserverForGroupId(const QString& groupId, QObject* observer);
    static void registerInstance(RadioButton* button);
    static int instanceCount();

private:
    void defaultInit();
    QString groupId_;
    quint64 index_ = 0;
    Button* button_ = nullptr;
};
