#pragma once

#include <QString>
#include <optional>

// An automatic-charge order read with a head one character longer; no screen uses it.
struct BankpaymentChargeDeactivationConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString mobileOpratorCode;
    QString simCardType;
    QString typeCharge;
    QString mobilelNumber;
    QString chargeAmount;
    QString expirationDate;
    std::optional<QString> maxChargeAmount;
    QString transactionNum;
    QString date;            // not set
    QString reciveDate;      // not set
    QString reciveTime;      // not set
    bool readWhole = false;  // every field of the layout was read whole
};
