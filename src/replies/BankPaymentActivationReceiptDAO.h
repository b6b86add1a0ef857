#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BankPaymentActivationReceiptDTO.h"

// Reads the automatic mobile-charge activation receipt (97).
class BankPaymentActivationReceiptDAO {
public:
    static BankPaymentActivationReceiptDTO getBankPaymentActivationReceipt(int archiveId);
    static BankPaymentActivationReceiptDTO getBankPaymentActivationReceipt(const CommonResponseDTO& reply);
};
