#pragma once
#include <QString>

// The Persian texts of the account screens, spelled once.
namespace AccountsTexts {

// clang-format off
// BalanceViewController
inline QString balanceHelp() {
    return QStringLiteral(
        "موجودي حساب در اين صفحه قابل مشاهده مي باشد. تاريخ و ساعت دريافت موجودي از پايگاه داده بانك "
        "تاوش در صفحه نمايش داده شده است. همچنين زمان دريافت پيام توسط تلفن همراه در پايان صفحه ثبت شده "
        "است");
}
// LastTransViewController
inline QString lastTransHelp() {
    return QStringLiteral(
        "حداکثر ده گردش آخر حساب قابل مشاهده مي باشد. در ابتدای صفحه موجودی حساب و زمان دریافت پیام توسط "
        "تلفن همراه ثبت شده است. در صورتیکه تعداد گردش حساب شما بیش از چهار گردش باشد؛ با مراجعه به صفحه "
        "بعدی میتوانید آنرا مشاهده نمایید.");
}
// clang-format on

}  // namespace AccountsTexts
