#pragma once

#include <QString>

#include "replies/SpecialChequeConfirmConfirmDTO.h"

// Reads the held special-cheque confirm-and-assign confirmation (111).
class SpecialChequeConfirmConfirmDAO {
public:
    static SpecialChequeConfirmConfirmDTO getSpecialChequeConfirmReceipt(const QString& reply);
};
