/*
 * Declares the activation-receipt parser by archive row and by reply; the row overload reads the
 * stored reply through ArchiveRead::parsed and forwards it.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BankPaymentActivationReceiptDTO.h"

// Reads the automatic mobile-charge activation receipt (97).
class BankPaymentActivationReceiptDAO {
public:
    static BankPaymentActivationReceiptDTO getBankPaymentActivationReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBankPaymentActivationReceipt);
    }
    static BankPaymentActivationReceiptDTO getBankPaymentActivationReceipt(const CommonResponseDTO& reply);
};
