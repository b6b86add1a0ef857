/*
 * Reads reply 91 from an archive id, through ArchiveRead::parsed and the reply overload, or
 * straight from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BouncedChequeReportReceiptDTO.h"

// Reads the bounced-cheque report (91).
class BouncedChequeReportReceiptDAO {
public:
    static BouncedChequeReportReceiptDTO getBouncedChequeReportReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBouncedChequeReportReceipt);
    }
    static BouncedChequeReportReceiptDTO getBouncedChequeReportReceipt(const CommonResponseDTO& reply);
};
