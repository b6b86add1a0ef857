#pragma once

#include <QString>

// Chequebook request confirmation (reply 93, held).
struct ChequeBookConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;    // without leading zeros
    int countChequeType = 0;  // types read
    QString chequeTypes;      // two-character codes one after another
    bool readWhole = false;   // every field of the layout was read whole
};
