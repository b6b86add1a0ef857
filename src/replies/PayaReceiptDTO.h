#pragma once

#include <QString>
#include <optional>

// Paya transfer receipt (reply 73).
struct PayaReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;           // without leading zeros
    QString iban;                    // 24 digits
    QString ownerName;               // decoded
    QString amount;                  // without leading zeros
    QString date;                    // yyMMdd
    QString transNumber;             // without leading zeros
    std::optional<QString> payerID;  // as in PayaConfirmDTO
    QString ReceiveDate;
    QString ReceiveTime;
    QString bankCode;        // not set
    bool readWhole = false;  // every field of the layout was read whole
};
