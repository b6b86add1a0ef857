#pragma once

#include <QString>
#include <QStringList>

// A card's secondary accounts (reply 63).
struct CardSecondaryAccountListReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;          // card without its prefix, without leading zeros
    QStringList seccondaryAccount;  // each without leading zeros
    QString ReceiveDate;
    QString ReceiveTime;
    bool readWhole = false;  // every field of the layout was read whole
};
