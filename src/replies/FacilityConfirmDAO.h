#pragma once

#include <QString>

#include "replies/FacilityConfirmDTO.h"

// Reads the held loan instalment payment confirmation (45).
class FacilityConfirmDAO {
public:
    static FacilityConfirmDTO getFacilityConfirm(const QString& reply);
};
