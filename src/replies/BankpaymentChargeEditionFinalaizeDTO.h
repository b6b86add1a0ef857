#pragma once

#include <QString>
#include <optional>

// The automatic-charge order to edit (reply 107, held).
struct BankpaymentChargeEditionFinalaizeDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // as received
    QString operatorCode;   // 3 characters
    QString simCardType;
    QString typeCharge;
    QString mobilelNumber;  // 10 digits
    QString chargeAmount;
    QString expirationDate;
    std::optional<QString> maxChargeAmount;  // no value when the reply carries none
    QString transactionNum;                  // 12 characters
    QString reciveDate;                      // not set
    QString reciveTime;                      // not set
    bool readWhole = false;                  // every field of the layout was read whole
};
