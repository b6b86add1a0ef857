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

namespace {

template <class Screen>
FeatureRegistry::Receipt receipt(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, int archiveID) {
                if (auto* r = qobject_cast<Screen*>(screen)) r->setArchiveID(archiveID);
            }};
}

template <class Screen>
FeatureRegistry::Confirm confirm(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, const QString& inputCommand, int replyCode) {
                Q_UNUSED(replyCode);
                if (auto* c = qobject_cast<Screen*>(screen)) c->setInputCommand(inputCommand);
            }};
}

}  // namespace

void registerBillsLoansFeatures() {
    FeatureRegistry::registerMenu(
        4, {QStringLiteral("BillFacilityViewController"),
            [](QObject* parent) -> ViewController* { return new BillFacilityViewController(parent); }});

    FeatureRegistry::registerConfirm({45},
                                     confirm<FacilityConfirmViewController>("FacilityConfirmViewController"));
    FeatureRegistry::registerConfirm({55}, confirm<RegularFacilityPaymentConfirmViewController>(
                                               "RegularFacilityPaymentConfirmViewController"));
    FeatureRegistry::registerConfirm({59}, confirm<DelRegularFacilityPaymentConfirmVIewControl>(
                                               "DelRegularFacilityPaymentConfirmVIewControl"));

    FeatureRegistry::registerReceipt(
        {11}, receipt<BillPaymentReceiptViewController>("BillPaymentReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {47}, receipt<FacilityPaymentRecieptViewController>("FacilityPaymentRecieptViewController"));
    FeatureRegistry::registerReceipt({57}, receipt<RegularFacilityPaymentReceiptViewController>(
                                               "RegularFacilityPaymentReceiptViewController"));
    FeatureRegistry::registerReceipt(
        {61}, receipt<DelRegularFacilityRecieptViewController>("DelRegularFacilityRecieptViewController"));
}
