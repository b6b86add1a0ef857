/*
 * Keeps a list of colours and paints them as a top-to-bottom linear gradient through the middle of
 * its bounds. Setting the colours repaints, and an empty list paints nothing.
 */
#include "uikit/GradientLayer.h"

#include <QLinearGradient>
#include <QPainter>

GradientLayer::GradientLayer(const QRectF& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void GradientLayer::setColors(const QList<QColor>& colors) {
    colors_ = colors;
    update();
}

void GradientLayer::drawContent(QPainter& painter, const QRectF& b) {
    if (colors_.isEmpty()) return;
    QLinearGradient g(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.bottom()));
    const int n = colors_.size();
    // Three colours get stops 0, 0.5 and 1, while a single colour gets stop 0 alone.
    for (int i = 0; i < n; ++i) g.setColorAt(n == 1 ? 0 : double(i) / (n - 1), colors_[i]);
    painter.fillRect(b, g);
}
