#pragma once

#include <QString>

#include "replies/BankpaymentChargeDeactivationInitialaizeDTO.h"

// Reads the held list of the user's automatic-charge orders (99 for a cancellation,
// 105 for an edition).
class BankpaymentChargeDeactivationInitialaizeDAO {
public:
    static BankpaymentChargeDeactivationInitialaizeDTO getBankpaymentChargeDeactivationInitialaize(
        const QString& reply);
};
