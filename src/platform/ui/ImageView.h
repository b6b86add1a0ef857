#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

// A view that shows one image stretched over its bounds. Like the phone's,
// it takes no taps of its own: they reach what lies behind it.
class ImageView : public View {
    Q_OBJECT
public:
    explicit ImageView(const QRectF& frame = QRectF());
    // Sized to the image: frame (0, 0, image width, image height).
    explicit ImageView(const Image& image);

    Image image() const { return image_; }
    void setImage(const Image& image);

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    Image image_;
};
