#pragma once

// Puts the mobile top-up area's screens into the feature registry: the top-up
// menu (main-menu tag 6), the receipts of replies 41, 43 and 69, and the
// operator and charge-type choosers by name, for automatic payments. Called
// once at start-up, before the first screen shows.
void registerTopupFeatures();
