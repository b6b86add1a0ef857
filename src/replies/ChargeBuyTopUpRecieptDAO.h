/*
 * Reads reply 69 by archive id through ArchiveRead::parsed, or from a reply; the method name
 * matches ChargeBuyRecieptDAO's, but the class differs.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/ChargeBuyTopUpRecieptDTO.h"

// Reads the direct top-up receipt (69).
class ChargeBuyTopUpRecieptDAO {
public:
    static ChargeBuyTopUpRecieptDTO getChargeBuyReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChargeBuyReciept);
    }
    static ChargeBuyTopUpRecieptDTO getChargeBuyReciept(const CommonResponseDTO& reply);
};
