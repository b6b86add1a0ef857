#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BouncedChequeReportReceiptDTO.h"

// Reads the bounced-cheque report (91).
class BouncedChequeReportReceiptDAO {
public:
    static BouncedChequeReportReceiptDTO getBouncedChequeReportReceipt(int archiveId);
    static BouncedChequeReportReceiptDTO getBouncedChequeReportReceipt(const CommonResponseDTO& reply);
};
