#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/RegularFacilityPaymentRecieptDTO.h"

// Reads the standing loan payment receipt (57).
class RegularFacilityPaymentRecieptDAO {
public:
    static RegularFacilityPaymentRecieptDTO getRegularFacilityPaymentReciept(int archiveId);
    static RegularFacilityPaymentRecieptDTO getRegularFacilityPaymentReciept(const CommonResponseDTO& reply);
};
