/*
 * Registers the bills-and-loans screens with the feature registry when called. One menu entry
 * carries a factory that builds a BillFacilityViewController under the parent it is given.
 * Confirmation and receipt screens are keyed by reply number and are built through the registry's
 * confirmOf and receiptOf helpers rather than hand-written factories.
 */
#include "features/bills_loans/BillsLoansFeatures.h"

#include "features/bills_loans/BillFacilityViewController.h"
#include "features/bills_loans/BillPaymentReceiptViewController.h"
#include "features/bills_loans/DelRegularFacilityPaymentConfirmVIewControl.h"
#include "features/bills_loans/DelRegularFacilityRecieptViewController.h"
#include "features/bills_loans/FacilityConfirmViewController.h"
#include "features/bills_loans/FacilityPaymentRecieptViewController.h"
#include "features/bills_loans/RegularFacilityPaymentConfirmViewController.h"
#include "features/bills_loans/RegularFacilityPaymentReceiptViewController.h"
#include "shell/FeatureRegistry.h"

void registerBillsLoansFeatures() {
    // The factory creates a new screen on each call and passes it the parent the registry
    // supplies.
    FeatureRegistry::registerMenu(
        4, {QStringLiteral("BillFacilityViewController"),
            [](QObject* parent) -> ViewController* { return new BillFacilityViewController(parent); }});

    // Of these screens, FacilityConfirmViewController goes on to send request 46 and
    // DelRegularFacilityPaymentConfirmVIewControl sends request 60.
    FeatureRegistry::registerConfirm({45}, FeatureRegistry::confirmOf<FacilityConfirmViewController>());
    FeatureRegistry::registerConfirm(
        {55}, FeatureRegistry::confirmOf<RegularFacilityPaymentConfirmViewController>());
    FeatureRegistry::registerConfirm(
        {59}, FeatureRegistry::confirmOf<DelRegularFacilityPaymentConfirmVIewControl>());

    // Receipts: 11 for a bill payment, 47 for a loan instalment, and 57 and 61 for setting up and
    // cancelling a standing payment.
    FeatureRegistry::registerReceipt({11}, FeatureRegistry::receiptOf<BillPaymentReceiptViewController>());
    FeatureRegistry::registerReceipt({47},
                                     FeatureRegistry::receiptOf<FacilityPaymentRecieptViewController>());
    FeatureRegistry::registerReceipt(
        {57}, FeatureRegistry::receiptOf<RegularFacilityPaymentReceiptViewController>());
    FeatureRegistry::registerReceipt({61},
                                     FeatureRegistry::receiptOf<DelRegularFacilityRecieptViewController>());
}
