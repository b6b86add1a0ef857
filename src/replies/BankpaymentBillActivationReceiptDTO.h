#pragma once

#include <QString>
#include <optional>

// Automatic bill payment activation receipt (reply 129).
struct BankpaymentBillActivationReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;  // as received
    QString billId;         // without leading zeros
    int billType = 0;
    QString paymentTime;
    QString expirationDate;
    QString companyName;               // decoded
    std::optional<QString> maxAmount;  // no value when the reply carries none
    QString commisionFee;              // 5 characters
    QString requestNo;                 // 12 characters
    QString amount;                    // not set
    bool readWhole = false;            // every field of the layout was read whole
};
