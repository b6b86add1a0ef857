/*
 * Fetches one archived reply by passing its row id straight to the store's archive read.
 */
#include "messaging/CommonResponseDAO.h"

#include "store/DataBaseEngine.h"

CommonResponseDTO CommonResponseDAO::getCommonResponse(int id) {
    return DataBaseEngine::archiveRead(id);
}
