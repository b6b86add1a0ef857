#pragma once
#include <QList>

#include "platform/ui/Button.h"
#include "uikit/RadioButton.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "support/ScreenDriver.h"

// The button tagged `tag` below `root` that the user can see, the nearest to
// `root` first (a screen's own buttons before those inside its parts), then
// in the order the views were added. Only buttons count, since labels and
// fields carry tags too (account types); a radio button's own button is part
// of the radio button, not one of the screen's buttons.
inline Button* visibleButton(const ScreenDriver& driver, View* root, int tag) {
    if (!root) return nullptr;
    QList<View*> all = root->subviews();
    for (int i = 0; i < all.size(); ++i) all.append(all[i]->subviews());
    for (View* v : all)
        if (auto* b = qobject_cast<Button*>(v);
            b && b->tag() == tag && driver.isVisible(b) && !qobject_cast<RadioButton*>(b->superview()))
            return b;
    return nullptr;
}

// The same on a screen's own view (none for no screen).
inline Button* visibleButton(const ScreenDriver& driver, ViewController* screen, int tag) {
    return visibleButton(driver, screen ? screen->view() : nullptr, tag);
}

// The same on the whole window: the screen on top, an alert over it...
inline Button* visibleButton(const ScreenDriver& driver, int tag) {
    return visibleButton(driver, driver.rootView(), tag);
}
