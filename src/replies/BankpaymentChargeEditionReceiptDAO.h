/*
 * Declares the edition-receipt parser by archive row and by reply; the row overload reads the
 * stored reply through ArchiveRead::parsed.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BankpaymentChargeEditionReceiptDTO.h"

// Reads the automatic-charge edition receipt (109).
class BankpaymentChargeEditionReceiptDAO {
public:
    static BankpaymentChargeEditionReceiptDTO getBankpaymentChargeEditionReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBankpaymentChargeEditionReceipt);
    }
    static BankpaymentChargeEditionReceiptDTO getBankpaymentChargeEditionReceipt(
        const CommonResponseDTO& reply);
};
