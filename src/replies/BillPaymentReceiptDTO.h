#pragma once

#include <QString>

// Bill payment receipt (reply 11).
struct BillPaymentReceiptDTO {
    int accountType = 0;
    QString accountNumber;    // without leading zeros
    QString billIdentity;     // without leading zeros
    QString paymentIdentity;  // without leading zeros
    QString amount;           // without leading zeros
    QString commissionFee;    // without leading zeros
    QString billRefrenc;      // without leading zeros
    int billType = 0;
    QString actionDate;
    QString actionTime;
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
