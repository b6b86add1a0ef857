#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/PayaCancelReceiptDTO.h"

// Reads the Paya cancellation receipt (79).
class PayaCancelReceiptDAO {
public:
    static PayaCancelReceiptDTO getPayaCancelReceipt(int archiveId);
    static PayaCancelReceiptDTO getPayaCancelReceipt(const CommonResponseDTO& reply);
};
