/*
 * Adds the cardless-withdrawal screens to FeatureRegistry: the panel by name, with an argument
 * hook that ignores its map, and two confirm and two receipt entries keyed by reply code. The
 * local templates build each entry from a class name string, a factory that constructs the screen
 * with the given parent, and a setter that passes the archive ID or the held input command to the
 * screen.
 */
#include "features/cards/CardlessFeatures.h"

#include "features/cards/WithDrawalTransferCancelConfirmViewController.h"
#include "features/cards/WithDrawalTransferCancelReceiptViewController.h"
#include "features/cards/WithDrawalTransferConfirmViewController.h"
#include "features/cards/WithDrawalTransferPanelViewController.h"
#include "features/cards/WithDrawalTransferReceiptViewController.h"
#include "shell/FeatureRegistry.h"

namespace {

template <class Screen>
FeatureRegistry::Receipt receipt(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, int archiveID) {
                // qobject_cast yields null for a screen of another class or for a null screen, so
                // the ID is then dropped without error.
                if (auto* s = qobject_cast<Screen*>(screen)) s->setArchiveID(archiveID);
            }};
}

template <class Screen>
FeatureRegistry::Confirm confirm(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, const QString& inputCommand, int replyCode) {
                // Only the input command reaches the screen; the reply code is ignored.
                Q_UNUSED(replyCode);
                if (auto* s = qobject_cast<Screen*>(screen)) s->setInputCommand(inputCommand);
            }};
}

}  // namespace

void registerCardlessFeatures() {
    FeatureRegistry::registerScreen(
        QStringLiteral("WithDrawalTransferPanelViewController"),
        {[](QObject* parent) -> ViewController* { return new WithDrawalTransferPanelViewController(parent); },
         [](ViewController*, const QVariantMap&) {}});

    FeatureRegistry::registerConfirm(
        {81}, confirm<WithDrawalTransferConfirmViewController>("WithDrawalTransferConfirmViewController"));
    FeatureRegistry::registerConfirm({85}, confirm<WithDrawalTransferCancelConfirmViewController>(
                                               "WithDrawalTransferCancelConfirmViewController"));

    FeatureRegistry::registerReceipt(
        {83}, receipt<WithDrawalTransferReceiptViewController>("WithDrawalTransferReceiptViewController"));
    FeatureRegistry::registerReceipt({87}, receipt<WithDrawalTransferCancelReceiptViewController>(
                                               "WithDrawalTransferCancelReceiptViewController"));
}
