#pragma once

#include <QString>

// Special cheque, amount reservation, confirmation (reply 115, held).
struct SpecialChequeClosedConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // as received
    QString seri;           // 6 characters
    QString serial;         // 8 characters
    QString chequeDate;
    QString amount;
    QString nationalCode;    // 10 digits
    QString bnfName;         // 22 characters in the wire code, the beneficiary
    QString expName;         // 22 characters in the wire code
    QString comissionFee;    // 6 digits
    QString transferNo;      // 12 characters
    bool readWhole = false;  // every field of the layout was read whole
};
