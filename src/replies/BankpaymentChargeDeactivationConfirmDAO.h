#pragma once

#include <QString>

#include "replies/BankpaymentChargeDeactivationConfirmDTO.h"

// Reads an automatic-charge order behind a head one character longer than the usual
// one (account type at 3, account at 4-13). No screen uses it.
class BankpaymentChargeDeactivationConfirmDAO {
public:
    static BankpaymentChargeDeactivationConfirmDTO getBankpaymentChargeDeactivationConfirm(
        const QString& reply);
};
