#include "features/bills_loans/BillsLoansReceiptAlert.h"

#include "shell/FeatureConfirmViewController.h"
#include "util/Utility.h"

void alertIfNotReadWhole(bool readWhole) {
    if (readWhole) return;
    Utility::showAllert(QStringLiteral("پیام سیستم"), FeatureConfirmViewController::extractionErrorText(),
                        QStringLiteral("تایید"));
}
