#pragma once

// Part of the automatic-charge family; carries nothing.
struct BankpaymentChargeEditionConfirmDTO {};
