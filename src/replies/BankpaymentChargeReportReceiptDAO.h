#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BankpaymentChargeReportReceiptDTO.h"

// Reads the report of one automatic-charge order (123).
class BankpaymentChargeReportReceiptDAO {
public:
    static BankpaymentChargeReportReceiptDTO getBankpaymentChargeReportReceipt(int archiveId);
    static BankpaymentChargeReportReceiptDTO getBankpaymentChargeReportReceipt(
        const CommonResponseDTO& reply);
};
