#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BankpaymentChargeDeactivationReceiptDTO.h"

// Reads the automatic-charge cancellation receipt (103).
class BankpaymentChargeDeactivationReceiptDAO {
public:
    static BankpaymentChargeDeactivationReceiptDTO getBankPaymentActivationReceipt(int archiveId);
    static BankpaymentChargeDeactivationReceiptDTO getBankPaymentActivationReceipt(
        const CommonResponseDTO& reply);
};
