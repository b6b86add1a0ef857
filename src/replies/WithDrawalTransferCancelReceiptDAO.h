#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/WithDrawalTransferCancelReceiptDTO.h"

// Reads the cardless-withdrawal cancellation receipt (87).
class WithDrawalTransferCancelReceiptDAO {
public:
    static WithDrawalTransferCancelReceiptDTO getWithDrawalTransferCancelReceipt(int archiveId);
    static WithDrawalTransferCancelReceiptDTO getWithDrawalTransferCancelReceipt(
        const CommonResponseDTO& reply);
};
