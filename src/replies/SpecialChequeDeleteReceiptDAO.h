#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/SpecialChequeDeleteReceiptDTO.h"

// Reads the special-cheque deletion receipt (139).
class SpecialChequeDeleteReceiptDAO {
public:
    static SpecialChequeDeleteReceiptDTO getSpecialChequeDeleteReceipt(int archiveId);
    static SpecialChequeDeleteReceiptDTO getSpecialChequeDeleteReceipt(const CommonResponseDTO& reply);
};
