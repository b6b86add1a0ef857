#pragma once

#include <QString>

// Standing loan payment, confirmation (reply 55, held).
struct RegularFacilityConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;   // without leading zeros
    QString contractNumber;  // without leading zeros
    QString amount;          // without leading zeros
    QString fDate;           // yyMMdd, Latin digits
    QString sDate;           // yyMMdd, Latin digits
    QString ownerName;       // decoded
    QString payerID;         // never set
    bool readWhole = false;  // every field of the layout was read whole
};
