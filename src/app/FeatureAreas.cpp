/*
 * Registers each feature area's screens by calling the seven areas' own registration functions one
 * after another, from accounts to autopay; a new area needs its call added here.
 */
#include "app/FeatureAreas.h"

#include "features/accounts/AccountsFeatures.h"
#include "features/autopay/AutopayFeatures.h"
#include "features/bills_loans/BillsLoansFeatures.h"
#include "features/cards/CardsFeatures.h"
#include "features/cheques/ChequesFeatures.h"
#include "features/topup/TopupFeatures.h"
#include "features/transfers/TransfersFeatures.h"

void registerFeatureAreas() {
    registerAccountsFeatures();
    registerTransfersFeatures();
    registerBillsLoansFeatures();
    registerChequesFeatures();
    registerTopupFeatures();
    registerCardsFeatures();
    registerAutopayFeatures();
}
