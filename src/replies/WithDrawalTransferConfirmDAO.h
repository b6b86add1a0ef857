#pragma once

#include <QString>

#include "replies/WithDrawalTransferConfirmDTO.h"

// Reads the held cardless-withdrawal order confirmation (81).
class WithDrawalTransferConfirmDAO {
public:
    static WithDrawalTransferConfirmDTO getWithDrawalTransferConfirm(const QString& reply);
};
