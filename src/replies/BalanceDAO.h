/*
 * Declares the balance parser twice: by archive row, which fetches the stored reply, and by a
 * given reply.
 */
#pragma once

#include "replies/ArchiveRead.h"
#include "replies/BalanceDTO.h"

// Reads the balance reply (3).
class BalanceDAO {
public:
    static BalanceDTO getBalance(int archiveId) { return ArchiveRead::parsed(archiveId, getBalance); }
    static BalanceDTO getBalance(const CommonResponseDTO& reply);
};
