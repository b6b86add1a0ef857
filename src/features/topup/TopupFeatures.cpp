/*
 * Puts the top-up screens into the feature registry: the menu under main-menu tag 6 and three
 * receipt screens under replies 41, 43 and 69. The two choosers are registered by name, each with
 * a factory, a setter and a getter. Automatic payments can then open them, hand values in as a
 * QVariantMap and read the results back by key.
 */
#include "features/topup/TopupFeatures.h"

#include <QVariant>

#include "features/topup/ChargeBuyRecieptViewController.h"
#include "features/topup/ChargeBuyTopUpRecieptViewController.h"
#include "features/topup/ChargeInquiryRecieptViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "features/topup/ChargeTypeViewController.h"
#include "features/topup/MobileChargeViewController.h"
#include "shell/FeatureRegistry.h"

void registerTopupFeatures() {
    // The name is stored with a factory that makes a new menu on the given parent at each call.
    FeatureRegistry::registerMenu(
        6, {QStringLiteral("MobileChargeViewController"),
            [](QObject* parent) -> ViewController* { return new MobileChargeViewController(parent); }});
    FeatureRegistry::registerReceipt({41}, FeatureRegistry::receiptOf<ChargeBuyRecieptViewController>());
    FeatureRegistry::registerReceipt({43}, FeatureRegistry::receiptOf<ChargeInquiryRecieptViewController>());
    FeatureRegistry::registerReceipt({69}, FeatureRegistry::receiptOf<ChargeBuyTopUpRecieptViewController>());

    // The choosers automatic payments reuse. In: "ActivityMode" (text) and
    // "fTopUp" (flag); a result key given "" resets that handed-back value.
    // Out: "CompanyCode", "chargeType", "backFromChargeType".
    FeatureRegistry::registerScreen(
        QStringLiteral("ChargeOpratorsViewController"),
        {[](QObject* parent) -> ViewController* { return new ChargeOpratorsViewController(parent); },
         [](ViewController* screen, const QVariantMap& args) {
             // The qobject_cast guards against another screen type, in which case the setter does
             // nothing.
             auto* chooser = qobject_cast<ChargeOpratorsViewController*>(screen);
             if (!chooser) return;
             // Only keys that are present are applied, so a map holding just "fTopUp" leaves the
             // mode as it was.
             if (args.contains(QStringLiteral("ActivityMode")))
                 chooser->setActivityMode(args.value(QStringLiteral("ActivityMode")).toString());
             if (args.contains(QStringLiteral("fTopUp")))
                 chooser->setFTopUp(args.value(QStringLiteral("fTopUp")).toBool());
             // Passing "" here empties a pick that was already handed back.
             if (args.contains(QStringLiteral("CompanyCode")))
                 chooser->setCompanyCode(args.value(QStringLiteral("CompanyCode")).toString());
         },
         [](ViewController* screen, const QString& key) -> QVariant {
             auto* chooser = qobject_cast<ChargeOpratorsViewController*>(screen);
             if (!chooser) return {};
             // An unknown key and the wrong screen type both give an invalid QVariant.
             if (key == QLatin1String("CompanyCode")) return chooser->CompanyCode();
             if (key == QLatin1String("ActivityMode")) return chooser->ActivityMode();
             if (key == QLatin1String("fTopUp")) return chooser->fTopUp();
             return {};
         }});
    // The charge-type chooser follows the same pattern, with chargeType and backFromChargeType as
    // its results.
    FeatureRegistry::registerScreen(
        QStringLiteral("ChargeTypeViewController"),
        {[](QObject* parent) -> ViewController* { return new ChargeTypeViewController(parent); },
         [](ViewController* screen, const QVariantMap& args) {
             auto* chooser = qobject_cast<ChargeTypeViewController*>(screen);
             if (!chooser) return;
             if (args.contains(QStringLiteral("ActivityMode")))
                 chooser->setActivityMode(args.value(QStringLiteral("ActivityMode")).toString());
             if (args.contains(QStringLiteral("chargeType")))
                 chooser->setChargeType(args.value(QStringLiteral("chargeType")).toString());
             // viewWillAppear also clears this flag at each showing.
             if (args.contains(QStringLiteral("backFromChargeType")))
                 chooser->setBackFromChargeType(args.value(QStringLiteral("backFromChargeType")).toBool());
         },
         [](ViewController* screen, const QString& key) -> QVariant {
             auto* chooser = qobject_cast<ChargeTypeViewController*>(screen);
             if (!chooser) return {};
             if (key == QLatin1String("chargeType")) return chooser->chargeType();
             if (key == QLatin1String("backFromChargeType")) return chooser->backFromChargeType();
             if (key == QLatin1String("ActivityMode")) return chooser->ActivityMode();
             return {};
         }});
}
