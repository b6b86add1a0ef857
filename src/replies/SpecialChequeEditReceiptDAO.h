/*
 * Gives the edit receipt from a reply at hand or from an archive id.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/SpecialChequeEditReceiptDTO.h"

// Reads the special-cheque edit receipt (135).
class SpecialChequeEditReceiptDAO {
public:
    static SpecialChequeEditReceiptDTO getSpecialChequeEditReceipt(int archiveId) {
        // Loads by archive id and parses with the reply overload.
        return ArchiveRead::parsed(archiveId, getSpecialChequeEditReceipt);
    }
    static SpecialChequeEditReceiptDTO getSpecialChequeEditReceipt(const CommonResponseDTO& reply);
};
