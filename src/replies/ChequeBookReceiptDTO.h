#pragma once

#include <QString>

// Chequebook request receipt (reply 95).
struct ChequeBookReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;      // without leading zeros
    QString transactionNumber;  // without leading zeros, Persian digits
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
