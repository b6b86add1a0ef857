#pragma once

#include <QString>

#include "replies/SpecialChequeClosedConfirmDTO.h"

// Reads the held special-cheque amount reservation confirmation (115).
class SpecialChequeClosedConfirmDAO {
public:
    static SpecialChequeClosedConfirmDTO getpecialChequeClosedConfirm(const QString& reply);
};
