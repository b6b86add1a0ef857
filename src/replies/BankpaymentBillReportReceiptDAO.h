#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BankpaymentBillReportReceiptDTO.h"

// Reads the report of one automatic bill payment order (131).
class BankpaymentBillReportReceiptDAO {
public:
    static BankpaymentBillReportReceiptDTO getBankpaymentBillReportReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBankpaymentBillReportReceipt);
    }
    static BankpaymentBillReportReceiptDTO getBankpaymentBillReportReceipt(const CommonResponseDTO& reply);
};
