#pragma once

#include <QString>

// Special cheque edit, confirmation (reply 133, held).
struct SpecialChequeEditConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // as received
    QString seri;           // 4 characters
    QString serial;         // 8 characters
    QString chequeDate;
    QString amount;
    bool readWhole = false;  // every field of the layout was read whole
};
