#pragma once

// Puts the automatic mobile-charge screens into the feature registry: the
// automatic-payment menu (main-menu tag 8), the steps that take over the held
// replies 99, 101, 105 and 107, and the receipts of 97, 103, 109 and 123.
void registerAutopayFeatures();
