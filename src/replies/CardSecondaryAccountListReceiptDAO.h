/*
 * Reads reply 63 from an archive id through ArchiveRead::parsed with the reply overload, or
 * directly from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/CardSecondaryAccountListReceiptDTO.h"

// Reads the list of a card's secondary accounts (reply 63).
class CardSecondaryAccountListReceiptDAO {
public:
    static CardSecondaryAccountListReceiptDTO getCardSecondaryAccountListReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getCardSecondaryAccountListReciept);
    }
    static CardSecondaryAccountListReceiptDTO getCardSecondaryAccountListReciept(
        const CommonResponseDTO& reply);
};
