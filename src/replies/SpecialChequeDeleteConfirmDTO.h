#pragma once

#include <QString>

// Special cheque deletion, confirmation (reply 137, held).
struct SpecialChequeDeleteConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // as received
    QString seri;           // 4 characters
    QString serial;         // 8 characters
    QString chequeDate;
    QString amount;
    QString nationalCode;    // 10 digits
    QString name;            // 40 characters in the wire code
    bool readWhole = false;  // every field of the layout was read whole
};
