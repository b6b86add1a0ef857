#pragma once
#include <QtGlobal>

class FeatureViewController;
class Label;

namespace topup {

// A receipt's value label: white, 17 points, 18 high, empty, on the screen.
Label* receiptLabel(FeatureViewController* screen, int left, int top, int width, qint64 alignment);

}  // namespace topup
