#pragma once

// Puts the bills-and-loans screens in the feature registry: the menu on the
// main menu's fourth button, the confirmation screens of the held loan replies
// (45, 55, 59) and the receipts of replies 11, 47, 57 and 61.
void registerBillsLoansFeatures();
