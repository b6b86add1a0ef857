#pragma once

#include <QString>

#include "replies/ChequeBookConfirmDTO.h"

// Reads the held chequebook request confirmation (93), and names the
// chequebook types it offers.
class ChequeBookConfirmDAO {
public:
    static ChequeBookConfirmDTO getChequeBookConfirm(const QString& reply);
    // The name of a chequebook type from the local table; "" when unknown.
    static QString getChequeBookDescByCode(int code);
};
