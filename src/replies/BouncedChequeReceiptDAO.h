/*
 * Reads reply 89 either from an archive id, by handing the reply overload to ArchiveRead::parsed,
 * or from a reply in hand.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BouncedChequeReceiptDTO.h"

// Reads the bounced-cheque fund supply receipt (89).
class BouncedChequeReceiptDAO {
public:
    static BouncedChequeReceiptDTO getBouncedChequeReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBouncedChequeReceipt);
    }
    static BouncedChequeReceiptDTO getBouncedChequeReceipt(const CommonResponseDTO& reply);
};
