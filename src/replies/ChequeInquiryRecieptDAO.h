#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/ChequeInquiryRecieptDTO.h"

// Reads the cheque inquiry receipt (19).
class ChequeInquiryRecieptDAO {
public:
    static ChequeInquiryRecieptDTO getChargeInquiryReciept(int archiveId);
    static ChequeInquiryRecieptDTO getChargeInquiryReciept(const CommonResponseDTO& reply);
};
