/*
 * Reads reply 41 by archive id via ArchiveRead::parsed, or directly from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/ChargeBuyRecieptDTO.h"

// Reads the charge PIN purchase receipt (41).
class ChargeBuyRecieptDAO {
public:
    static ChargeBuyRecieptDTO getChargeBuyReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChargeBuyReciept);
    }
    static ChargeBuyRecieptDTO getChargeBuyReciept(const CommonResponseDTO& reply);
};
