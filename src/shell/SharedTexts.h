#pragma once
#include <QString>

// The messages and titles that more than one feature area (or an area and the
// shell) shows, spelled once. An area's own texts are in its area's table.
namespace SharedTexts {

// clang-format off
inline QString zeroAmount() { return QStringLiteral("۰"); }
inline QString irancell() { return QStringLiteral("ایرانسل"); }
inline QString badMobile() { return QStringLiteral("شماره تلفن همراه صحیح نمیباشد"); }
inline QString normalCharge() { return QStringLiteral("عادی"); }
inline QString wonderfulCharge() { return QStringLiteral("شگفت انگیز"); }
inline QString noAccount() { return QStringLiteral("شماره حساب وارد نشده است"); }
inline QString badAmount() { return QStringLiteral("مبلغ صحیح نمیباشد"); }
inline QString badDate() { return QStringLiteral("تاريخ صحيح نمي باشد"); }
inline QString billIdLength() { return QStringLiteral("شناسه قبض حداقل شش و حداكثر سيزده رقم است"); }
inline QString chooseAccount() { return QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد"); }
inline QString permanentSim() { return QStringLiteral("دائمی"); }
inline QString prepaidSim() { return QStringLiteral("اعتباری"); }
inline QString confirmTitle() { return QStringLiteral("تایید"); }
inline QString centralAccountsListed() {
    return QStringLiteral("فهرست حسابهاي متمركز خود در بانك تاوش را مشاهده مي فرماييد.");
}
inline QString badCard() { return QStringLiteral("شماره کارت مبدا نامعتبر است"); }
inline QString badInternetPass() { return QStringLiteral("رمز اینترنتی صحیح نمیباشد"); }
inline QString has() { return QStringLiteral("دارد"); }
inline QString badMobileNumber() { return QStringLiteral("شماره موبایل معتبر نیست."); }
inline QString notSaved() { return QStringLiteral("اطلاعات ذخيره نشد"); }
inline QString pastedNumberRefused() { return QStringLiteral("عدد چسبانده شده پذیرفته نشد"); }
// clang-format on

}  // namespace SharedTexts
