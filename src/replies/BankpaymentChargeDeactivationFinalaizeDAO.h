#pragma once

#include <QString>

#include "replies/BankpaymentChargeDeactivationFinalaizeDTO.h"

// Reads the held automatic-charge order to cancel (101).
class BankpaymentChargeDeactivationFinalaizeDAO {
public:
    static BankpaymentChargeDeactivationFinalaizeDTO getBankpaymentChargeDeactivationFinalaize(
        const QString& reply);
};
