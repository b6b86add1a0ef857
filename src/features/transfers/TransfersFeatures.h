#pragma once

// Puts the transfers area into the feature registry: the transfer menu on
// main-menu entry 3; the confirm screens of the held replies 7, 27, 173
// (transfer), 71 (Paya), 75 and 77 (Paya cancellation); the receipts of
// replies 9, 175 (transfer), 35 (IBAN), 73 (Paya) and 79 (Paya
// cancellation); and the favourites picker every form opens.
void registerTransfersFeatures();
