#pragma once

#include <QString>

// Loan instalment payment receipt (reply 47).
struct FacilityPaymentRecieptDTO {
    int accountType = 0;
    QString accountNumber;       // as received
    QString facilityIdentifier;  // 18 characters
    QString transactionNumber;   // 10 characters
    QString repaymentCount;      // 2 characters
    QString otherAmount;         // as received
    QString fineAmount;          // as received
    QString gainAmount;          // as received
    QString realAmount;          // as received
    QString facilityAmount;      // sum of the four amounts read
    QString actionDate;
    QString actionTime;
    QString ownerName;  // decoded
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
