#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/PayaReceiptDTO.h"

// Reads the Paya transfer receipt (73).
class PayaReceiptDAO {
public:
    static PayaReceiptDTO getPayaReceipt(int archiveId);
    static PayaReceiptDTO getPayaReceipt(const CommonResponseDTO& reply);
};
