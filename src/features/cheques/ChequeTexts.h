#pragma once
#include <QString>

// The messages the cheque forms show, spelled once.
namespace ChequeTexts {
// The hint of the confirmations of a handed-over special cheque.
inline QString sendIfRight() {
    return QStringLiteral("در صورت صحت اطلاعات چک واگذار شده جهت ادامه عملیات دکمه ارسال را فشار دهید.");
}
inline QString noAccount() {
    return QStringLiteral("شماره حساب وارد نشده است");
}
inline QString badSeries() {
    return QStringLiteral("شماره سري اشتباه است");
}
inline QString badSerial() {
    return QStringLiteral("شماره سريال اشتباه است");
}
inline QString badDate() {
    return QStringLiteral("اطلاعات تاريخ صحيح نميباشد");
}
inline QString badAmount() {
    return QStringLiteral("مبلغ صحیح نمیباشد");
}
inline QString dateAfterToday() {
    return QStringLiteral("تاریخ چک باید مساوی تاریخ روز و بزرگتر مساوی تاریخ تخصیص باشد.");
}
inline QString noDate() {
    return QStringLiteral("لطفا تاریخ را وارد نمایید.");
}
inline QString noAmount() {
    return QStringLiteral("لطفا مبلغ را وارد نمایید.");
}
// A national code of more digits than the field holds.
inline QString badNationalCode() {
    return QStringLiteral("کد ملی اشتباه است");
}
inline QString chooseAccount() {
    return QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد");
}
inline QString badChequeBookType() {
    return QStringLiteral("نوع دسته چک صحیح نمی باشد.");
}
inline QString has() {
    return QStringLiteral("دارد");
}
inline QString hasNot() {
    return QStringLiteral("ندارد");
}
}  // namespace ChequeTexts
