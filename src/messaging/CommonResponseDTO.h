#pragma once
// The archived-reply record belongs to the store, which keeps it; the reply
// dispatcher and the parsers reach it from here as well.
#include "store/CommonResponseDTO.h"
