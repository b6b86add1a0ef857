#pragma once

#include <QString>

#include "replies/PayaConfirmDTO.h"

// Reads the held Paya transfer confirmation (71).
class PayaConfirmDAO {
public:
    static PayaConfirmDTO getPayaConfirm(const QString& reply);
};
