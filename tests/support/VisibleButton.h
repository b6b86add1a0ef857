#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "support/ScreenDriver.h"

// The first button tagged `tag` below `root`, depth first, that the user can
// see. Only buttons count: labels and fields carry tags too (account types).
inline Button* visibleButtonTagged(ScreenDriver& driver, View* root, int tag) {
    if (!root) return nullptr;
    for (View* child : root->subviews()) {
        if (auto* b = qobject_cast<Button*>(child); b && b->tag() == tag && driver.isVisible(b)) return b;
        if (Button* found = visibleButtonTagged(driver, child, tag)) return found;
    }
    return nullptr;
}
