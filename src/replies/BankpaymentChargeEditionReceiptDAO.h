#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BankpaymentChargeEditionReceiptDTO.h"

// Reads the automatic-charge edition receipt (109).
class BankpaymentChargeEditionReceiptDAO {
public:
    static BankpaymentChargeEditionReceiptDTO getBankpaymentChargeEditionReceipt(int archiveId);
    static BankpaymentChargeEditionReceiptDTO getBankpaymentChargeEditionReceipt(
        const CommonResponseDTO& reply);
};
