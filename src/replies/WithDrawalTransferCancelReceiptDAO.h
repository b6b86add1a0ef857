/*
 * Gives the cancellation receipt from a reply at hand, or by archive id through
 * ArchiveRead::parsed with the reply overload.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/WithDrawalTransferCancelReceiptDTO.h"

// Reads the cardless-withdrawal cancellation receipt (87).
class WithDrawalTransferCancelReceiptDAO {
public:
    static WithDrawalTransferCancelReceiptDTO getWithDrawalTransferCancelReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getWithDrawalTransferCancelReceipt);
    }
    static WithDrawalTransferCancelReceiptDTO getWithDrawalTransferCancelReceipt(
        const CommonResponseDTO& reply);
};
