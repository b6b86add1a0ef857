/*
 * Gives the reservation receipt either from a reply already at hand or from an archive id.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/SpecialChequeClosedReceiptDTO.h"

// Reads the special-cheque amount reservation receipt (117).
class SpecialChequeClosedReceiptDAO {
public:
    static SpecialChequeClosedReceiptDTO getSpecialChequeClosedReceipt(int archiveId) {
        // ArchiveRead::parsed is given the reply overload below as the parser for the archived
        // reply.
        return ArchiveRead::parsed(archiveId, getSpecialChequeClosedReceipt);
    }
    static SpecialChequeClosedReceiptDTO getSpecialChequeClosedReceipt(const CommonResponseDTO& reply);
};
