#pragma once

// Puts the automatic-payment screens into the feature registry: the
// automatic-payment menu (main-menu tag 8); for mobile charges, the steps
// that take over the held replies 99, 101, 105 and 107 and the receipts of
// 97, 103, 109 and 123; for bills, the bill panel as a screen by name
// ("BankpaymentBillPanelViewController", opened by the automatic-payment
// menu), the confirmation of the held reply 125 and the receipts of 129 and 131.
void registerAutopayFeatures();
