/*
 * Draws a twelve-spoke indicator whose lit spoke follows the platform clock, and shows or hides
 * the view as it starts and stops. startAnimating makes one 80 ms repaint timer and reuses it on
 * later starts, and only under a real clock.
 */
#include "platform/ui/ActivityIndicatorView.h"

#include <QPainter>
#include <QTimer>
#include <cmath>

#include "platform/ui/PlatformClock.h"

ActivityIndicatorView::ActivityIndicatorView(int style)
    : View(QRectF(0, 0, style == 0 ? 37 : 20, style == 0 ? 37 : 20)), style_(style) {
    setUserInteractionEnabled(false);
    setHidden(true);
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
    // Real time needs repaints; a manual clock repaints when tests advance it.
    if (!PlatformClock::isManual()) {
        if (!timer_) {
            timer_ = new QTimer(this);
            timer_->setInterval(80);
            connect(timer_, &QTimer::timeout, this, [this] { update(); });
        }
        timer_->start();
    }
    update();
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (timer_) timer_->stop();
    setHidden(true);
}

void ActivityIndicatorView::drawContent(QPainter& painter, const QRectF& bounds) {
    const int spokes = 12;
    // The lit spoke moves twelve times per clock unit: at now() = 2.3 the step is floor(27.6) % 12
    // = 3.
    const int step = int(std::floor(PlatformClock::now() * spokes)) % spokes;
    const QPointF c = bounds.center();
    const double outer = bounds.width() / 2.0;
    const double inner = outer * 0.45;
    const QColor base = style_ == 2 ? QColor(128, 128, 128) : QColor(Qt::white);
    QPen pen;
    pen.setCapStyle(Qt::RoundCap);
    pen.setWidthF(std::max(2.0, bounds.width() / 10.0));
    for (int i = 0; i < spokes; ++i) {
        const double angle = 2 * M_PI * i / spokes;
        QColor col = base;
        // How many places spoke i trails the lit spoke, kept in 0..11 even when step < i: with
        // step 3 and spoke 5, ((-2 % 12) + 12) % 12 = 10, so alpha 1 - 0.7 = 0.3.
        const int age = ((step - i) % spokes + spokes) % spokes;
        col.setAlphaF(animating_ ? 1.0 - age * 0.07 : 0.3);
        pen.setColor(col);
        painter.setPen(pen);
        const QPointF d(std::sin(angle), -std::cos(angle));
        // The outer end is pulled in by half the pen width, so the round cap stays inside the
        // bounds.
        painter.drawLine(c + d * inner, c + d * (outer - pen.widthF() / 2));
    }
}
