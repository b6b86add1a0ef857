/*
 * Builds a receipt value label through the screen's frame-label factory, with height 18, size 17
 * and white text.
 */
#include "features/topup/TopupReceiptSupport.h"

#include "shell/FeatureViewController.h"

namespace topup {

Label* receiptLabel(FeatureViewController* screen, int left, int top, int width, qint64 alignment) {
    return screen->createFrameLabel(left, top, width, 18, 17, Qt::white, alignment);
}

}  // namespace topup
