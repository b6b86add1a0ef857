#pragma once

#include <QString>

#include "replies/PayaCancelDTO.h"

// Reads the held list of cancellable Paya transfers (75).
class PayaCancelDAO {
public:
    static PayaCancelDTO getPayaCancelConfirm(const QString& reply);
};
