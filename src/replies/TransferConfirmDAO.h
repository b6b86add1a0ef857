#pragma once

#include <QString>

#include "replies/TransferConfirmDTO.h"

// Reads the held transfer confirmations: 7 and 27 (account transfers) and 173
// (Dexal card transfer). Any code other than 173 has the account layout.
class TransferConfirmDAO {
public:
    static TransferConfirmDTO getTransferConfirm(const QString& reply);
};
