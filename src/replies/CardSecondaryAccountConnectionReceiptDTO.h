#pragma once

#include <QString>

// Linking a secondary account to a card, receipt (reply 67).
struct CardSecondaryAccountConnectionReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;     // without leading zeros
    QString pin;               // 10 digits
    QString commisionFee;      // 6 digits
    QString transNo;           // 11 digits
    QString accountNumberCom;  // 10 digits
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
