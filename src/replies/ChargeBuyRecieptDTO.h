#pragma once

#include <QString>

// Charge PIN purchase receipt (reply 41).
struct ChargeBuyRecieptDTO {
    int accountType = 0;
    QString accountNumber;      // without leading zeros
    QString mobileOpratorCode;  // 3 characters
    QString amount;             // as received
    QString serialNumber;
    QString chargeCode;             // the PIN
    QString detectionNumber;        // without leading zeros
    QString assistancePhoneNumber;  // without leading zeros
    QString actionDate;
    QString actionTime;
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
