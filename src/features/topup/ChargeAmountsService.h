#pragma once
#include <QStringList>

// The amounts (rials, Latin digits) that can be bought, by operation and
// operator: request code 40 is a charge PIN, 36 a direct top-up. An operator
// without a row gets an empty list.
class ChargeAmountsService {
public:
    static QStringList getChargeAmounts(int CMD, const QString& CompanyCode);
};
