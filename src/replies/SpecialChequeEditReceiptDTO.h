#pragma once

#include <QString>

// Special cheque edit, receipt (reply 135).
struct SpecialChequeEditReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNo;  // without leading zeros
    QString receiveDate;
    QString receiveTime;
    QString seri;
    QString serial;
    QString chequeDate;  // as received
    QString amount;
    bool readWhole = false;  // every field of the layout was read whole
};
