#pragma once
#include <QString>

// The messages more than one bill or loan screen shows, spelled once.
namespace BillsLoansTexts {
inline QString noAccount() {
    return QStringLiteral("شماره حساب وارد نشده است");
}
inline QString chooseAccount() {
    return QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد");
}
inline QString confirmTitle() {
    return QStringLiteral("تایید");
}
inline QString favouritesChanged() {
    return QStringLiteral("تسهیلات برگزيده شما با موفقيت تغيير يافت");
}
}  // namespace BillsLoansTexts
