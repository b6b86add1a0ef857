#include "features/topup/TopupReceiptSupport.h"

#include "shell/FeatureConfirmViewController.h"
#include "util/Utility.h"

namespace topup {

Label* receiptLabel(FeatureViewController* screen, int left, int top, int width, qint64 alignment) {
    return screen->createFrameLabel(left, top, width, 18, 17, Qt::white, alignment);
}

void showExtractionError() {
    Utility::alert(FeatureConfirmViewController::extractionErrorText());
}

}  // namespace topup
