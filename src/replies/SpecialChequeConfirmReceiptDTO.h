#pragma once

#include <QString>

// Special cheque, confirm and assign, receipt (reply 113).
struct SpecialChequeConfirmReceiptDTO {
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
    QString mobile;
    int closedPermission = 0;
    QString name;  // in the wire code
    QString transactionNo;
    bool readWhole = false;  // every field of the layout was read whole
};
