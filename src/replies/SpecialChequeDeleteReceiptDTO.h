#pragma once

#include <QString>

// Special cheque deletion, receipt (reply 139).
struct SpecialChequeDeleteReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNo;  // without leading zeros
    QString receiveDate;
    QString receiveTime;
    QString seri;
    QString serial;
    QString chequeDate;
    QString amount;
    bool readWhole = false;  // every field of the layout was read whole
};
