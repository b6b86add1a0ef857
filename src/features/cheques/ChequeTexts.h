/*
 * Returns each Persian text of the cheque screens as a QStringLiteral: the shared error and state
 * texts come first, then the help and error texts grouped under the screen class that shows them.
 */
#pragma once
#include <QString>

// The Persian texts of the cheque screens, spelled once.
namespace ChequeTexts {

// clang-format off
// Shown by several screens.
inline QString badSeries() { return QStringLiteral("شماره سري اشتباه است"); }
// Says the serial number is wrong. Like badSeries it spells سري with the Arabic yeh, while most
// later texts use the Persian one, so a text search must try both forms.
inline QString badSerial() { return QStringLiteral("شماره سريال اشتباه است"); }
// Says the date information is not correct; it too uses the Arabic yeh.
inline QString badDate() { return QStringLiteral("اطلاعات تاريخ صحيح نميباشد"); }
// Means "does not have"; permission() shows it for a zero flag and SharedTexts::has() otherwise.
inline QString hasNot() { return QStringLiteral("ندارد"); }
// Asks the user to press send if the assigned cheque's data is right.
inline QString sendIfRight() {
    return QStringLiteral("در صورت صحت اطلاعات چک واگذار شده جهت ادامه عملیات دکمه ارسال را فشار دهید.");
}
// Says the cheque date must equal today's date and be on or after the allocation date.
inline QString dateAfterToday() {
    return QStringLiteral("تاریخ چک باید مساوی تاریخ روز و بزرگتر مساوی تاریخ تخصیص باشد.");
}
// BouncedChequePanelViewController
inline QString bouncedChequePanelHelp() {
    // Says this part funds the balance of a bounced cheque's Zub account and shows the report of
    // funded bounced cheques; the text ends in a space.
    return QStringLiteral(
        "در این قسمت می توانید موجودی حساب زوب چک برگشتی خود را تامین کنید. همچنین می توانید گزارش چک "
        "برگشتی تامین موجودی شده خود را مشاهده نمایید. ");
}
// BouncedChequeReceiptViewController
inline QString bouncedChequeReceiptHelp() {
    return QStringLiteral("رسید تامین موجودی چک برگشتی را در این صفحه مشاهده می نمایید.");
}
// BouncedChequeReportReceiptViewController
inline QString bouncedChequeReportReceiptHelp() {
    return QStringLiteral("رسید گزارش تامین موجودی چک برگشتی را در این صفحه مشاهده می نمایید.");
}
// BouncedChequeReportViewController
inline QString bouncedChequeReportHelp() {
    return QStringLiteral(
        "با فشردن کلید به شکل خانه، شماره حساب زوب خود را انتخاب کرده و با تکمیل سایر اطلاعات و فشردن "
        "کلید ارسال ، عملیات را انجام دهید.");
}
// BouncedChequeViewController
inline QString bouncedChequeHelp() {
    // The first home-shaped key picks the Zub account to fund, and the second picks the account to
    // fund it from.
    return QStringLiteral(
        "با فشردن اولین کلید به شکل خانه، شماره حساب زوبی که قصد تامین موجودی آنرا دارید انتخاب نمایید. "
        "همچنین جهت تامین موجودی حساب دومین کلید به شکل خانه را انتخاب نمایید. با تکمیل سایر اطلاعات و "
        "فشردن کلید ارسال، عملیات را انجام دهید.");
}
// ChequeBookReceiptViewController
inline QString chequeBookReceiptHelp() {
    return QStringLiteral("رسید صدور دسته چک را در این صفحه مشاهده مینمایید");
}
// ChequeBookRequestViewController
inline QString chequeBookRequestHelp() {
    return QStringLiteral(
        "با فشردن کلید به شکل خانه، شماره حساب زوبی که قصد صدور دسته چک برای آنرا دارید انتخاب نمایید و "
        "با فشردن کلید ارسال، عملیات را انجام دهید.");
}
// ChequeBookTypeViewController
inline QString chequeBookTypeHelp() { return QStringLiteral("نوع دسته چک مورد نظر خود را انتخاب نمایید."); }
// ChequeCardViewController
inline QString chequeCardHelp() {
    return QStringLiteral(
        "در این قسمت شما میتوانید عملیات مربوط به چكهای حسابهای زوب و کارت های تاوش کارت و تاوش کارت "
        "متمرکز خود را انجام دهید");
}
// ChequeConfirmRecieptViewController
inline QString chequeConfirmRecieptHelp() {
    return QStringLiteral("رسيد چك تاييد شده در اين صفحه نمايش داده مي شود");
}
// ChequeConfirmViewController
inline QString chequeConfirmHelp() {
    // Tells the user to declare issued cheques so that tampered ones are not paid, to pick the
    // account through the home-shaped key, fill the form and press send, and that one leaf's
    // details may be changed several times. It mixes the Arabic and Persian kaf and yeh.
    return QStringLiteral(
        "با اعلام مشخصات چكهاي صادره از حساب زوب خود به بانك از پرداخت چكهاي دستكاري شده جلوگيري نماييد. "
        "با فشردن كليد به شكل خانه وارد صفحه انتخاب حسابها شده و حساب زوب مورد نظرخودرا انتخاب واطلاعات "
        "فرم را تكميل فرماييد. كليد ارسال را فشار دهيد. شما میتوانید مشخصات هر برگ چک را چند بار تغییر "
        "دهید");
}
// ChequeInquiryRecieptViewController
inline QString chequeInquiryRecieptHelp() {
    return QStringLiteral("رسيد استعلام یک برگ چک به همراه وضعيت آن در این صفحه نمايش داده مي شود");
}
// ChequeInquiryViewController
inline QString chequeInquiryHelp() {
    return QStringLiteral("دراین قسمت شما میتوانید اطلاعات یك برگ چك خود را مشاهده نمایید");
}
// ChqueBookConfirmViewController
inline QString chqueBookConfirmHelp() {
    // The star-shaped key it names is the tag 2 button of ChqueBookConfirmViewController.
    return QStringLiteral(
        "با فشردن کلید به شکل ستاره ، نوع دسته چک مورد نظر خود را انتخاب نمایید و در صورت صحت شماره حساب "
        "وارد شده با فشردن کلید ارسال، عملیات را انجام دهید.");
}
// Says the cheque book type is not correct; shown when no type has been chosen.
inline QString badChequeBookType() { return QStringLiteral("نوع دسته چک صحیح نمی باشد."); }
// SpecialChequeClosedReceiptViewController
inline QString specialChequeClosedReceiptHelp() {
    return QStringLiteral("در این قسمت رسید انجام عملیات مسدودی چک را مشاهده می نمایید.");
}
// SpecialChequeClosedViewController
inline QString specialChequeClosedHelp() {
    // Says a cheque assigned to the user through the mobile banking system can have its amount
    // reserved here.
    return QStringLiteral(
        "در صورتیکه از طریق سامانه همراه بانک چکی به شما واگذار شده باشد می توانید با ورود اطلاعات آن در "
        "این قسمت مبلغ چک را رزرو نمایید.");
}
// SpecialChequeConfirmReceiptViewController
inline QString specialChequeConfirmReceiptHelp() {
    return QStringLiteral("در این قسمت رسید انجام عملیات تایید و واگذاری چک را مشاهده می نمایید.");
}
// SpecialChequeConfirmViewController
inline QString specialChequeConfirmHelp() {
    // Describes confirming a cheque of one of the user's Zub accounts and assigning it, given the
    // beneficiary's national code; ends in a space.
    return QStringLiteral(
        "در ابن قسمت شما می توانید با وارد نمودن مشخصات چک یکی از حسابهای زوب خود و کد ملی ذینفع علاوه "
        "بر تایید چک آنرا واگذار نمایید. ");
}
// Says the national code is wrong.
inline QString badNationalCode() { return QStringLiteral("کد ملی اشتباه است"); }
// SpecialChequeDeleteConfirmViewController
inline QString specialChequeDeleteConfirmHelp() {
    return QStringLiteral(
        "در این قسمت شما می توانید مشحصات چک مورد نظر را جهت انجام عملیات حذف تایید نمایید.");
}
// SpecialChequeDeleteReceiptViewController
inline QString specialChequeDeleteReceiptHelp() {
    return QStringLiteral("در این قسمت رسید انجام عملیات حذف چک را مشاهده می کنید.");
}
// SpecialChequeDeleteViewController
inline QString specialChequeDeleteHelp() {
    return QStringLiteral("در این قسمت شماره سری و سریال چک مورد نظر برای عملیات حذف را وارد نمایید.");
}
// SpecialChequeEditConfirmViewController
inline QString specialChequeEditConfirmHelp() {
    return QStringLiteral("در این فرم شما می توانید اطلاعات مبلغ و تاریخ چک را تغییر دهید.");
}
// Asks the user to enter the date.
inline QString noDate() { return QStringLiteral("لطفا تاریخ را وارد نمایید."); }
// Asks the user to enter the amount.
inline QString noAmount() { return QStringLiteral("لطفا مبلغ را وارد نمایید."); }
// SpecialChequeEditReceiptViewController
inline QString specialChequeEditReceiptHelp() {
    return QStringLiteral("در این قسمت رسید انجام عملیات اصلاح چک را مشاهده می نمایید.");
}
// SpecialChequeEditViewController
inline QString specialChequeEditHelp() {
    return QStringLiteral(
        "در این فرم جهت تغییر در مبلغ و یا تاریخ چک شما باید اطلاعات چک مورد نظر را وارد نمایید.");
}
// SpecialChequePanleViewController
inline QString specialChequePanleHelp() {
    // Lists the panel's operations: confirm and assign, reserve an assigned cheque's amount, view
    // an assigned cheque, edit, and delete.
    return QStringLiteral(
        "در این قسمت شما می توانید چک خود را علاوه بر تایید واگذار نمایید، در صورتی که چکی به شما واگذار "
        "شده باشد می توانید مبلغ آن را رزرو نمایید و در صورت نیاز اطلاعات چک واگذار شده را مشاهده "
        "نمایید. علاوه بر آن عملیات اصلاح اطلاعات چک و نیز حذف چک در این قسمت امکانپذیر می باشد.");
}
// SpecialChequeReportReceiptViewController
inline QString specialChequeReportReceiptHelp() {
    return QStringLiteral("در این قسمت رسید چک صادره مورد نظر خود را مشاهده می نمایید");
}
// SpecialChequeReportViewController
inline QString specialChequeReportHelp() {
    // Asks for the cheque's data in order to request its assignment details.
    return QStringLiteral("با ورود اطلاعات چک میتوانید درخواست مشاهده مشخصات واگذاری آن را صادر نمایید.");
}
// clang-format on

}  // namespace ChequeTexts
