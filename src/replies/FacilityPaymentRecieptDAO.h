#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/FacilityPaymentRecieptDTO.h"

// Reads the loan instalment payment receipt (47).
class FacilityPaymentRecieptDAO {
public:
    static FacilityPaymentRecieptDTO getChargeConfirmReciept(int archiveId);
    static FacilityPaymentRecieptDTO getChargeConfirmReciept(const CommonResponseDTO& reply);
};
