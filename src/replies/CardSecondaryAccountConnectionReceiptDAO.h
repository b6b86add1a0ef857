#pragma once

#include "replies/ArchiveRead.h"
#include "replies/CardSecondaryAccountConnectionReceiptDTO.h"

// Reads the receipt of linking a secondary account to a card (67).
class CardSecondaryAccountConnectionReceiptDAO {
public:
    static CardSecondaryAccountConnectionReceiptDTO getCardSecondaryAccountConnectivityReciept(
        int archiveId) {
        return ArchiveRead::parsed(archiveId, getCardSecondaryAccountConnectivityReciept);
    }
    static CardSecondaryAccountConnectionReceiptDTO getCardSecondaryAccountConnectivityReciept(
        const CommonResponseDTO& reply);
};
