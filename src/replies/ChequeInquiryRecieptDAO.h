/*
 * Reads the cheque inquiry, reply 19, by archive id through ArchiveRead::parsed, or directly from
 * a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/ChequeInquiryRecieptDTO.h"

// Reads the cheque inquiry receipt (19).
class ChequeInquiryRecieptDAO {
public:
    static ChequeInquiryRecieptDTO getChargeInquiryReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getChargeInquiryReciept);
    }
    static ChequeInquiryRecieptDTO getChargeInquiryReciept(const CommonResponseDTO& reply);
};
