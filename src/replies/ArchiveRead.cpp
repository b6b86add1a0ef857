/*
 * Forwards both archive lookups unchanged to DataBaseEngine's static calls, adding nothing of its
 * own.
 */
#include "replies/ArchiveRead.h"

#include "store/DataBaseEngine.h"

CommonResponseDTO ArchiveRead::reply(int archiveId) {
    return DataBaseEngine::archiveRead(archiveId);
}

QString ArchiveRead::chequeBookName(int code) {
    return DataBaseEngine::getChequeBookNameByCode(code);
}
