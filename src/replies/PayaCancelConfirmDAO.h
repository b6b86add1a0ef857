#pragma once

#include <QString>

#include "replies/PayaCancelConfirmDTO.h"

// Reads the held Paya cancellation confirmation (77).
class PayaCancelConfirmDAO {
public:
    static PayaCancelConfirmDTO getPayaConfirm(const QString& reply);
};
