/*
 * Raises the not-read-whole receipt alert with a fixed confirm button title.
 */
#include "features/bills_loans/BillsLoansReceiptAlert.h"

#include "shell/FeatureReceiptViewController.h"

void alertIfNotReadWhole(bool readWhole) {
    FeatureReceiptViewController::alertUnlessReadWhole(readWhole, QStringLiteral("تایید"));
}
