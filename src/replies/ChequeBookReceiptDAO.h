#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/ChequeBookReceiptDTO.h"

// Reads the chequebook request receipt (95).
class ChequeBookReceiptDAO {
public:
    static ChequeBookReceiptDTO getChequeBookRequestReceipt(int archiveId);
    static ChequeBookReceiptDTO getChequeBookRequestReceipt(const CommonResponseDTO& reply);
};
