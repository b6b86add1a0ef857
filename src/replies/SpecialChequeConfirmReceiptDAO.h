/*
 * Gives the confirm-and-assign receipt from a reply at hand or from an archive id.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/SpecialChequeConfirmReceiptDTO.h"

// Reads the special-cheque confirm-and-assign receipt (113).
class SpecialChequeConfirmReceiptDAO {
public:
    static SpecialChequeConfirmReceiptDTO getSpecialChequeConfirmReceipt(int archiveId) {
        // Loads by archive id and parses with the reply overload.
        return ArchiveRead::parsed(archiveId, getSpecialChequeConfirmReceipt);
    }
    static SpecialChequeConfirmReceiptDTO getSpecialChequeConfirmReceipt(const CommonResponseDTO& reply);
};
