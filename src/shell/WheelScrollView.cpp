/*
 * Sizes a full-width band between two converted grid rows, with height 0 when the bottom lies
 * above the top, and turns wheel movement into onScroll calls. Events with no handler or no
 * movement go on to View.
 */
#include "shell/WheelScrollView.h"

#include <QWheelEvent>
#include <algorithm>

#include "uikit/ImageUtil.h"

WheelScrollView::WheelScrollView(const QRectF& screenBounds, int topGridY, int bottomGridY)
    : View(QRectF(0, ImageUtil::convertY(topGridY), screenBounds.width(),
                  std::max(0.0, double(ImageUtil::convertY(bottomGridY)) - ImageUtil::convertY(topGridY)))) {}

double WheelScrollView::wheelPoints(const QWheelEvent* event) {
    const QPoint pixels = event->pixelDelta();
    return !pixels.isNull() ? pixels.y() : event->angleDelta().y() / 120.0 * 40.0;
}

void WheelScrollView::wheelEvent(QWheelEvent* event) {
    const double dy = wheelPoints(event);
    if (onScroll && dy != 0) {
        // The sign flips because onScroll takes down as positive: one notch up is 40 points, so it
        // scrolls by -40.
        onScroll(-dy);
        event->accept();
        return;
    }
    View::wheelEvent(event);
}
