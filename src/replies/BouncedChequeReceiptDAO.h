#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BouncedChequeReceiptDTO.h"

// Reads the bounced-cheque fund supply receipt (89).
class BouncedChequeReceiptDAO {
public:
    static BouncedChequeReceiptDTO getBouncedChequeReceipt(int archiveId);
    static BouncedChequeReceiptDTO getBouncedChequeReceipt(const CommonResponseDTO& reply);
};
