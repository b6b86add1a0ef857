#pragma once

#include <QString>

// Direct top-up receipt (reply 69).
struct ChargeBuyTopUpRecieptDTO {
    int accountType = 0;
    QString accountNumber;      // without leading zeros
    QString mobileOpratorCode;  // 3 characters
    QString mobilelNumber;      // 11 digits
    QString detectionNumber;    // without leading zeros
    QString profileID;          // 2 characters
    QString actionDate;
    QString actionTime;
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
