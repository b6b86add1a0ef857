/*
 * Registers the transfer area's screens with FeatureRegistry by number, so the registry builds
 * them later when a code comes up. Main-menu entry 3 gets a factory for the transfer panel.
 * Confirm and receipt factories are keyed by reply codes, with one class able to serve several
 * codes. The favourites picker is registered as three parts: a factory, a setup callback that
 * configures a built picker, and a taker that hands a finished pick back to a form in another
 * area.
 */
#include "features/transfers/TransfersFeatures.h"

#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/GetIBANRecieptViewController.h"
#include "features/transfers/PayaCancelConfirmViewController.h"
#include "features/transfers/PayaCancelEnterTransViewController.h"
#include "features/transfers/PayaCancelReceiptViewController.h"
#include "features/transfers/PayaConfirmViewController.h"
#include "features/transfers/PayaReceiptViewController.h"
#include "features/transfers/TransferConfirmViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransferReceiptViewController.h"
#include "shell/FeatureRegistry.h"

void registerTransfersFeatures() {
    FeatureRegistry::registerMenu(
        3, {QStringLiteral("TransferPanelViewController"),
            [](QObject* parent) -> ViewController* { return new TransferPanelViewController(parent); }});

    // Each code list maps all of its codes to one factory, so 7, 27 and 173 all open the same
    // confirm class.
    FeatureRegistry::registerConfirm({7, 27, 173},
                                     FeatureRegistry::confirmOf<TransferConfirmViewController>());
    FeatureRegistry::registerConfirm({71}, FeatureRegistry::confirmOf<PayaConfirmViewController>());
    FeatureRegistry::registerConfirm({75}, FeatureRegistry::confirmOf<PayaCancelEnterTransViewController>());
    FeatureRegistry::registerConfirm({77}, FeatureRegistry::confirmOf<PayaCancelConfirmViewController>());

    FeatureRegistry::registerReceipt({9, 175}, FeatureRegistry::receiptOf<TransferReceiptViewController>());
    FeatureRegistry::registerReceipt({35}, FeatureRegistry::receiptOf<GetIBANRecieptViewController>());
    FeatureRegistry::registerReceipt({73}, FeatureRegistry::receiptOf<PayaReceiptViewController>());
    FeatureRegistry::registerReceipt({79}, FeatureRegistry::receiptOf<PayaCancelReceiptViewController>());

    FeatureRegistry::registerFavoritesPicker(
        {[](QObject* parent) -> ViewController* { return new FavoritesAccountViewController(parent); },
         [](ViewController* screen, bool selectable, int type, const QString& pan) {
             // qobject_cast yields null for any screen that is not a
             // FavoritesAccountViewController, so the setup callback does nothing for other
             // screens instead of failing.
             if (auto* picker = qobject_cast<FavoritesAccountViewController*>(screen)) {
                 picker->setSelectable(selectable);
                 picker->setType(type);
                 picker->setPan(pan);
             }
         },
         // A form of another area takes the pick back through here.
         [](ViewController* screen) -> std::optional<FeatureRegistry::FavoritesPick> {
             auto* picker = qobject_cast<FavoritesAccountViewController*>(screen);
             // Without a picker, or while no pick is pending, nullopt lets the caller leave its
             // own field as it is.
             if (!picker || !picker->backFromFavoritesAccount()) return std::nullopt;
             // The pick is copied before number, name and the back flag are cleared. Each pick is
             // therefore handed out once, and a second call returns nullopt until the picker sets
             // the flag again.
             const FeatureRegistry::FavoritesPick pick{picker->number(), picker->name()};
             picker->setNumber(QString());
             picker->setName(QString());
             picker->setBackFromFavoritesAccount(false);
             return pick;
         }});
}
