#pragma once
#include "messaging/CommonResponseDTO.h"

// Reads one archived reply by its archive row id.
class CommonResponseDAO {
public:
    // The archived reply; a default record (code 0, empty texts) when no row has that id.
    static CommonResponseDTO getCommonResponse(int id);
};
