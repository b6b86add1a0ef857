#include "features/topup/TopupFeatures.h"

#include "features/topup/ChargeBuyRecieptViewController.h"
#include "features/topup/ChargeBuyTopUpRecieptViewController.h"
#include "features/topup/ChargeInquiryRecieptViewController.h"
#include "features/topup/MobileChargeViewController.h"
#include "shell/FeatureRegistry.h"

namespace {

template <class Receipt>
FeatureRegistry::Receipt receiptEntry(const char* name) {
    return {QString::fromLatin1(name), [](QObject* parent) -> ViewController* { return new Receipt(parent); },
            [](ViewController* screen, int archiveID) {
                if (auto* receipt = qobject_cast<Receipt*>(screen)) receipt->setArchiveID(archiveID);
            }};
}

}  // namespace

void registerTopupFeatures() {
    FeatureRegistry::registerMenu(
        6, {QStringLiteral("MobileChargeViewController"),
            [](QObject* parent) -> ViewController* { return new MobileChargeViewController(parent); }});
    FeatureRegistry::registerReceipt(
        {41}, receiptEntry<ChargeBuyRecieptViewController>("ChargeBuyRecieptViewController"));
    FeatureRegistry::registerReceipt(
        {43}, receiptEntry<ChargeInquiryRecieptViewController>("ChargeInquiryRecieptViewController"));
    FeatureRegistry::registerReceipt(
        {69}, receiptEntry<ChargeBuyTopUpRecieptViewController>("ChargeBuyTopUpRecieptViewController"));
}
