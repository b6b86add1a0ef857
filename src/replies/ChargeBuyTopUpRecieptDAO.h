#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/ChargeBuyTopUpRecieptDTO.h"

// Reads the direct top-up receipt (69).
class ChargeBuyTopUpRecieptDAO {
public:
    static ChargeBuyTopUpRecieptDTO getChargeBuyReciept(int archiveId);
    static ChargeBuyTopUpRecieptDTO getChargeBuyReciept(const CommonResponseDTO& reply);
};
