/*
 * Reads the loan payment receipt, reply 47, by archive id through ArchiveRead::parsed, or directly
 * from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/FacilityPaymentRecieptDTO.h"

// Reads the loan instalment payment receipt (47).
class FacilityPaymentRecieptDAO {
public:
    static FacilityPaymentRecieptDTO getChargeConfirmReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChargeConfirmReciept);
    }
    static FacilityPaymentRecieptDTO getChargeConfirmReciept(const CommonResponseDTO& reply);
};
