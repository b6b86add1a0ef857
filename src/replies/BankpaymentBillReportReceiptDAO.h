#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BankpaymentBillReportReceiptDTO.h"

// Reads the report of one automatic bill payment order (131).
class BankpaymentBillReportReceiptDAO {
public:
    static BankpaymentBillReportReceiptDTO getBankpaymentBillReportReceipt(int archiveId);
    static BankpaymentBillReportReceiptDTO getBankpaymentBillReportReceipt(const CommonResponseDTO& reply);
};
