#pragma once

#include <QString>

// Special cheque, amount reservation, receipt (reply 117).
struct SpecialChequeClosedReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNo;  // without leading zeros
    QString receiveDate;
    QString receiveTime;
    QString seri;
    QString serial;
    QString amount;
    QString commissionFee;
    bool readWhole = false;  // every field of the layout was read whole
};
