#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/CardSecondaryAccountConnectionReceiptDTO.h"

// Reads the receipt of linking a secondary account to a card (67).
class CardSecondaryAccountConnectionReceiptDAO {
public:
    static CardSecondaryAccountConnectionReceiptDTO getCardSecondaryAccountConnectivityReciept(int archiveId);
    static CardSecondaryAccountConnectionReceiptDTO getCardSecondaryAccountConnectivityReciept(
        const CommonResponseDTO& reply);
};
