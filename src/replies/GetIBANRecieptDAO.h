#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/GetIBANRecieptDTO.h"

// Reads the IBAN reply (35).
class GetIBANRecieptDAO {
public:
    static GetIBANRecieptDTO getIBANReciept(int archiveId);
    static GetIBANRecieptDTO getIBANReciept(const CommonResponseDTO& reply);
};
