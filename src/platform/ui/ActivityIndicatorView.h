#pragma once
#include "platform/ui/View.h"

class QTimer;

// A spinning activity indicator. Style 0 is the large white one (37 points),
// 1 the small white and 2 the small grey one (20 points). The spokes turn with
// the platform clock; a stopped indicator is hidden.
class ActivityIndicatorView : public View {
    Q_OBJECT
public:
    explicit ActivityIndicatorView(int style = 0);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    int style() const { return style_; }

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    int style_;
    bool animating_ = false;
    QTimer* timer_ = nullptr;
};
