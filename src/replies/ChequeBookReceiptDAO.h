/*
 * Reads reply 95 by archive id through ArchiveRead::parsed, or directly from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/ChequeBookReceiptDTO.h"

// Reads the chequebook request receipt (95).
class ChequeBookReceiptDAO {
public:
    static ChequeBookReceiptDTO getChequeBookRequestReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChequeBookRequestReceipt);
    }
    static ChequeBookReceiptDTO getChequeBookRequestReceipt(const CommonResponseDTO& reply);
};
