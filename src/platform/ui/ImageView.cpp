/*
 * Paints its image's whole pixmap stretched over the bounds, with no regard for aspect ratio. Both
 * constructors turn off interaction, setImage asks for a repaint, and a null image draws nothing.
 */
#include "platform/ui/ImageView.h"

#include <QPainter>

ImageView::ImageView(const QRectF& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(const Image& image) : View(QRectF(QPointF(0, 0), image.size())), image_(image) {
    setUserInteractionEnabled(false);
}

void ImageView::setImage(const Image& image) {
    image_ = image;
    update();
}

void ImageView::drawContent(QPainter& painter, const QRectF& bounds) {
    if (!image_.isNull()) painter.drawPixmap(bounds, image_.pixmap(), QRectF(image_.pixmap().rect()));
}
