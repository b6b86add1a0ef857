#pragma once

#include <QString>

// IBAN of an account (reply 35).
struct GetIBANRecieptDTO {
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString ibanNumber;     // 24 digits, without "IR"
    QString ownerName;      // decoded
    QString receiveDate;
    QString receiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
