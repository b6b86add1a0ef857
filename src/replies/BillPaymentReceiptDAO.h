#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BillPaymentReceiptDTO.h"

// Reads the bill payment receipt (11).
class BillPaymentReceiptDAO {
public:
    static BillPaymentReceiptDTO getBillPaymentReciept(int archiveId);
    static BillPaymentReceiptDTO getBillPaymentReciept(const CommonResponseDTO& reply);
};
