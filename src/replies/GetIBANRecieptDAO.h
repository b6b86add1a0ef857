/*
 * Reads reply 35 by archive id through ArchiveRead::parsed, or from a reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/GetIBANRecieptDTO.h"

// Reads the IBAN reply (35).
class GetIBANRecieptDAO {
public:
    static GetIBANRecieptDTO getIBANReciept(int archiveId) {
        return ArchiveRead::parsed(archiveId, getIBANReciept);
    }
    static GetIBANRecieptDTO getIBANReciept(const CommonResponseDTO& reply);
};
