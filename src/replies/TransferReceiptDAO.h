#pragma once

#include "replies/ArchiveRead.h"
#include "replies/TransferReceiptDTO.h"

// Reads the transfer receipts: 9 (account transfer) and 175 (Dexal card
// transfer). Any code other than 175 has the account layout.
class TransferReceiptDAO {
public:
    static TransferReceiptDTO getTransferReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getTransferReciept);
    }
    static TransferReceiptDTO getTransferReciept(const CommonResponseDTO& reply);
};
