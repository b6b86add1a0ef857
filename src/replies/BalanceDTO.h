#pragma once

#include <QString>

// Balance receipt (reply 3).
struct BalanceDTO {
    int accountType = 0;
    QString accountNumber;   // without leading zeros
    QString accountBalance;  // as the bank sent it
    QString actionDate;      // yyMMdd of the bank
    QString actionTime;      // HHmm of the bank
    QString receiveDate;     // arrival, yyMMdd
    QString receiveTime;     // arrival, HHmm
    bool readWhole = false;  // every field of the layout was read whole
};
