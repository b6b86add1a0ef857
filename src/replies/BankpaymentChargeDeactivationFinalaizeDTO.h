#pragma once

#include <QString>
#include <optional>

// The automatic-charge order to cancel (reply 101, held).
struct BankpaymentChargeDeactivationFinalaizeDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;      // without leading zeros
    QString mobileOpratorCode;  // 3 characters
    QString simCardType;
    QString typeCharge;
    QString mobilelNumber;  // 10 digits
    QString chargeAmount;
    QString expirationDate;
    std::optional<QString> maxChargeAmount;  // no value when the reply carries none
    QString transactionNum;                  // 12 characters
    QString date;                            // not set
    QString reciveDate;                      // not set
    QString reciveTime;                      // not set
    bool readWhole = false;                  // every field of the layout was read whole
};
