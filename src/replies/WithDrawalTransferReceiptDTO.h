#pragma once

#include <QString>

// Cardless-withdrawal order receipt (reply 83).
struct WithDrawalTransferReceiptDTO {
    int command = 0;
    int accountType = 0;
    QString accountNo;     // without leading zeros
    QString pan;           // without leading zeros
    QString amount;        // without leading zeros
    QString commisionFee;  // without leading zeros
    QString transferNo;    // without leading zeros
    QString createDate;
    QString expireDate;
    QString createTime;
    QString expireTime;
    QString receiveDate;
    QString receiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
