#pragma once

#include "replies/ArchiveRead.h"
#include "replies/LastTransDTO.h"

// Reads the last-transactions replies: 49 (up to ten transactions) and 5 (up
// to three, each with a fifth field that is not kept).
class LastTransDAO {
public:
    static LastTransDTO getLastTenTranse(int archiveId) {
        return ArchiveRead::parsed(archiveId, getLastTenTranse);
    }
    static LastTransDTO getLastTenTranse(const CommonResponseDTO& reply);
};
