#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BankpaymentBillActivationReceiptDTO.h"

// Reads the automatic bill payment activation receipt (129).
class BankpaymentBillActivationReceiptDAO {
public:
    static BankpaymentBillActivationReceiptDTO getBankpaymentBillActivationReceipt(int archiveId);
    static BankpaymentBillActivationReceiptDTO getBankpaymentBillActivationReceipt(
        const CommonResponseDTO& reply);
};
