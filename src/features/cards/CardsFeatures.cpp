/*
 * Registers the card screens with FeatureRegistry in one place. By name, it registers the
 * card-blocking form and the secondary-account panel. By reply code, it registers the link
 * confirmation for held reply 65 and the list and link receipts for replies 63 and 67. It also
 * registers the cardless-withdrawal panel, confirmations and receipts. A named screen is built by
 * a factory lambda given the parent, then set up by a second lambda from a QVariantMap; only the
 * blocking form reads anything from that map. The cardless entries use the same names and codes as
 * registerCardlessFeatures.
 */
#include "features/cards/CardsFeatures.h"

#include "features/cards/CardSecondaryAccountConnectionConfirmViewController.h"
#include "features/cards/CardSecondaryAccountConnectionReceiptViewController.h"
#include "features/cards/CardSecondaryAccountListReceiptViewController.h"
#include "features/cards/CardSecondaryAccountPanelViewController.h"
#include "features/cards/DisableCardViewController.h"
#include "features/cards/WithDrawalTransferCancelConfirmViewController.h"
#include "features/cards/WithDrawalTransferCancelReceiptViewController.h"
#include "features/cards/WithDrawalTransferConfirmViewController.h"
#include "features/cards/WithDrawalTransferPanelViewController.h"
#include "features/cards/WithDrawalTransferReceiptViewController.h"
#include "shell/FeatureRegistry.h"

void registerCardsFeatures() {
    FeatureRegistry::registerScreen(
        QStringLiteral("DisableCardViewController"),
        {[](QObject* parent) -> ViewController* { return new DisableCardViewController(parent); },
         [](ViewController* screen, const QVariantMap& args) {
             // For a screen of another class, qobject_cast returns null and the map is ignored.
             if (auto* form = qobject_cast<DisableCardViewController*>(screen)) {
                 // A missing accType key gives 0 and a missing CardNumber key gives an empty
                 // string, since an invalid QVariant converts to those; the keys must be spelled
                 // exactly as written here.
                 form->setAccType(args.value(QStringLiteral("accType")).toInt());
                 form->setCardNumber(args.value(QStringLiteral("CardNumber")).toString());
             }
         }});
    FeatureRegistry::registerScreen(QStringLiteral("CardSecondaryAccountPanelViewController"),
                                    {[](QObject* parent) -> ViewController* {
                                         return new CardSecondaryAccountPanelViewController(parent);
                                     },
                                     [](ViewController*, const QVariantMap&) {}});

    // Confirm and receipt entries here come from FeatureRegistry's confirmOf and receiptOf
    // templates rather than from local helpers.
    FeatureRegistry::registerConfirm(
        {65}, FeatureRegistry::confirmOf<CardSecondaryAccountConnectionConfirmViewController>());

    FeatureRegistry::registerReceipt(
        {63}, FeatureRegistry::receiptOf<CardSecondaryAccountListReceiptViewController>());
    FeatureRegistry::registerReceipt(
        {67}, FeatureRegistry::receiptOf<CardSecondaryAccountConnectionReceiptViewController>());

    // Cardless withdrawal: its menu by name (the cheque-and-card menu opens it),
    // the confirmations of the held replies 81 and 85, the receipts of 83 and 87.
    FeatureRegistry::registerScreen(
        QStringLiteral("WithDrawalTransferPanelViewController"),
        {[](QObject* parent) -> ViewController* { return new WithDrawalTransferPanelViewController(parent); },
         [](ViewController*, const QVariantMap&) {}});
    FeatureRegistry::registerConfirm({81},
                                     FeatureRegistry::confirmOf<WithDrawalTransferConfirmViewController>());
    FeatureRegistry::registerConfirm(
        {85}, FeatureRegistry::confirmOf<WithDrawalTransferCancelConfirmViewController>());
    FeatureRegistry::registerReceipt({83},
                                     FeatureRegistry::receiptOf<WithDrawalTransferReceiptViewController>());
    FeatureRegistry::registerReceipt(
        {87}, FeatureRegistry::receiptOf<WithDrawalTransferCancelReceiptViewController>());
}
