#pragma once

#include <QString>
#include <QStringList>

// Last transactions (replies 5 and 49); element k of the four lists is transaction k.
struct LastTransDTO {
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString accountBalance;
    QStringList actionDate;       // yyMMdd
    QStringList actionTime;       // HHmm
    QStringList progressType;     // "0" debit, anything else credit
    QStringList transferBalance;  // amount
    int lastTransCount = 0;       // transactions read
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
