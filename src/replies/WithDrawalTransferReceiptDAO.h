/*
 * Gives the order receipt from a reply at hand or from an archive id.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/WithDrawalTransferReceiptDTO.h"

// Reads the cardless-withdrawal order receipt (83).
class WithDrawalTransferReceiptDAO {
public:
    static WithDrawalTransferReceiptDTO getWithDrawalTransferReceipt(int archiveId) {
        // Loads by archive id and parses with the reply overload.
        return ArchiveRead::parsed(archiveId, getWithDrawalTransferReceipt);
    }
    static WithDrawalTransferReceiptDTO getWithDrawalTransferReceipt(const CommonResponseDTO& reply);
};
