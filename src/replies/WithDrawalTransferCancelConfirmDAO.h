#pragma once

#include <QString>

#include "replies/WithDrawalTransferCancelConfirmDTO.h"

// Reads the held cardless-withdrawal cancellation confirmation (85).
class WithDrawalTransferCancelConfirmDAO {
public:
    static WithDrawalTransferCancelConfirmDTO getWithDrawalTransferCancelConfirm(const QString& reply);
};
