#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/ChargeInquiryRecieptDTO.h"

// Reads the inquiry of charge PINs bought earlier (43).
class ChargeInquiryRecieptDAO {
public:
    static ChargeInquiryRecieptDTO getChargeInquiryReciept(int archiveId);
    static ChargeInquiryRecieptDTO getChargeInquiryReciept(const CommonResponseDTO& reply);
};
