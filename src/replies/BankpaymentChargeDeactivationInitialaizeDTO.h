#pragma once

#include <QString>
#include <QStringList>

// The user's automatic-charge orders (replies 99 and 105, held).
struct BankpaymentChargeDeactivationInitialaizeDTO {
    int command = 0;  // 99 or 105
    int accountType = 0;
    QString accountNumber;        // without leading zeros
    int countTransactionNum = 0;  // orders read
    QStringList transNO;          // tracking numbers
    bool readWhole = false;       // every field of the layout was read whole
};
