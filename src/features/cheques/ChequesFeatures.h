#pragma once

// Puts the cheques area's screens into the feature registry: the
// cheque-and-card menu (main-menu entry 7), the confirmation screens of the
// held replies 93, 111, 115, 133 and 137, and the receipts of the replies 13,
// 19, 89, 91, 95, 113, 117, 119, 135 and 139. Called once at start-up.
void registerChequesFeatures();
