/*
 * Draws a cheque panel's background and works out where it lies on the 240 by 320 grid.
 */
#include "features/cheques/ChequePanel.h"

#include <cmath>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "uikit/ImageUtil.h"

ChequePanel ChequePanel::add(View* view, int width, int height, const QString& imageName, double paddingTop) {
    ImageView* picture = paddingTop != 0 ? ImageUtil::createBackground(width, height, paddingTop, imageName)
                                         : ImageUtil::createBackground(width, height, imageName);
    view->addSubview(picture);
    ChequePanel p;
    p.left = (240 - width) / 2;
    // For example, height 241, paddingTop 14 and scaleY 2 give top = 39 + 7 = 46. A scaleY of zero
    // or below drops the padding instead of dividing by it.
    const double down = ImageUtil::scaleY() > 0 ? paddingTop / ImageUtil::scaleY() : 0;
    p.top = (320 - height) / 2 + int(std::lround(down));
    p.width = width;
    p.height = height;
    return p;
}
