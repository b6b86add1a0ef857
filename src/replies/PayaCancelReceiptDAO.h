/*
 * Reads a Paya cancellation receipt either from a stored archive row or from a reply already
 * fetched.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/PayaCancelReceiptDTO.h"

// Reads the Paya cancellation receipt (79).
class PayaCancelReceiptDAO {
public:
    static PayaCancelReceiptDTO getPayaCancelReceipt(int archiveId) {
        // Hands ArchiveRead::parsed the overload that takes a CommonResponseDTO.
        return ArchiveRead::parsed(archiveId, getPayaCancelReceipt);
    }
    static PayaCancelReceiptDTO getPayaCancelReceipt(const CommonResponseDTO& reply);
};
