/*
 * Reads a standing loan payment receipt from an archive row or from a reply already fetched.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/RegularFacilityPaymentRecieptDTO.h"

// Reads the standing loan payment receipt (57).
class RegularFacilityPaymentRecieptDAO {
public:
    static RegularFacilityPaymentRecieptDTO getRegularFacilityPaymentReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getRegularFacilityPaymentReciept);
    }
    // Keeps the account as received, with no command field to fill.
    static RegularFacilityPaymentRecieptDTO getRegularFacilityPaymentReciept(const CommonResponseDTO& reply);
};
