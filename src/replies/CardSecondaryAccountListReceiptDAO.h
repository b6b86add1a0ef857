#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/CardSecondaryAccountListReceiptDTO.h"

// Reads the list of a card's secondary accounts (reply 63).
class CardSecondaryAccountListReceiptDAO {
public:
    static CardSecondaryAccountListReceiptDTO getCardSecondaryAccountListReciept(int archiveId);
    static CardSecondaryAccountListReceiptDTO getCardSecondaryAccountListReciept(
        const CommonResponseDTO& reply);
};
