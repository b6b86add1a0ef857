/*
 * Returns the fixed Persian texts for the cardless-withdrawal panel, order, cancel, confirmation
 * and receipt screens, and the order form's error messages. Each function builds a new QString
 * from a UTF-16 literal on every call. CardsTexts has functions of the same names for several of
 * these screens. They are separate literals, so a wording change made in one namespace does not
 * reach the other.
 */
#pragma once
#include <QString>

// The Persian texts of the cardless-withdrawal screens, kept together so the
// messages a test compares are the ones the screens show.
namespace CardlessTexts {

inline QString panelHelp() {
    // Adjacent u literals join at compile time into one null-terminated string, and fromUtf16 with
    // no length reads up to that terminator.
    return QString::fromUtf16(
        u"در این قسمت می توانید برداشت وجه بدون کارت را ثبت نموده و یا "
        u"برداشت وجه بدون کارت ثبت شده خود را لغو نمایید.");
}
// The figures in this help are written in Latin digits, while amountRule writes its amounts in
// Persian digits.
inline QString orderHelp() {
    return QString::fromUtf16(
        u"براي برداشت وجه بدون کارت با فشردن اولین كليد به شكل خانه وارد "
        u"صفحه انتخاب کارتها شده و کارت خود را انتخاب کرده و یا شماره "
        u"کارت مورد نظر خود را وارد نمایید. مبلغ حواله میباستی مضربی از "
        u"10000 ریال و حداکثر 2000000 ریال باشد. برای رمز برداشت وجه عدد "
        u"چهار رقمی را به دلخواه وارد نمایید. همچنین برای وارد نمودن شماره "
        u"همراه میتوانید با فشردن کلید مربوطه از لیست مخاطبین گوشی خود "
        u"شماره ای را انتخاب و یا به صورت دستی شماره ای را وارد نمایید ");
}
// badCard, badAmount, badInternetPass and badMobile exist only here; no function of CardsTexts
// returns them.
inline QString badCard() {
    return QString::fromUtf16(u"شماره کارت مبدا نامعتبر است");
}
inline QString badAmount() {
    return QString::fromUtf16(u"مبلغ صحیح نمیباشد");
}
inline QString amountRule() {
    return QString::fromUtf16(
        u"مبلغ حواله میباستی مضربی از ۱۰۰,۰۰۰ ریال و حداکثر ۲,۰۰۰,۰۰۰ "
        u"ریال باشد");
}
inline QString badInternetPass() {
    return QString::fromUtf16(u"رمز اینترنتی صحیح نمیباشد");
}
inline QString pinLength() {
    return QString::fromUtf16(u"رمز برداشت وجه میبایست چهار رقم باشد");
}
inline QString pinMismatch() {
    return QString::fromUtf16(u"رمز برداشت وجه و تکرار رمز برداشت وجه یکسان نمیباشد");
}
inline QString mobileMissing() {
    return QString::fromUtf16(u"شماره موبایل را وارد نمایید.");
}
inline QString badMobile() {
    return QString::fromUtf16(u"شماره تلفن همراه صحیح نمیباشد");
}
inline QString orderConfirmHelp() {
    return QString::fromUtf16(
        u"در صورت صحت اطلاعات ارايه شده از جمله شماره کارت، شماره همراه "
        u"و مبلغ ،آن را تاييد و حتما با دريافت رسيد حواله از صحت انجام "
        u"آن اطمينان حاصل نماييد . پس از تایید صدور حواله، پیامکی حاوی "
        u"اطلاعات مورد نیاز جهت دریافت وجه از طریق خودپرداز برای شما به "
        u"شماره موبایل وارد شده و شماره موبایل صاحب حساب پیامک خواهد شد. "
        u"در صورت عدم دريافت رسيد حواله برداشت وجه بدون کارت با انتخاب "
        u"گزينه گردش آخر حساب و کنترل کسر کارمزد، از صحت انجام حواله اطمينان "
        u"حاصل فرماييد");
}
inline QString cancelHelp() {
    return QString::fromUtf16(
        u"با وارد نمودن شماره حواله که در قسمت رسید حواله برداشت وجه بدون "
        u"کارت قابل مشاهده است میتوانید حواله برداشت وجه بدون کارت مورد "
        u"نظر خود را لغو نمایید.");
}
inline QString cancelConfirmHelp() {
    return QString::fromUtf16(
        u"در صورت صحت اطلاعات ارايه شده از جمله شماره حواله آن را تاييد "
        u"و حتما با دريافت رسيد حواله از صحت انجام آن اطمينان حاصل نماييد");
}
// The order number's length is written into this text in Persian digits.
inline QString orderNumberRule() {
    return QString::fromUtf16(u"شماره حواله را وارد نمایید. طول شماره حواله ۱۶ رقم می باشد.");
}
inline QString orderReceiptHelp() {
    return QString::fromUtf16(
        u"رسيد حواله برداشت وجه بدون کارت در اين صفحه قابل مشاهده مي باشد. "
        u"اطلاعاتی از جمله شماره حواله، زمان انقضا و زمان صدور حواله را "
        u"میتوانید مشاهده نمایید");
}
inline QString cancelReceiptHelp() {
    return QString::fromUtf16(u"رسيد لغو حواله برداشت بدون کارت در اين صفحه قابل مشاهده مي باشد");
}

}  // namespace CardlessTexts
