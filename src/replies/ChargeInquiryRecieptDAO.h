#pragma once

#include "replies/ArchiveRead.h"
#include "replies/ChargeInquiryRecieptDTO.h"

// Reads the inquiry of charge PINs bought earlier (43).
class ChargeInquiryRecieptDAO {
public:
    static ChargeInquiryRecieptDTO getChargeInquiryReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChargeInquiryReciept);
    }
    static ChargeInquiryRecieptDTO getChargeInquiryReciept(const CommonResponseDTO& reply);
};
