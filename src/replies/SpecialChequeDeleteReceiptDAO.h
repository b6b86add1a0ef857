/*
 * Gives the deletion receipt from a reply at hand or from an archive id.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/SpecialChequeDeleteReceiptDTO.h"

// Reads the special-cheque deletion receipt (139).
class SpecialChequeDeleteReceiptDAO {
public:
    static SpecialChequeDeleteReceiptDTO getSpecialChequeDeleteReceipt(int archiveId) {
        // Loads by archive id and parses with the reply overload.
        return ArchiveRead::parsed(archiveId, getSpecialChequeDeleteReceipt);
    }
    static SpecialChequeDeleteReceiptDTO getSpecialChequeDeleteReceipt(const CommonResponseDTO& reply);
};
