#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/ChargeBuyRecieptDTO.h"

// Reads the charge PIN purchase receipt (41).
class ChargeBuyRecieptDAO {
public:
    static ChargeBuyRecieptDTO getChargeBuyReciept(int archiveId);
    static ChargeBuyRecieptDTO getChargeBuyReciept(const CommonResponseDTO& reply);
};
