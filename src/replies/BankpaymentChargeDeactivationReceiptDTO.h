#pragma once

#include <QString>
#include <optional>

// Automatic-charge cancellation receipt (reply 103).
struct BankpaymentChargeDeactivationReceiptDTO {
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
    QString companyCode;               // 3 characters
    QString expDate;                   // not set
    std::optional<QString> maxAmount;  // not set
    bool readWhole = false;            // every field of the layout was read whole
};
