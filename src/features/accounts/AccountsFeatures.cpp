/*
 * Registers the accounts receipts. Reply 3 opens the balance receipt through the registry's
 * generic receipt helper. Replies 5 and 49 share a hand-written entry whose setup step also sets
 * the page.
 */
#include "features/accounts/AccountsFeatures.h"

#include "features/accounts/BalanceViewController.h"
#include "features/accounts/LastTransViewController.h"
#include "shell/FeatureRegistry.h"

void registerAccountsFeatures() {
    FeatureRegistry::registerReceipt({3}, FeatureRegistry::receiptOf<BalanceViewController>());
    FeatureRegistry::registerReceipt(
        {5, 49}, {QStringLiteral("LastTransViewController"),
                  [](QObject* parent) -> ViewController* { return new LastTransViewController(parent); },
                  [](ViewController* screen, int archiveID) {
                      // qobject_cast yields null for any other screen type, so a mismatched screen
                      // is left untouched. Page 1 is set explicitly so the header and the first
                      // four rows are the ones laid out.
                      if (auto* receipt = qobject_cast<LastTransViewController*>(screen)) {
                          receipt->setArchiveID(archiveID);
                          receipt->setPageNO(1);
                      }
                  }});
}
