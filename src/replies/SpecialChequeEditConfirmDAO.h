#pragma once

#include <QString>

#include "replies/SpecialChequeEditConfirmDTO.h"

// Reads the held special-cheque edit confirmation (133).
class SpecialChequeEditConfirmDAO {
public:
    static SpecialChequeEditConfirmDTO getSpecialChequeEditConfirm(const QString& reply);
};
