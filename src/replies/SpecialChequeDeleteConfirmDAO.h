#pragma once

#include <QString>

#include "replies/SpecialChequeDeleteConfirmDTO.h"

// Reads the held special-cheque deletion confirmation (137).
class SpecialChequeDeleteConfirmDAO {
public:
    static SpecialChequeDeleteConfirmDTO getSpecialChequeDeleteConfirm(const QString& reply);
};
