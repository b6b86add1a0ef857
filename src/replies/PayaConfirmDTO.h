#pragma once

#include <QString>
#include <optional>

// Paya transfer confirmation (reply 71, held).
struct PayaConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;           // without leading zeros
    QString iban;                    // 24 digits
    QString amount;                  // without leading zeros
    QString date;                    // yyMMdd
    QString ownerName;               // 15 characters in the wire code
    std::optional<QString> payerID;  // none: the reply ends within a character of the name;
                                     // "": a tail shorter than 18 follows
    QString bankCode;                // not set
    bool readWhole = false;          // every field of the layout was read whole
};
