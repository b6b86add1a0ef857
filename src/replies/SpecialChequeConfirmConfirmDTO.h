#pragma once

#include <QString>

// Special cheque, confirm and assign, confirmation (reply 111, held).
struct SpecialChequeConfirmConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNo;  // as received
    QString seri;       // 6 characters
    QString serial;     // 8 characters
    QString chequeDate;
    QString amount;
    QString nationalCode;      // 10 digits
    QString mobile;            // 10 digits, without the leading "0"
    int closedPermission = 0;  // 0 no, anything else yes
    QString name;              // 22 characters in the wire code
    bool readWhole = false;    // every field of the layout was read whole
};
