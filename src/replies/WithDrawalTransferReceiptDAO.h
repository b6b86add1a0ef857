#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/WithDrawalTransferReceiptDTO.h"

// Reads the cardless-withdrawal order receipt (83).
class WithDrawalTransferReceiptDAO {
public:
    static WithDrawalTransferReceiptDTO getWithDrawalTransferReceipt(int archiveId);
    static WithDrawalTransferReceiptDTO getWithDrawalTransferReceipt(const CommonResponseDTO& reply);
};
