/*
 * Registers the automatic bill-payment screens. The panel goes in by name with a setup step that
 * does nothing. The finalize screen goes in for held reply 125, and the receipts for replies 129
 * and 131 are built by a local helper. registerAutopayFeatures registers the same name and reply
 * codes, using the registry's generic helpers for the three reply entries.
 */
#include "features/autopay/AutopayBillFeatures.h"

#include "features/autopay/BankpaymentBillActivationFinalizeViewController.h"
#include "features/autopay/BankpaymentBillActivationReceiptViewController.h"
#include "features/autopay/BankpaymentBillPanelViewController.h"
#include "features/autopay/BankpaymentBillReportReceiptViewController.h"
#include "shell/FeatureRegistry.h"

namespace {

// Builds a receipt entry: the screen's name, a factory that parents the new screen, and a setup
// step that passes the archive ID only when the screen really is of type Screen.
template <class Screen>
FeatureRegistry::Receipt receipt(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, int archiveID) {
                if (auto* r = qobject_cast<Screen*>(screen)) r->setArchiveID(archiveID);
            }};
}

}  // namespace

void registerAutopayBillFeatures() {
    // The panel takes no arguments: it opens as it was left.
    FeatureRegistry::registerScreen(
        QStringLiteral("BankpaymentBillPanelViewController"),
        {[](QObject* parent) -> ViewController* { return new BankpaymentBillPanelViewController(parent); },
         [](ViewController*, const QVariantMap&) {}});

    // The setup step hands over only the input command. The reply code is dropped because 125 is
    // the only code this entry serves.
    FeatureRegistry::registerConfirm(
        {125}, {QStringLiteral("BankpaymentBillActivationFinalizeViewController"),
                [](QObject* parent) -> ViewController* {
                    return new BankpaymentBillActivationFinalizeViewController(parent);
                },
                [](ViewController* screen, const QString& inputCommand, int replyCode) {
                    Q_UNUSED(replyCode);
                    if (auto* c = qobject_cast<BankpaymentBillActivationFinalizeViewController*>(screen))
                        c->setInputCommand(inputCommand);
                }});

    // The names are plain ASCII C strings, turned into QString with fromLatin1.
    FeatureRegistry::registerReceipt({129}, receipt<BankpaymentBillActivationReceiptViewController>(
                                                "BankpaymentBillActivationReceiptViewController"));
    FeatureRegistry::registerReceipt({131}, receipt<BankpaymentBillReportReceiptViewController>(
                                                "BankpaymentBillReportReceiptViewController"));
}
