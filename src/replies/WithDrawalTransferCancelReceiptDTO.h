#pragma once

#include <QString>

// Cardless-withdrawal cancellation receipt (reply 87).
struct WithDrawalTransferCancelReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString TrancactionNo;  // without leading zeros, Persian digits
    QString amount;         // without leading zeros
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
