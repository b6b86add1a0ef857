#pragma once

// Puts the automatic bill-payment screens in the feature registry: the bill
// panel as a screen by name ("BankpaymentBillPanelViewController", opened by
// the automatic-payment menu), the confirmation of the held reply 125 and the
// receipts of replies 129 and 131.
void registerAutopayBillFeatures();
