#pragma once
#include <QString>

// One row of the bank table: the bank's code (digits, no leading zeros) and name.
struct BankDTO {
    QString bankName;
    QString bankCode;
};
