/*
 * Declares the bill payment receipt parser by archive row, via ArchiveRead::parsed, and by a given
 * reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BillPaymentReceiptDTO.h"

// Reads the bill payment receipt (11).
class BillPaymentReceiptDAO {
public:
    static BillPaymentReceiptDTO getBillPaymentReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBillPaymentReciept);
    }
    static BillPaymentReceiptDTO getBillPaymentReciept(const CommonResponseDTO& reply);
};
