#pragma once

#include <QString>

// Bounced-cheque fund supply receipt (reply 89).
struct BouncedChequeReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;                // without leading zeros
    QString supplierChequeAccountNumber;  // without leading zeros, Persian digits
    QString ChequeSeri;                   // without leading zeros, Persian digits
    QString ChequeSerial;                 // without leading zeros, Persian digits
    QString chequeAmount;                 // without leading zeros
    QString transactionNumber;            // without leading zeros, Persian digits
    QString chequeDate;                   // not set
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
