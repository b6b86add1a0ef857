/*
 * Reads a Paya transfer receipt from an archive row or from a reply already fetched.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/PayaReceiptDTO.h"

// Reads the Paya transfer receipt (73).
class PayaReceiptDAO {
public:
    static PayaReceiptDTO getPayaReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getPayaReceipt);
    }
    static PayaReceiptDTO getPayaReceipt(const CommonResponseDTO& reply);
};
