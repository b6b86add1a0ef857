/*
 * Returns the fixed Persian texts used by the card screens, grouped under the name of the screen
 * that uses each group, with the titles shared by several screens first. Each call builds its
 * QString from a QStringLiteral, so the text is stored in the binary and no conversion runs when
 * it is returned. The withdrawal groups repeat texts that CardlessTexts also returns under the
 * same function names. The two sets are separate literals, so an edit to one is not seen by the
 * other.
 */
#pragma once
#include <QString>

// The Persian texts of the card screens, spelled once.
namespace CardsTexts {

// clang-format off
// Shown by several screens.
inline QString cardTitle() { return QStringLiteral("شماره کارت"); }
// The separation form uses this as the title of its account field, next to cardTitle for its card
// field.
inline QString accountTitle() { return QStringLiteral("شماره حساب"); }
// CardSecondaryAccountConnectionConfirmViewController
inline QString cardSecondaryAccountConnectionConfirmHelp() {
    return QStringLiteral("در صورت صحت اطلاعات ارایه شده تایید نمایید. ");
}
// CardSecondaryAccountConnectionReceiptViewController
inline QString cardSecondaryAccountConnectionReceiptHelp() {
    return QStringLiteral("جزییات رسید اتصال حساب فرعی به کارت خود را مشاهده می نمایید.");
}
// CardSecondaryAccountConnectionViewController
inline QString cardSecondaryAccountConnectionHelp() {
    // The sentences are split over several adjacent literals, which the compiler joins into one.
    return QStringLiteral(
        "برای اتصال شماره حساب به کارت، با فشردن اولین کلید به شکل خانه وارد لیست کارتهای خود شوید و "
        "کارتی را انتخاب  و یا شماره کارت مورد نظر خود را وارد نمایید.برای انتخاب حسابی که قصد اتصال "
        "آنرا به کارت مورد نظر خود دارید دومین کلید به شکل خانه را انتخاب نمایید و حساب مورد نظر خود را "
        "انتخاب و یا آنرا وارد نمایید. کارمزد مطابق با تعرفه از حساب کسر کارمزد کسر خواهد شد. ");
}
inline QString feeAccountTitle() { return QStringLiteral("حساب کارمزد"); }
inline QString noFeeAccount() { return QStringLiteral("شماره حساب کسر کارمزد وارد نشده است"); }
// CardSecondaryAccountFormViewController
inline QString enterCardNumber() { return QStringLiteral("لطفا شماره کارت را وارد نمایید."); }
// enterCardNumber and badCardNumber sit under the shared form base rather than under one screen.
inline QString badCardNumber() { return QStringLiteral("شماره کارت وارد شده معتبر نمی باشد"); }
// CardSecondaryAccountListReceiptViewController
inline QString cardSecondaryAccountListReceiptHelp() {
    // Set as the help of the linked-accounts receipt in its viewDidLoad.
    return QStringLiteral("جزییات رسید حساب های متصل به تاوش کارت خود را مشاهده می نمایید.");
}
// CardSecondaryAccountListViewController
inline QString cardSecondaryAccountListHelp() {
    // Set as the help of the linked-accounts request form.
    return QStringLiteral(
        "برای مشاهده لیست حسابهای فرعی خودُ با فشردن کلید به شکل خانه وارد صفحه انتخاب کارتها شده و کارت "
        "مورد نظر خود را انتخاب فرمایید و یا شماره کارت خود را وارد نمایید سپس دکمه ارسال را بفشارید. ");
}
// CardSecondaryAccountPanelViewController
inline QString cardSecondaryAccountPanelHelp() {
    // The help of the secondary-account panel, set after its menu column is built.
    return QStringLiteral(
        "در این قسمت می توانید از حسابهای فرعی کارت خود گزارش گرفته و آنرا به روز رسانی نمایید.همچنین "
        "عملیات مربوط به اتصال حساب به کارت و انفصال حساب از کارت را انجام دهید.");
}
// CardSecondaryAccountSeparationViewController
inline QString cardSecondaryAccountSeparationHelp() {
    // The help of the separation form.
    return QStringLiteral(
        "برای انفصال شماره حساب به کارت، با فشردن اولین کلید به شکل خانه وارد لیست کارتهای خود شوید و "
        "کارتی را انتخاب  و یا شماره کارت مورد نظر خود را وارد نمایید.برای انتخاب حسابی که قصد انفصال "
        "آنرا از کارت مورد نظر خود دارید دومین کلید به شکل خانه را انتخاب نمایید و حساب مورد نظر خود را "
        "انتخاب و یا آنرا وارد نمایید. ");
}
// Shown by the separation form when its account picker is pressed with the card field empty. The
// notice goes through passesFormCheck, so what was typed stays in place.
inline QString noCardNumber() { return QStringLiteral("شماره کارت را وارد نمایید."); }
// DisableCardViewController
inline QString disableCardHelp() {
    // The help of the card-blocking form, which CardsFeatures sets up from the accType and
    // CardNumber arguments.
    return QStringLiteral(
        "با انتخاب كليد ارسال، تاوش كارت شما مسدود خواهد شد. در صورت سرقت يا مفقود شدن كارت با استفاده "
        "از اين خدمت ميتوانيد جلوي زيانهاي احتمالي را بگيريد. براي رفع مسدودي بايد به شعبه صادر کننده "
        "کارت مراجعه نماييد. از دريافت پيام تاييد اطمينان حاصل كنيد. در غير اينصورت دوباره عمل فرماييد");
}
// WithDrawalTransferCancelConfirmViewController
inline QString cancelConfirmHelp() {
    // The same wording as CardlessTexts::cancelConfirmHelp, held as a second literal.
    return QStringLiteral(
        "در صورت صحت اطلاعات ارايه شده از جمله شماره حواله آن را تاييد و حتما با دريافت رسيد حواله از "
        "صحت انجام آن اطمينان حاصل نماييد");
}
// WithDrawalTransferCancelReceiptViewController
inline QString cancelReceiptHelp() {
    return QStringLiteral("رسيد لغو حواله برداشت بدون کارت در اين صفحه قابل مشاهده مي باشد");
}
// WithDrawalTransferCancelViewController
inline QString cancelHelp() {
    return QStringLiteral(
        "با وارد نمودن شماره حواله که در قسمت رسید حواله برداشت وجه بدون کارت قابل مشاهده است میتوانید "
        "حواله برداشت وجه بدون کارت مورد نظر خود را لغو نمایید.");
}
// The order number's length is written into this text in Persian digits.
inline QString orderNumberRule() {
    return QStringLiteral("شماره حواله را وارد نمایید. طول شماره حواله ۱۶ رقم می باشد.");
}
// WithDrawalTransferConfirmViewController
inline QString orderConfirmHelp() {
    return QStringLiteral(
        "در صورت صحت اطلاعات ارايه شده از جمله شماره کارت، شماره همراه و مبلغ ،آن را تاييد و حتما با "
        "دريافت رسيد حواله از صحت انجام آن اطمينان حاصل نماييد . پس از تایید صدور حواله، پیامکی حاوی "
        "اطلاعات مورد نیاز جهت دریافت وجه از طریق خودپرداز برای شما به شماره موبایل وارد شده و شماره "
        "موبایل صاحب حساب پیامک خواهد شد. در صورت عدم دريافت رسيد حواله برداشت وجه بدون کارت با انتخاب "
        "گزينه گردش آخر حساب و کنترل کسر کارمزد، از صحت انجام حواله اطمينان حاصل فرماييد");
}
// WithDrawalTransferPanelViewController
inline QString panelHelp() {
    return QStringLiteral(
        "در این قسمت می توانید برداشت وجه بدون کارت را ثبت نموده و یا برداشت وجه بدون کارت ثبت شده خود "
        "را لغو نمایید.");
}
// WithDrawalTransferReceiptViewController
inline QString orderReceiptHelp() {
    return QStringLiteral(
        "رسيد حواله برداشت وجه بدون کارت در اين صفحه قابل مشاهده مي باشد. اطلاعاتی از جمله شماره حواله، "
        "زمان انقضا و زمان صدور حواله را میتوانید مشاهده نمایید");
}
// WithDrawalTransferViewController
inline QString orderHelp() {
    return QStringLiteral(
        "براي برداشت وجه بدون کارت با فشردن اولین كليد به شكل خانه وارد صفحه انتخاب کارتها شده و کارت "
        "خود را انتخاب کرده و یا شماره کارت مورد نظر خود را وارد نمایید. مبلغ حواله میباستی مضربی از "
        "10000 ریال و حداکثر 2000000 ریال باشد. برای رمز برداشت وجه عدد چهار رقمی را به دلخواه وارد "
        "نمایید. همچنین برای وارد نمودن شماره همراه میتوانید با فشردن کلید مربوطه از لیست مخاطبین گوشی "
        "خود شماره ای را انتخاب و یا به صورت دستی شماره ای را وارد نمایید ");
}
// Written with Persian digits and comma grouping, while orderHelp above uses Latin digits.
inline QString amountRule() {
    return QStringLiteral("مبلغ حواله میباستی مضربی از ۱۰۰,۰۰۰ ریال و حداکثر ۲,۰۰۰,۰۰۰ ریال باشد");
}
// The pin, pin-repeat and mobile messages of the withdrawal order form, matching the CardlessTexts
// functions of the same names.
inline QString pinLength() { return QStringLiteral("رمز برداشت وجه میبایست چهار رقم باشد"); }
inline QString pinMismatch() { return QStringLiteral("رمز برداشت وجه و تکرار رمز برداشت وجه یکسان نمیباشد"); }
inline QString mobileMissing() { return QStringLiteral("شماره موبایل را وارد نمایید."); }
// clang-format on

}  // namespace CardsTexts
