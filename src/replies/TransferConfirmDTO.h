#pragma once

#include <QString>

// Transfer confirmation (replies 7, 27 and 173, held).
struct TransferConfirmDTO {
    int command = 0;  // 7, 27 or 173
    int sourceAccountType = 0;
    QString sourceAccountNumber;       // 173: "601947" + the head's account
    int destinationAccountType = 0;    // 0 for 173
    QString destinationAccountNumber;  // without leading zeros
    QString destinationAccountName;    // decoded
    QString amount;                    // without leading zeros
    QString comissionFee;              // 173: computed
    QString checkDigit;                // 173 only
    QString checkDigitTime;            // 173 only
    QString reciveDateTime;            // 7 only: yyMMddHHmm of the bank
    QString payerID;                   // Persian digits, "" when none
    QString cvv2;                      // filled by the confirm screen
    QString ePass;                     // filled by the confirm screen
    int transferType = 0;              // 1: CVV2 and internet password needed
    bool readWhole = false;            // every field of the layout was read whole
};
