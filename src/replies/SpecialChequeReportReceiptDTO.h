#pragma once

#include <QString>

// Special cheque report (reply 119).
struct SpecialChequeReportReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNo;  // without leading zeros
    QString receiveDate;
    QString receiveTime;
    QString seri;
    QString serial;
    QString chequeDate;
    QString amount;
    QString nationalCode;
    QString name;  // in the wire code
    QString transactionNo;
    bool readWhole = false;  // every field of the layout was read whole
};
