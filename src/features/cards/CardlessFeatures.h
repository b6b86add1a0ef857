#pragma once

// Puts the cardless-withdrawal screens in the feature registry: the menu by
// name (the cheque-and-card menu opens it), the confirmations of the held
// replies 81 and 85, and the receipts of 83 and 87.
void registerCardlessFeatures();
