#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/SpecialChequeReportReceiptDTO.h"

// Reads the special-cheque report (119).
class SpecialChequeReportReceiptDAO {
public:
    static SpecialChequeReportReceiptDTO getSpecialChequeReportReceipt(int archiveId);
    static SpecialChequeReportReceiptDTO getSpecialChequeReportReceipt(const CommonResponseDTO& reply);
};
