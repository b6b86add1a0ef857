/*
 * Holds the Persian texts of the top-up screens as inline functions, each returning a
 * QStringLiteral, so every text is built at compile time and spelled in one place for all screens
 * that include this header. Most texts are a single literal. The receipt help and the buy help are
 * sums of several literals with newline pieces between them. Each call returns its own QString, so
 * callers may change the result without touching the others.
 */
#pragma once
#include <QString>

// The Persian texts of the top-up screens, spelled once.
namespace TopupTexts {

// clang-format off
// Shown by several screens.
inline QString noOperator() { return QStringLiteral("شركت خدماتي انتخاب نشده است."); }
// ChargeAmountsViewController
inline QString chargeAmountsHelp() {
    return QStringLiteral("مبلغ شارژ مورد نياز خود را انتخاب نماييد. مبالغ به ريال است");
}
// ChargeBuyPanelViewController
inline QString chargeBuyPanelHelp() {
    return QStringLiteral(
        "در این قسمت شما میتوانید به دوروش معمولی و شارژ بر خط سیم کارت مورد نظر خود را شارژ نمایید");
}
// ChargeBuyRecieptViewController
inline QString chargeBuyRecieptHelp() {
    // The result is a QString sum. The newline pieces put the figure and the dial code each on a
    // line of their own, and the spaces around them stay inside those pieces.
    return QStringLiteral(
               "رسيد خريد شارژ بهمراه ساير مشخصات آن در اين صفحه نمايش داده مي شود.در صورتی که برای اولین "
               "بار از شارژ ") +
           QStringLiteral("\n") + QStringLiteral(" 10000 ") + QStringLiteral("\n") +
           QStringLiteral(" ريالی همراه اول استفاده می نمایید کد") + QStringLiteral("\n") +
           QStringLiteral(" * 123 # ") + QStringLiteral("\n") + QStringLiteral(" را شماره گیری نمایید ");
}
// ChargeBuyTopUpGPRSViewController
inline QString chargeBuyTopUpGPRSHelp() {
    // Adjacent literals inside one QStringLiteral join at compile time with nothing between them,
    // so any space between the parts must sit inside a piece.
    return QStringLiteral(
        "براي خريد شارژ برخط سيم کارت اعتباری پس از انتخاب حساب و شرکت خدماتی و مبلغ شارژ، شماره تلفن "
        "همراهی که قصد شارژ آن را دارید وارد نمایید اگر قصد دارید سیم کارت نصب شده بر روی همین گوشی را "
        "شارژ نمایید این فیلد را خالی بگذارید و سپس كليد خريد را بفشارید");
}
// These package titles already carry their figures in Persian digits inside the literals, unlike
// the ASCII figure in the receipt help above.
inline QString gprs40MbThreeDays() { return QStringLiteral("بسته ۴۰ مگابایت سه روزه"); }
inline QString gprs100MbFiveDays() { return QStringLiteral("بسته ۱۰۰ مگابایت پنج روزه"); }
inline QString gprs270MbTenDays() { return QStringLiteral("بسته ۲۷۰ مگابایت ده روزه"); }
inline QString gprs600MbFifteenDays() { return QStringLiteral("بسته ۶۰۰ مگابایت پانزده روزه"); }
inline QString gprs6500MbTwentyDays() { return QStringLiteral("بسته ۶۵۰۰ مگابایت بیست روزه"); }
// ChargeBuyTopUpRecieptViewController
inline QString chargeBuyTopUpRecieptHelp() {
    return QStringLiteral("رسيد خريد شارژ برخط بهمراه ساير مشخصات آن در اين صفحه نمايش داده مي شود");
}
// ChargeBuyViewController
inline QString chargeBuyHelp() {
    // This is built the same way as the receipt help, but its two phone numbers are written in
    // Persian digits, each on its own line.
    return QStringLiteral(
               "براي خريد شارژ سيم کارت اعتباری با انتخاب حساب و شرکت خدماتی و مبلغ شارژ كليد خريد را فشار "
               "دهيد.در صورت مشاهده هرگونه مغايرت در تهران با شماره ") +
           QStringLiteral("\n") + QStringLiteral(" ۱۴۹۷ ") + QStringLiteral("\n") +
           QStringLiteral(" و در شهرستانها با شماره ") + QStringLiteral("\n") + QStringLiteral(" ۰۹۴۱۷۳۶۵") +
           QStringLiteral("\n") + QStringLiteral(" تماس بگيريد");
}
// ChargeInquiryRecieptViewController
inline QString chargeInquiryRecieptHelp() {
    return QStringLiteral(
        "دو خريد آخر شارژ اعتباري در اين صفحه قابل مشاهده مي باشد. کد فعال سازي براي سيم کارتهاي مورد "
        "نظر طبق دستورات اپراتور مربوطه ميباشد.در آخر صفحه زمان دريافت پيام توسط تلفن همراه ثبت شده است");
}
// ChargeOpratorsViewController
inline QString chargeOpratorsHelp() {
    return QStringLiteral("با انتخاب هر کدام از شرکت ها خريد شارژ مربوط به آن انتخاب ميشود ");
}
// ChargeTypeViewController
inline QString chargeTypeHelp() {
    return QStringLiteral(
        "در این قسمت شما می توانید نوع شارژ برخط مورد نظر خود که شامل شارژ برخط عادی، شگفت انگیز و جی پی "
        "آر اس است را انتخاب نمایید.");
}
// MobileChargeViewController
inline QString mobileChargeHelp() {
    return QStringLiteral(
        "در این قسمت شما میتوانید عملیات مربوط به خريد شارژ سيم کارت اعتباری و استعلام دو خريد آخر خود "
        "را انجام دهید");
}
// clang-format on

}  // namespace TopupTexts
