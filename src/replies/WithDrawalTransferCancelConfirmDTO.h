#pragma once

#include <QString>

// Cardless-withdrawal cancellation confirmation (reply 85, held).
struct WithDrawalTransferCancelConfirmDTO {
    int command = 0;
    int accType = 0;
    QString accNum;     // 10 characters as received
    QString coreReqId;  // 16 characters
    QString logID;
    QString serviceID;  // 5 characters
    QString amount;     // as received
    QString activationDate;
    QString expirationDate;
    QString activationTime;
    QString expirationTime;
    QString mobileNumber;    // 10 digits
    bool readWhole = false;  // every field of the layout was read whole
};
