#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/SpecialChequeEditReceiptDTO.h"

// Reads the special-cheque edit receipt (135).
class SpecialChequeEditReceiptDAO {
public:
    static SpecialChequeEditReceiptDTO getSpecialChequeEditReceipt(int archiveId);
    static SpecialChequeEditReceiptDTO getSpecialChequeEditReceipt(const CommonResponseDTO& reply);
};
