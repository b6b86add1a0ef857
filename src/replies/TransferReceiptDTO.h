#pragma once

#include <QString>

// Transfer receipt (replies 9 and 175).
struct TransferReceiptDTO {
    int command = 0;
    int sourceAccountType = 0;
    QString sourceAccountNumber;       // 175: "601947" + the head's account
    int destinationAccountType = 0;    // 0 for 175
    QString destinationAccountNumber;  // as received
    QString destinationAccountName;    // decoded
    QString amount;                    // without leading zeros
    QString comissionFee;              // 175: computed
    QString transactionNumber;
    QString actionDate;
    QString actionTime;
    QString reciveDate;
    QString reciveTime;
    QString payerID;         // "" when none
    bool readWhole = false;  // every field of the layout was read whole
};
