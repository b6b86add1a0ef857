#pragma once
#include <QImage>

// Picture effects the widgets need.
class ImageEffects {
public:
    // A Gaussian blur of the given radius (standard deviation, in pixels),
    // approximated by three box blurs; the result has the input's size.
    static QImage gaussianBlur(const QImage& image, double radius);
};
