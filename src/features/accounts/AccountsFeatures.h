#pragma once

// Puts the accounts area's screens into the feature registry: the balance
// receipt (reply 3) and the last-transactions receipt (replies 5 and 49).
// Called once at start-up, before the first screen shows.
void registerAccountsFeatures();
