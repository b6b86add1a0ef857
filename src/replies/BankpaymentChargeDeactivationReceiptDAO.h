/*
 * Declares the automatic-charge cancellation receipt parser under the name
 * getBankPaymentActivationReceipt, in two overloads; the archive-id one parses the row's stored
 * reply through ArchiveRead::parsed.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BankpaymentChargeDeactivationReceiptDTO.h"

// Reads the automatic-charge cancellation receipt (103).
class BankpaymentChargeDeactivationReceiptDAO {
public:
    static BankpaymentChargeDeactivationReceiptDTO getBankPaymentActivationReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBankPaymentActivationReceipt);
    }
    static BankpaymentChargeDeactivationReceiptDTO getBankPaymentActivationReceipt(
        const CommonResponseDTO& reply);
};
