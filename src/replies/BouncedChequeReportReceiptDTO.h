#pragma once

#include <QString>

// Bounced-cheque report receipt (reply 91).
struct BouncedChequeReportReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString ChequeSeri;     // without leading zeros, Persian digits
    QString ChequeSerial;   // without leading zeros, Persian digits
    QString chequeAmount;   // without leading zeros
    QString chequeDate;     // without leading zeros, Persian digits
    QString statusDate;     // without leading zeros, Persian digits
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
