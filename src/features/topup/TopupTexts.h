#pragma once
#include <QString>

// The texts more than one top-up screen shows, spelled once.
namespace TopupTexts {
inline QString noAccount() {
    return QStringLiteral("شماره حساب وارد نشده است");
}
inline QString noOperator() {
    return QStringLiteral("شركت خدماتي انتخاب نشده است.");
}
inline QString badAmount() {
    return QStringLiteral("مبلغ صحیح نمیباشد");
}
// The names of the charge types.
inline QString normalCharge() {
    return QStringLiteral("عادی");
}
inline QString wonderfulCharge() {
    return QStringLiteral("شگفت انگیز");
}
}  // namespace TopupTexts
