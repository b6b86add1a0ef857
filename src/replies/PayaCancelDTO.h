#pragma once

#include <QString>
#include <QStringList>

// Cancellable Paya transfers (reply 75, held); element k of both lists is transfer k.
struct PayaCancelDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;          // without leading zeros
    int countTrans = 0;             // transfers read
    QStringList TransactionNumber;  // as received
    QStringList OrderID;            // without leading zeros
    bool readWhole = false;         // every field of the layout was read whole
};
