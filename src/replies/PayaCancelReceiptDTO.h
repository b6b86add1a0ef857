#pragma once

#include <QString>

// Paya cancellation receipt (reply 79).
struct PayaCancelReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString iBan;           // 24 digits
    QString amount;         // without leading zeros
    QString date;           // yyMMdd
    QString time;           // HHmm
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
