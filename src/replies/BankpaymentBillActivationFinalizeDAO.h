#pragma once

#include <QString>

#include "replies/BankpaymentBillActivationFinalizeDTO.h"

// Reads the held automatic bill payment order as the bank read it (125).
class BankpaymentBillActivationFinalizeDAO {
public:
    static BankpaymentBillActivationFinalizeDTO getBankpaymentBillActivationFinalize(const QString& reply);
};
