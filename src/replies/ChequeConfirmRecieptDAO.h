/*
 * Reads the cheque confirmation, reply 13, by archive id through ArchiveRead::parsed, or directly
 * from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/ChequeConfirmRecieptDTO.h"

// Reads the cheque confirmation receipt (13).
class ChequeConfirmRecieptDAO {
public:
    static ChequeConfirmRecieptDTO getChargeConfirmReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChargeConfirmReciept);
    }
    static ChequeConfirmRecieptDTO getChargeConfirmReciept(const CommonResponseDTO& reply);
};
