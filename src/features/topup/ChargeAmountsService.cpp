#include "features/topup/ChargeAmountsService.h"

QStringList ChargeAmountsService::getChargeAmounts(int CMD, const QString& CompanyCode) {
    // First matching rule wins: a direct top-up offers one list to every
    // operator but "091", whatever that operator's own row says.
    if (CMD == 36 && CompanyCode != QLatin1String("091"))
        return {"10000", "20000", "50000", "100000", "200000"};
    if (CompanyCode == QLatin1String("920")) return {"20000", "50000", "100000", "200000", "500000"};
    if (CompanyCode == QLatin1String("932")) return {"20000", "50000", "100000", "200000"};
    if (CompanyCode == QLatin1String("931"))
        return {"50000", "100000", "200000", "300000", "400000", "500000"};
    if (CompanyCode == QLatin1String("935")) return {"10000", "20000", "50000", "100000", "200000"};
    if (CompanyCode == QLatin1String("091"))
        return {"10000", "20000", "50000", "100000", "200000", "500000", "1000000"};
    return {};
}
