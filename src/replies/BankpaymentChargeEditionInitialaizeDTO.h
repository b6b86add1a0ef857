#pragma once

#include <QString>
#include <QStringList>

// The record of the orders list of an edition; no parser fills it.
struct BankpaymentChargeEditionInitialaizeDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;
    int countTransactionNum = 0;
    QStringList transNO;
    bool readWhole = false;  // every field of the layout was read whole
};
