/*
 * Scrolls a clipped band of rows. The band is a view starting at the top grid row, and content_ is
 * a child moved up by offset_. Rows arrive in screen coordinates and are shifted into the band's.
 * Every offset change goes through setScrollOffset, which clamps it to between 0 and the content
 * height minus the band height.
 */
#include "features/bills_loans/LoanScrollView.h"

#include <QWheelEvent>
#include <algorithm>

#include "shell/WheelScrollView.h"
#include "uikit/ImageUtil.h"

LoanScrollView::LoanScrollView(const QRectF& screenBounds, int topGridY, int bottomGridY)
    : View(QRectF(0, ImageUtil::convertY(topGridY), screenBounds.width(),
                  std::max(0, ImageUtil::convertY(bottomGridY) - ImageUtil::convertY(topGridY)))) {
    setClipsToBounds(true);
    content_ = new View(QRectF(0, 0, screenBounds.width(), 0));
    addSubview(content_);
}

void LoanScrollView::addRow(View* row) {
    // Moves the row from screen y to band y by subtracting the band's top.
    row->setFrame(row->frame().translated(0, -frame().y()));
    content_->addSubview(row);
}

void LoanScrollView::clearRows() {
    const QList<View*> rows = content_->findChildren<View*>(QString(), Qt::FindDirectChildrenOnly);
    for (View* v : rows) v->dispose();
    // With no rows the content height becomes 0, and the offset goes back to the first row.
    setContentBottom(0);
    setScrollOffset(0);
}

void LoanScrollView::setContentBottom(int bottomGridY) {
    const double height = std::max(0.0, ImageUtil::convertY(bottomGridY) - frame().y());
    content_->setFrame(QRectF(0, -offset_, frame().width(), height));
    // Re-clamps the current offset, since a shorter content lowers the maximum.
    setScrollOffset(offset_);
}

double LoanScrollView::maximumScrollOffset() const {
    return std::max(0.0, content_->frame().height() - frame().height());
}

void LoanScrollView::setScrollOffset(double offset) {
    // For example, content 300 high in a band 200 high allows offsets 0 to 100, so a request of
    // 150 becomes 100.
    offset_ = std::clamp(offset, 0.0, maximumScrollOffset());
    QRectF f = content_->frame();
    f.moveTop(-offset_);
    content_->setFrame(f);
}

void LoanScrollView::wheelEvent(QWheelEvent* event) {
    const double dy = WheelScrollView::wheelPoints(event);
    if (dy != 0) {
        // The delta is subtracted, so a positive delta lowers the offset and scrolls toward the
        // first row.
        setScrollOffset(offset_ - dy);
        event->accept();
        return;
    }
    // A zero delta is passed to the base view rather than accepted.
    View::wheelEvent(event);
}
