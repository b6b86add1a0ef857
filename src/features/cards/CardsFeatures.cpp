#include "features/cards/CardsFeatures.h"

#include "features/cards/CardSecondaryAccountConnectionConfirmViewController.h"
#include "features/cards/CardSecondaryAccountConnectionReceiptViewController.h"
#include "features/cards/CardSecondaryAccountListReceiptViewController.h"
#include "features/cards/CardSecondaryAccountPanelViewController.h"
#include "features/cards/DisableCardViewController.h"
#include "shell/FeatureRegistry.h"

namespace {

template <class Screen>
FeatureRegistry::Receipt receipt(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Screen(parent); },
            [](ViewController* screen, int archiveID) {
                if (auto* s = qobject_cast<Screen*>(screen)) s->setArchiveID(archiveID);
            }};
}

}  // namespace

void registerCardsFeatures() {
    FeatureRegistry::registerScreen(
        QStringLiteral("DisableCardViewController"),
        {[](QObject* parent) -> ViewController* { return new DisableCardViewController(parent); },
         [](ViewController* screen, const QVariantMap& args) {
             if (auto* form = qobject_cast<DisableCardViewController*>(screen)) {
                 form->setAccType(args.value(QStringLiteral("accType")).toInt());
                 form->setCardNumber(args.value(QStringLiteral("CardNumber")).toString());
             }
         }});
    FeatureRegistry::registerScreen(QStringLiteral("CardSecondaryAccountPanelViewController"),
                                    {[](QObject* parent) -> ViewController* {
                                         return new CardSecondaryAccountPanelViewController(parent);
                                     },
                                     [](ViewController*, const QVariantMap&) {}});

    FeatureRegistry::registerConfirm(
        {65}, {QStringLiteral("CardSecondaryAccountConnectionConfirmViewController"),
               [](QObject* parent) -> ViewController* {
                   return new CardSecondaryAccountConnectionConfirmViewController(parent);
               },
               [](ViewController* screen, const QString& inputCommand, int) {
                   if (auto* s = qobject_cast<CardSecondaryAccountConnectionConfirmViewController*>(screen))
                       s->setInputCommand(inputCommand);
               }});

    FeatureRegistry::registerReceipt({63}, receipt<CardSecondaryAccountListReceiptViewController>(
                                               "CardSecondaryAccountListReceiptViewController"));
    FeatureRegistry::registerReceipt({67}, receipt<CardSecondaryAccountConnectionReceiptViewController>(
                                               "CardSecondaryAccountConnectionReceiptViewController"));
}
