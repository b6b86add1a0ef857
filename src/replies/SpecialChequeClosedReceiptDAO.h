#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/SpecialChequeClosedReceiptDTO.h"

// Reads the special-cheque amount reservation receipt (117).
class SpecialChequeClosedReceiptDAO {
public:
    static SpecialChequeClosedReceiptDTO getSpecialChequeClosedReceipt(int archiveId);
    static SpecialChequeClosedReceiptDTO getSpecialChequeClosedReceipt(const CommonResponseDTO& reply);
};
