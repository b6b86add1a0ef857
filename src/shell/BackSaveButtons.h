#pragma once
#include <QList>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "uikit/ImageUtil.h"

// The back (tag 1) and save (tag 2) buttons under a settings form, side by
// side from x 33 at the given top, each sent to the screen's handler and
// added to its view. Answers them in that order.
template <class Screen>
QList<Button*> addBackSaveButtons(Screen* screen, int top, void (Screen::*clicked)(Button*)) {
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        33, top, 2, 82, 23, {QStringLiteral("button_back_up.png"), QStringLiteral("button_save_up.png")},
        {QStringLiteral("button_back_down.png"), QStringLiteral("button_save_down.png")});
    row.at(0)->setTag(1);
    row.at(1)->setTag(2);
    for (Button* b : row) {
        b->addTarget(screen, clicked);
        screen->view()->addSubview(b);
    }
    return row;
}
