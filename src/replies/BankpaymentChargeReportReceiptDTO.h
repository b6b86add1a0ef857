#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Report of one automatic-charge order (reply 123).
struct BankpaymentChargeReportReceiptDTO {
    int command = 0;  // not set
    int accountType = 0;
    QString accountNumber;  // as received
    QString reciveDate;
    QString reciveTime;
    QString transactionNum;    // 12 characters
    quint8 requestStatus = 0;  // low 8 bits of the status digit
    QString mobileNum;         // 10 digits
    QString chargeAmount;
    QString companyCode;  // 3 characters
    QString expDate;
    std::optional<QString> maxAmount;  // no value or "" when the reply carries none
    QString name;                      // 40 characters in the wire code
    bool readWhole = false;            // every field of the layout was read whole
};
