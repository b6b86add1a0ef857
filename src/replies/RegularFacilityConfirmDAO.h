#pragma once

#include <QString>

#include "replies/RegularFacilityConfirmDTO.h"

// Reads the held standing loan payment confirmation (55).
class RegularFacilityConfirmDAO {
public:
    static RegularFacilityConfirmDTO getRegularFacilityConfirm(const QString& reply);
};
