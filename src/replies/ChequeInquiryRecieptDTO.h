#pragma once

#include <QString>

// Cheque inquiry receipt (reply 19).
struct ChequeInquiryRecieptDTO {
    int accountType = 0;
    QString accountNumber;  // as received
    QString chequeSeri;     // 6 characters
    QString chequeSerial;   // 8 characters
    QString chequeDate;     // yyMMdd
    QString chequeAmount;   // as received
    QString reciveDate;
    QString reciveTime;
    int chequeStatus = 0;        // one hexadecimal digit
    QString chequeVerifierDate;  // yyMMdd
    QString chequeVerifierAmount;
    bool readWhole = false;  // every field of the layout was read whole
};
