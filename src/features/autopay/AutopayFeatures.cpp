/*
 * Registers the automatic-payment area. It adds the payment panel as main-menu entry 8, the
 * mobile-charge steps for held replies 99, 105, 101 and 107, and the charge receipts for 97, 103,
 * 109 and 123. It then adds the bill panel by name, the bill confirmation for 125 and the bill
 * receipts for 129 and 131. Most entries use the registry's generic confirmOf and receiptOf
 * helpers. The shared tracking-number step is written out because it needs the reply code as well
 * as the input command.
 */
#include "features/autopay/AutopayFeatures.h"

#include "features/autopay/BankPaymentActivationReceiptViewController.h"
#include "features/autopay/BankPaymentPanelViewController.h"
#include "features/autopay/BankpaymentBillActivationFinalizeViewController.h"
#include "features/autopay/BankpaymentBillActivationReceiptViewController.h"
#include "features/autopay/BankpaymentBillPanelViewController.h"
#include "features/autopay/BankpaymentBillReportReceiptViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationReceiptViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeEditionReceiptViewController.h"
#include "features/autopay/BankpaymentChargeReportReceiptViewController.h"
#include "shell/FeatureRegistry.h"

void registerAutopayFeatures() {
    // A menu entry carries only a name and a factory, with no setup step.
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
             // The reply code becomes the step's command: held reply 105 gives setCommand(105),
             // held reply 99 gives setCommand(99).
             if (auto* step =
                     qobject_cast<BankpaymentChargeDeactivationEditionConfirmViewController*>(screen)) {
                 step->setInputCommand(inputCommand);
                 step->setCommand(replyCode);
             }
         }});
    // The finalize and receipt screens below need nothing beyond what the generic helpers hand
    // over.
    FeatureRegistry::registerConfirm(
        {101}, FeatureRegistry::confirmOf<BankpaymentChargeDeactivationFinalizeViewController>());
    FeatureRegistry::registerConfirm(
        {107}, FeatureRegistry::confirmOf<BankpaymentChargeEditionFinalizeViewController>());

    FeatureRegistry::registerReceipt(
        {97}, FeatureRegistry::receiptOf<BankPaymentActivationReceiptViewController>());
    FeatureRegistry::registerReceipt(
        {103}, FeatureRegistry::receiptOf<BankpaymentChargeDeactivationReceiptViewController>());
    FeatureRegistry::registerReceipt(
        {109}, FeatureRegistry::receiptOf<BankpaymentChargeEditionReceiptViewController>());
    FeatureRegistry::registerReceipt(
        {123}, FeatureRegistry::receiptOf<BankpaymentChargeReportReceiptViewController>());

    // Automatic bill payment. Its panel takes no arguments: it opens as it was left.
    FeatureRegistry::registerScreen(
        QStringLiteral("BankpaymentBillPanelViewController"),
        {[](QObject* parent) -> ViewController* { return new BankpaymentBillPanelViewController(parent); },
         [](ViewController*, const QVariantMap&) {}});
    // These three bill entries use the same keys that registerAutopayBillFeatures registers, here
    // through the generic helpers.
    FeatureRegistry::registerConfirm(
        {125}, FeatureRegistry::confirmOf<BankpaymentBillActivationFinalizeViewController>());
    FeatureRegistry::registerReceipt(
        {129}, FeatureRegistry::receiptOf<BankpaymentBillActivationReceiptViewController>());
    FeatureRegistry::registerReceipt(
        {131}, FeatureRegistry::receiptOf<BankpaymentBillReportReceiptViewController>());
}
