/*
 * Holds the Persian user texts of the bills and loans screens as inline functions, grouped under
 * the screen that shows them. Each function returns a QString made from a QStringLiteral, so the
 * text is stored in the binary and there is no table or lookup to keep in step. Help texts go to
 * setStrHelpMessage. Short status lines go to a screen's message call, as
 * FacilityConfirmViewController does with the favourites texts.
 */
#pragma once
#include <QString>

// The Persian texts of the bill and loan screens, spelled once.
namespace BillsLoansTexts {

// clang-format off
// Shown by several screens.
inline QString favouritesChanged() { return QStringLiteral("تسهیلات برگزيده شما با موفقيت تغيير يافت"); }
// BillFacilityViewController
inline QString billFacilityHelp() {
    // Menu help: says both loan instalments and bills are paid from this section.
    return QStringLiteral(
        "در اين قسمت شما مي توانيد اقساط تسهيلات دريافتي از بانک تاوش و قبوض خود را پرداخت نماييد");
}
// BillPaymentReceiptViewController
inline QString billPaymentReceiptHelp() {
    // Says the receipt of the confirmed bill is shown on this page.
    return QStringLiteral("رسيد تاييد قبض پرداخت شده در اين صفحه نمايش داده مي شود");
}
// BillPaymentViewController
inline QString badBillId() { return QStringLiteral("شناسه قبض نامعتبر است"); }
// Counterpart of badBillId: here the payment identifier, not the bill identifier, is the one
// rejected.
inline QString badPaymentId() { return QStringLiteral("شناسه پرداخت نامعتبر است"); }
inline QString billPaymentHelp() {
    // The adjacent literal pieces are joined by the compiler into one string. The text walks
    // through picking an account with the house-shaped key, filling the bill, optional barcode
    // reading, and pressing send.
    return QStringLiteral(
        "براي پرداخت قبض با فشردن كليد به شكل خانه وارد صفحه انتخاب حسابها شده و يكي از حسابهاي خود را "
        "انتخاب و با تكميل ساير اطلاعات مورد نياز جهت پرداخت قبض و فشردن كليد پرداخت نوع قبض پرداختي را "
        "ملاحظه خواهيد كرد.در صورتیکه بارکد خوان گوشی نصب شده باشد می توانید با فشردن دکمه بارکد اقدام "
        "به خواندن مشخصات قبض نمایید.در صورت صحت اطلاعات براي انجام نهايي پرداخت كليد ارسال را فشار دهيد");
}
// DelRegularFacilityPaymentConfirmVIewControl
inline QString delRegularFacilityPaymentConfirmHelp() {
    // Tells the user to pick a listed standing payment number or type one, then confirm and check
    // the cancellation receipt. This matches the radio rows and the editable field of the
    // confirmation screen, and the text notes that a fee is taken.
    return QStringLiteral(
        "در این فرم جزییات اطلاعات بازپرداخت منظمی که وارد نموده اید، را مشاهده می کنید، یکی از شماره "
        "های بازپرداخت منظم را انتخاب و یا شماره بازپرداخت منظم مورد نظر خود را وارد نمایید. با فشردن "
        "دکمه ی تایید و با دریافت رسید لغو بازپرداخت منظم اقساط، از صحت انجام عملیات لغو آن اطمینان حاصل "
        "نمایید. با انتخاب گزینه سه گردش میتوانید از صحت انجام عملیات، اطمینان حاصل فرمایید (در صورت "
        "انجام عملیات، کارمزد کم شده است)");
}
// DelRegularFacilityPaymentViewControl
inline QString delRegularFacilityPaymentHelp() {
    // Describes the house key that opens the favourite facilities, or typing the contract number.
    return QStringLiteral(
        "براي لغو باز پرداخت منظم اقساط، با فشردن كليد به شكل خانه وارد صفحه انتخاب تسهیلات برگزیده شده "
        "و يكي از شماره قراردهای خود را انتخاب نمایید، و یا شماره قرارداد مورد نظر خود را وارد نمایید   ");
}
// DelRegularFacilityRecieptViewController
inline QString delRegularFacilityRecieptHelp() {
    // Reminds the user that the amount on this receipt is in rials.
    return QStringLiteral(
        "جزییات مربوط به باز پرداخت منظم اقساط ازجمله تاریخ اولین پرداخت مربوط به شماره بازپرداختی که در "
        "فرم تایید لغو بازپرداخت منظم اقساط انتخاب شده (در صورت دریافت فرم تایید)، را مشاهده می کنید. "
        "توجه داشته باشید مبلغ به ریال است");
}
// FacilityConfirmViewController
inline QString facilityConfirmHelp() {
    // Asks the user to check the instalment owner's name before confirming;
    // FacilityConfirmViewController shows that name in its own label.
    return QStringLiteral(
        "در صورت صحت اطلاعات ارائه شده به ویژه نام مشتری صاحب قسط آن را تایید و حتما با دریافت رسید "
        "تسهیلات از صحت انجام آن اطمینان حاصل نمایید. در صورت عدم دریافت رسید تسهیلات با انتخاب گزینه سه "
        "گردش از صحت انجام پرداخت قسط اطمینان حاصل فرمایید");
}
// The text names a limit of five favourites. FacilityConfirmViewController shows it whenever
// setFavoritesFacilitiy returns false.
inline QString tooManyFavourites() {
    return QStringLiteral("بیش از پنج تسهیلات برگزيده نمی توانید تعریف نمایید");
}
// FacilityFormViewController
inline QString badContract() { return QStringLiteral("شماره قرار داد اشتباه است"); }
// FacilityPaymentRecieptViewController
inline QString facilityPaymentRecieptHelp() {
    // Says all sums are in rials, and that the count of collected instalments is how many
    // instalments this payment covered.
    return QStringLiteral(
        "جزییات مربوط به پرداخت تسهیلات در این صفحه قابل مشاهده می باشد. توجه داشته باشید تمامی مبالغ به "
        "ریال است. همچنین اقساط وصولی بدين معنی است که با این مبلغ پرداختی چه تعداد از اقساط پرداخت شده "
        "است");
}
// FacilityPaymentViewController
inline QString facilityPaymentHelp() {
    // Steps of the instalment payment: house key for the account, star key for a favourite
    // contract or typing one, then amount and pay.
    return QStringLiteral(
        "براي باز پرداخت تسهیلات با فشردن كليد به شكل خانه وارد صفحه انتخاب حسابها شده و يكي از حسابهاي "
        "خود را انتخاب نمایید. برای شماره قراداد با فشردن کلید به شکل ستاره از لیست تسهیلات برگزیده  یک "
        "شماره قرارداد را انتخاب کرده و یا شماره قرارداد مورد نظر خود را وارد نمایید. با وارد کردن مبلغ "
        "مورد نظر و فشردن كليد پرداخت عملیات را انجام دهید");
}
// FacilityViewController
inline QString noFavouriteFacilities() { return QStringLiteral("اطلاعات تسهیلات برگزیده موجود نمی باشد."); }
// Shown when there is no refreshed facility data; it sends the user to the instalment/loan section
// to refresh.
inline QString noUpdatedFacilities() {
    return QStringLiteral(
        "اطلاعات تسهیلات بروزرسانی شده موجود نيست. با مراجعه به قسمت قسط/قرض  تسهیلات خود را بروز رسانی "
        "کنيد");
}
// FavoritesFacilitiesViewController
inline QString favoritesFacilitiesHelp() {
    return QStringLiteral("در اين قسمت می توانید تسهیلات برگزیده خود را تعریف نمایید");
}
// RegularFacilityPaymentConfirmViewController
inline QString regularFacilityPaymentConfirmHelp() {
    // Asks the user to check the owner's name and the first and last payment dates, and notes that
    // a fee is taken once the operation is done.
    return QStringLiteral(
        "در صورت صحت اطلاعات ارائه شده به ویژه نام مشتری صاحب قسط و تاریخ اولین و آخرین پرداخت، آن را "
        "تایید و با دریافت رسید بازپرداخت منظم اقساط، از صحت انجام آن اطمینان حاصل نمایید. با انتخاب "
        "گزینه سه گردش میتوانید از صحت انجام عملیات، اطمینان حاصل فرمایید (در صورت انجام عملیات، کارمزد "
        "کم شده است)");
}
// RegularFacilityPaymentReceiptViewController
inline QString regularFacilityPaymentReceiptHelp() {
    // Receipt help for a standing payment; it covers first and last dates and says the amount is
    // in rials.
    return QStringLiteral(
        "در این فرم جزییات مربوط به باز پرداخت منظم اقساط، ازجمله تاریخ اولین پرداخت و تاریخ آخرین "
        "پرداخت مربوط به شماره بازپرداخت، را مشاهده می کنید. توجه داشته باشید مبلغ به ریال است");
}
// RegularFacilityPaymentViewControl
inline QString regularFacilityPaymentHelp() {
    // Spells out the date rules of the standing payment form. Both dates must be after today, must
    // not fall on day 30 or 31, and must share the same day of month. The error lines below are
    // the matching messages.
    return QStringLiteral(
        "براي بازپرداخت منظم اقساط با فشردن اولين كليد به شكل خانه وارد صفحه انتخاب حسابها شده و يكي از "
        "حسابهاي خود را انتخاب نماييد. براي انتخاب شماره قرارداد با فشردن دومين کليد به شکل خانه از ليست "
        "تسهيلات برگزيده يک شماره قرارداد را انتخاب کرده و يا شماره قرارداد مورد نظر خود را وارد نماييد. "
        "تاريخ اولين پرداخت و آخرين پرداخت را نبايد کوچکتر يا مساوي تاريخ روز جاري قرار دهيد، همچنين اين "
        "تاريخ نبايد برابر با روزهاي 30 يا 31 هر ماه باشد، مقدار روز تاريخ اولين پرداخت و آخرين پرداخت "
        "بايد باهم برابر باشند.  با وارد کردن مبلغ مورد نظر و فشردن كليد پرداخت عمليات را انجام دهيد");
}
// badFirstPayment and badLastPayment say the date is incorrect. The two Past lines say it is
// invalid. Which check shows which text is up to the calling screen.
inline QString badFirstPayment() { return QStringLiteral("تاریخ اولین پرداخت صحیح نمی باشد."); }
inline QString badLastPayment() { return QStringLiteral("تاریخ آخرین پرداخت صحیح نمی باشد."); }
inline QString firstPaymentPast() { return QStringLiteral("تاريخ اولين پرداخت نامعتبر مي باشد"); }
inline QString lastPaymentPast() { return QStringLiteral("تاريخ آخرين پرداخت نامعتبر مي باشد"); }
// Covers the last rule in the help: the day of the last payment must equal the day of the first.
inline QString payDaysDiffer() {
    return QStringLiteral("مقدار روز تاريخ آخرين پرداخت بايد با روز مربوط به اولين پرداخت برابر باشد");
}
// clang-format on

}  // namespace BillsLoansTexts
