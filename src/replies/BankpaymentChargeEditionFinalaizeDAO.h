#pragma once

#include <QString>

#include "replies/BankpaymentChargeEditionFinalaizeDTO.h"

// Reads the held automatic-charge order to edit (107).
class BankpaymentChargeEditionFinalaizeDAO {
public:
    static BankpaymentChargeEditionFinalaizeDTO getBankpaymentChargeEditionFinalaize(const QString& reply);
};
