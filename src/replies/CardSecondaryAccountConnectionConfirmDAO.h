#pragma once

#include <QString>

#include "replies/CardSecondaryAccountConnectionConfirmDTO.h"

// Reads the held confirmation of linking a secondary account to a card (65).
class CardSecondaryAccountConnectionConfirmDAO {
public:
    static CardSecondaryAccountConnectionConfirmDTO getCardSecondaryAccountConnectionConfirm(
        const QString& reply);
};
