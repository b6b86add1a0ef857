/*
 * Declares the bill-payment activation receipt parser in two overloads: the archive-id one fetches
 * the row's stored reply via ArchiveRead::parsed, the other parses a given reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BankpaymentBillActivationReceiptDTO.h"

// Reads the automatic bill payment activation receipt (129).
class BankpaymentBillActivationReceiptDAO {
public:
    static BankpaymentBillActivationReceiptDTO getBankpaymentBillActivationReceipt(int archiveId) {
        return ArchiveRead::parsed(archiveId, getBankpaymentBillActivationReceipt);
    }
    static BankpaymentBillActivationReceiptDTO getBankpaymentBillActivationReceipt(
        const CommonResponseDTO& reply);
};
