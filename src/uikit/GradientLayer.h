#pragma once
#include <QList>

#include "platform/ui/View.h"

// A vertical gradient of evenly spaced colours, top to bottom, over its bounds.
class GradientLayer : public View {
    Q_OBJECT
public:
    explicit GradientLayer(const QRectF& frame);
    QList<QColor> colors() const { return colors_; }
    void setColors(const QList<QColor>& colors);
    double opacity() const { return alpha(); }
    void setOpacity(double opacity) { setAlpha(opacity); }

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    QList<QColor> colors_;
};
