#pragma once

#include <QString>

// Cheque confirmation receipt (reply 13).
struct ChequeConfirmRecieptDTO {
    int accountType = 0;
    QString accountNumber;  // as received
    QString chequeSeri;     // 6 characters
    QString chequeSerial;   // 8 characters
    QString chequeDate;     // yyMMdd
    QString chequeAmount;   // as received, "0" for a length of 0
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
