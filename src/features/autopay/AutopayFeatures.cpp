#include "features/autopay/AutopayFeatures.h"

#include "features/autopay/BankPaymentActivationReceiptViewController.h"
#include "features/autopay/BankPaymentPanelViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationReceiptViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeEditionReceiptViewController.h"
#include "features/autopay/BankpaymentChargeReportReceiptViewController.h"
#include "shell/FeatureRegistry.h"

namespace {

template <class Receipt>
FeatureRegistry::Receipt receiptEntry(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Receipt(parent); },
            [](ViewController* screen, int archiveID) {
                if (auto* receipt = qobject_cast<Receipt*>(screen)) receipt->setArchiveID(archiveID);
            }};
}

template <class Step>
FeatureRegistry::Confirm stepEntry(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Step(parent); },
            [](ViewController* screen, const QString& inputCommand, int) {
                if (auto* step = qobject_cast<Step*>(screen)) step->setInputCommand(inputCommand);
            }};
}

}  // namespace

void registerAutopayFeatures() {
    FeatureRegistry::registerMenu(
        8, {QStringLiteral("BankPaymentPanelViewController"),
            [](QObject* parent) -> ViewController* { return new BankPaymentPanelViewController(parent); }});

    // One tracking-number step serves cancellation (99) and edition (105); the code tells them apart.
    FeatureRegistry::registerConfirm(
        {99, 105},
        {QStringLiteral("BankpaymentChargeDeactivationEditionConfirmViewController"),
         [](QObject* parent) -> ViewController* {
             return new BankpaymentChargeDeactivationEditionConfirmViewController(parent);
         },
         [](ViewController* screen, const QString& inputCommand, int replyCode) {
             if (auto* step =
                     qobject_cast<BankpaymentChargeDeactivationEditionConfirmViewController*>(screen)) {
                 step->setInputCommand(inputCommand);
                 step->setCommand(replyCode);
             }
         }});
    FeatureRegistry::registerConfirm({101}, stepEntry<BankpaymentChargeDeactivationFinalizeViewController>(
                                                "BankpaymentChargeDeactivationFinalizeViewController"));
    FeatureRegistry::registerConfirm({107}, stepEntry<BankpaymentChargeEditionFinalizeViewController>(
                                                "BankpaymentChargeEditionFinalizeViewController"));

    FeatureRegistry::registerReceipt({97}, receiptEntry<BankPaymentActivationReceiptViewController>(
                                               "BankPaymentActivationReceiptViewController"));
    FeatureRegistry::registerReceipt({103}, receiptEntry<BankpaymentChargeDeactivationReceiptViewController>(
                                                "BankpaymentChargeDeactivationReceiptViewController"));
    FeatureRegistry::registerReceipt({109}, receiptEntry<BankpaymentChargeEditionReceiptViewController>(
                                                "BankpaymentChargeEditionReceiptViewController"));
    FeatureRegistry::registerReceipt({123}, receiptEntry<BankpaymentChargeReportReceiptViewController>(
                                                "BankpaymentChargeReportReceiptViewController"));
}
