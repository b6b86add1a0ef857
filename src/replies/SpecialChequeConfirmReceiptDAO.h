#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/SpecialChequeConfirmReceiptDTO.h"

// Reads the special-cheque confirm-and-assign receipt (113).
class SpecialChequeConfirmReceiptDAO {
public:
    static SpecialChequeConfirmReceiptDTO getSpecialChequeConfirmReceipt(int archiveId);
    static SpecialChequeConfirmReceiptDTO getSpecialChequeConfirmReceipt(const CommonResponseDTO& reply);
};
