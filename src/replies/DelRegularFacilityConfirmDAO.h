#pragma once

#include <QString>

#include "replies/ArchiveRead.h"
#include "replies/DelRegularFacilityConfirmDTO.h"
#include "replies/RegularFacilityPaymentRecieptDTO.h"

// Reads both steps of cancelling a standing loan payment: the held list of
// the contract's standing payments (59) and the receipt (61).
class DelRegularFacilityConfirmDAO {
public:
    static DelRegularFacilityConfirmDTO getDelConfirm(const QString& reply);
    static RegularFacilityPaymentRecieptDTO getDelReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getDelReciept);
    }
    static RegularFacilityPaymentRecieptDTO getDelReciept(const CommonResponseDTO& reply);
};
