#pragma once

#include <QString>
#include <optional>

// Paya cancellation confirmation (reply 77, held).
struct PayaCancelConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;           // without leading zeros
    QString iBan;                    // 24 digits
    QString amount;                  // without leading zeros
    QString date;                    // yyMMdd
    QString OrderID;                 // without leading zeros
    QString ownerName;               // 15 characters in the wire code
    std::optional<QString> payerID;  // as in PayaConfirmDTO
    bool readWhole = false;          // every field of the layout was read whole
};
