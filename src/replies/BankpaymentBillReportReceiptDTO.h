#pragma once

#include <QString>

// Report of one automatic bill payment order (reply 131).
struct BankpaymentBillReportReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;  // as received
    QString billId;         // 13 characters
    int billType = 0;
    QString paymentTime;
    QString expirationDate;
    QString companyName;     // 25 characters in the wire code
    QString amountLimitted;  // as received
    QString reqNo;           // 12 characters
    QString receiveDate;
    QString receiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
