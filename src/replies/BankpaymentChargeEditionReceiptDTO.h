#pragma once

#include <QString>
#include <optional>

// Automatic-charge edition receipt (reply 109).
struct BankpaymentChargeEditionReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;  // as received
    QString reciveDate;
    QString reciveTime;
    QString transactionNum;  // 12 characters
    QString simType;
    QString chargeType;
    QString mobileNum;  // 10 digits
    QString chargeAmount;
    QString companyCode;  // 3 characters
    QString expDate;
    std::optional<QString> maxAmount;  // no value or "" when the reply carries none
    bool readWhole = false;            // every field of the layout was read whole
};
