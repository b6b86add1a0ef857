/*
 * Bank table access for callers that hold a BankDAO object.
 */
#pragma once
#include <QString>

#include "store/BankDTO.h"

class BankDAO {
public:
    QString getBankNameByCode(const QString& code) const;  // "" when unknown
    bool setBankInfo(const BankDTO& bank) const;
};
