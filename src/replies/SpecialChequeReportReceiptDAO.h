/*
 * Gives the special-cheque report from a reply at hand or from an archive id.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/SpecialChequeReportReceiptDTO.h"

// Reads the special-cheque report (119).
class SpecialChequeReportReceiptDAO {
public:
    static SpecialChequeReportReceiptDTO getSpecialChequeReportReceipt(int archiveId) {
        // Loads by archive id and parses with the reply overload.
        return ArchiveRead::parsed(archiveId, getSpecialChequeReportReceipt);
    }
    static SpecialChequeReportReceiptDTO getSpecialChequeReportReceipt(const CommonResponseDTO& reply);
};
