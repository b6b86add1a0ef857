/*
 * Declares the charge-report parser by archive row and by reply; the row overload fetches the
 * stored reply through ArchiveRead::parsed.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BankpaymentChargeReportReceiptDTO.h"

// Reads the report of one automatic-charge order (123).
class BankpaymentChargeReportReceiptDAO {
public:
    static BankpaymentChargeReportReceiptDTO getBankpaymentChargeReportReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBankpaymentChargeReportReceipt);
    }
    static BankpaymentChargeReportReceiptDTO getBankpaymentChargeReportReceipt(
        const CommonResponseDTO& reply);
};
