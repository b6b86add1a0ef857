#pragma once

#include "messaging/CommonResponseDTO.h"
#include "replies/BalanceDTO.h"

// Reads the balance reply (3).
class BalanceDAO {
public:
    static BalanceDTO getBalance(int archiveId);
    static BalanceDTO getBalance(const CommonResponseDTO& reply);
};
