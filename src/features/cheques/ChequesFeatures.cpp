/*
 * Fills the feature registry for the cheques area. It includes each screen it registers, so the
 * factories are built from the concrete types. The menu entry gets a lambda that makes a
 * ChequeCardViewController with the given parent, while the confirm and receipt entries come from
 * the registry's confirmOf and receiptOf templates. The reply numbers are passed in braces, so
 * each entry can take a list of them.
 */
#include "features/cheques/ChequesFeatures.h"

#include "features/cheques/BouncedChequeReceiptViewController.h"
#include "features/cheques/BouncedChequeReportReceiptViewController.h"
#include "features/cheques/ChequeBookReceiptViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeConfirmRecieptViewController.h"
#include "features/cheques/ChequeInquiryRecieptViewController.h"
#include "features/cheques/ChqueBookConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedReceiptViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmReceiptViewController.h"
#include "features/cheques/SpecialChequeDeleteConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteReceiptViewController.h"
#include "features/cheques/SpecialChequeEditConfirmViewController.h"
#include "features/cheques/SpecialChequeEditReceiptViewController.h"
#include "features/cheques/SpecialChequeReportReceiptViewController.h"
#include "shell/FeatureRegistry.h"

void registerChequesFeatures() {
    // 7 is the menu position, the string gives the class name, and the lambda creates a new screen
    // on each call.
    FeatureRegistry::registerMenu(
        7, {QStringLiteral("ChequeCardViewController"),
            [](QObject* parent) -> ViewController* { return new ChequeCardViewController(parent); }});
    // In these entries each confirmed reply has its receipt two numbers on: 93 and 95, 111 and
    // 113, 115 and 117, 133 and 135, 137 and 139. ChqueBookConfirmViewController sends request 94
    // between the first pair.
    FeatureRegistry::registerConfirm({93}, FeatureRegistry::confirmOf<ChqueBookConfirmViewController>());
    FeatureRegistry::registerConfirm({111},
                                     FeatureRegistry::confirmOf<SpecialChequeConfirmConfirmViewController>());
    FeatureRegistry::registerConfirm({115},
                                     FeatureRegistry::confirmOf<SpecialChequeClosedConfirmViewController>());
    FeatureRegistry::registerConfirm({133},
                                     FeatureRegistry::confirmOf<SpecialChequeEditConfirmViewController>());
    FeatureRegistry::registerConfirm({137},
                                     FeatureRegistry::confirmOf<SpecialChequeDeleteConfirmViewController>());
    // The receipts of 13, 19, 89, 91 and 119 have no confirm screen registered here; 19 answers
    // the request 18 that ChequeInquiryViewController sends.
    FeatureRegistry::registerReceipt({13}, FeatureRegistry::receiptOf<ChequeConfirmRecieptViewController>());
    FeatureRegistry::registerReceipt({19}, FeatureRegistry::receiptOf<ChequeInquiryRecieptViewController>());
    FeatureRegistry::registerReceipt({89}, FeatureRegistry::receiptOf<BouncedChequeReceiptViewController>());
    FeatureRegistry::registerReceipt({91},
                                     FeatureRegistry::receiptOf<BouncedChequeReportReceiptViewController>());
    FeatureRegistry::registerReceipt({95}, FeatureRegistry::receiptOf<ChequeBookReceiptViewController>());
    FeatureRegistry::registerReceipt({113},
                                     FeatureRegistry::receiptOf<SpecialChequeConfirmReceiptViewController>());
    FeatureRegistry::registerReceipt({117},
                                     FeatureRegistry::receiptOf<SpecialChequeClosedReceiptViewController>());
    FeatureRegistry::registerReceipt({119},
                                     FeatureRegistry::receiptOf<SpecialChequeReportReceiptViewController>());
    FeatureRegistry::registerReceipt({135},
                                     FeatureRegistry::receiptOf<SpecialChequeEditReceiptViewController>());
    FeatureRegistry::registerReceipt({139},
                                     FeatureRegistry::receiptOf<SpecialChequeDeleteReceiptViewController>());
}
