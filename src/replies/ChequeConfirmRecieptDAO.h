#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/ChequeConfirmRecieptDTO.h"

// Reads the cheque confirmation receipt (13).
class ChequeConfirmRecieptDAO {
public:
    static ChequeConfirmRecieptDTO getChargeConfirmReciept(int archiveId);
    static ChequeConfirmRecieptDTO getChargeConfirmReciept(const CommonResponseDTO& reply);
};
