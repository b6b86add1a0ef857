#pragma once
#include <QRectF>
#include <functional>

#include "platform/ui/View.h"

class QWheelEvent;

// A full-width band of the screen, from grid row `topGridY` down to
// `bottomGridY`, that hands the mouse wheel's movement to `onScroll`, so a
// list longer than the band is all reachable.
class WheelScrollView : public View {
public:
    WheelScrollView(const QRectF& screenBounds, int topGridY, int bottomGridY);

    // Points to scroll by (down is positive).
    std::function<void(double)> onScroll;

    // One wheel event's movement in points, up positive: the pixels where the
    // device gives them, else 40 points a notch.
    static double wheelPoints(const QWheelEvent* event);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
