#pragma once

#include <QString>
#include <optional>

// Automatic bill payment, the order as the bank read it (reply 125, held).
struct BankpaymentBillActivationFinalizeDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;  // without leading zeros
    QString billId;         // without leading zeros
    int billType = 0;
    QString paymentTime;               // payment-time text; empty for a code without one
    QString expirationDate;            // yyMMdd, "000000" for none
    QString companyName;               // decoded
    QString companyCode;               // 3 characters
    std::optional<QString> maxAmount;  // no value when the reply carries none
    QString extraAmount;               // 5 characters
    bool readWhole = false;            // every field of the layout was read whole
};
