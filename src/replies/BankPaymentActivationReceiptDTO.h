#pragma once

#include <QString>
#include <optional>

// Automatic mobile-charge activation receipt (reply 97).
struct BankPaymentActivationReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;  // as received
    QString reciveDate;
    QString reciveTime;
    QString operatorCode;   // 3 characters
    QString simCardType;    // "0" prepaid, "1" permanent
    QString typeCharge;     // "0" ordinary, "1" special
    QString mobilelNumber;  // 10 digits
    QString chargeAmount;
    QString expirationDate;                  // "000000" for none
    std::optional<QString> maxChargeAmount;  // no value when the reply carries none
    QString commissionFee;                   // 5 characters
    QString transactionNum;                  // 12 characters
    bool readWhole = false;                  // every field of the layout was read whole
};
