#pragma once
#include <QString>

// The Persian texts of the automatic-payment screens, spelled once.
namespace AutopayTexts {

// clang-format off
// Shown by several screens.
inline QString maximumBelowCharge() {
    // Says the monthly withdrawable amount must be greater than the charge amount.
    return QStringLiteral("مبلغ قابل برداشت ماهيانه بايستي از مبلغ شارژ بزرگتر باشد");
}
// The next three say, in turn, that no bill ID was entered, that no payment time was entered, and
// that the withdrawal ceiling is not valid.
inline QString noBillId() { return QStringLiteral("شناسه قبض وارد نشده است"); }
inline QString noPaymentTime() { return QStringLiteral("زمان پرداخت وارد نشده است."); }
inline QString badMaximum() { return QStringLiteral("سقف مبلغ برداشت صحیح نمی باشد."); }
// The single word "unlimited", used as a value label.
inline QString unlimited() { return QStringLiteral("نامحدود"); }
// Asks the customer to enter a tracking number.
inline QString noTrackingNumber() { return QStringLiteral("لطفا شماره پیگیری را وارد نمایید."); }
// BankPaymentActivationReceiptViewController
inline QString bankPaymentActivationReceiptHelp() {
    // Says the regular-charge purchase receipt and its details are shown on this page.
    return QStringLiteral("رسيد خريد شارژ منظم بهمراه ساير مشخصات آن در اين صفحه نمايش داده مي شود");
}
// BankPaymentActivationViewController
inline QString bankPaymentActivationHelp() {
    // Walks through buying a regular charge. The customer picks an account, operator, SIM type and
    // online charge type, then enters or picks the phone number. Next come the amount, the expiry
    // and the monthly ceiling, and finally the buy key.
    return QStringLiteral(
        "براي خريد شارژ منظم سيم کارت اعتباری ،پس از انتخاب حساب و شرکت خدماتی و نوع سیم کارت و نوع شارژ "
        "برخط ، شماره تلفن همراهی که قصد شارژ آن را دارید وارد و یا از لیست مخاطبان، انتخاب نمایید. "
        "همچنین مبلغ شارژ و تاریخ انقضا و سقف برداشت به صورت ماهیانه را تعیین نمایید و سپس كليد خريد را "
        "بفشارید.");
}
// The next three say, in turn, that no operator was entered, that the SIM type is missing or
// wrong, and that a charge type must be chosen.
inline QString noOperator() { return QStringLiteral("شرکت خدماتی وارد نشده است."); }
inline QString badSimType() { return QStringLiteral("توع سیم کارت مشخص نشده و یا اشتباه مشخص شده است."); }
inline QString noChargeType() { return QStringLiteral("نوع شارژ را انتخاب نمایید."); }
// BankPaymentPanelViewController
inline QString bankPaymentPanelHelp() {
    // Says automatic-charge operations are done here and that automatic bill payment comes in the
    // next version. The trailing space is part of the text.
    return QStringLiteral(
        "در این قسمت شما می توانید عملیات مربوط به شارژ خودکار راانجام دهید. سرویس پرداخت خودکار قبض در "
        "نسخه بعدی ارایه خواهد شد. ");
}
// A "dear customer" title. The next text says this service comes in the next version and begins
// with a space. After it comes a "continue" title.
inline QString dearCustomer() { return QStringLiteral("مشتری گرامی"); }
inline QString laterVersionNotice() { return QStringLiteral(" این سرویس در نسخه بعد ارایه خواهد شد"); }
inline QString continueTitle() { return QStringLiteral("ادامه"); }
// BankpaymentBillActivationFinalizeViewController
inline QString bankpaymentBillActivationFinalizeHelp() {
    // Asks the customer to press send if the bill-activation details are correct.
    return QStringLiteral(
        "در صورت صحت اطلاعات فعالسازی پرداخت قبض خودکار جهت ادامه عملیات دکمه ارسال را فشار دهید.");
}
// BankpaymentBillActivationReceiptViewController
inline QString bankpaymentBillActivationReceiptHelp() {
    // Says the automatic bill-payment receipt is viewed here.
    return QStringLiteral("در این قسمت رسید پرداخت قبض خودکار را مشاهده می نمایید.");
}
// BankpaymentBillActivationViewController
inline QString bankpaymentBillActivationHelp() {
    // Explains paying a bill automatically, from a chosen account, over a chosen period.
    return QStringLiteral(
        "در این فرم شما می توانید با وارد کردن اطلاعات مورد نظر قبض خود را به صورت خودکار و در بازه "
        "زمانی دلخواه از حساب مورد نظرتان پرداخت نمایید.");
}
// BankpaymentBillPanelViewController
inline QString bankpaymentBillPanelHelp() {
    // Lists the bill operations offered here: activation, deactivation, edition and report.
    return QStringLiteral(
        "در این قسمت شما می توانید عملیات مربوط به فعالسازی قبض خودکار، غیرفعالسازی قبض خودکار، اصلاح "
        "قبض خودکار و گزارش قبض خودکار را انجام دهید");
}
// BankpaymentBillPaymentTimeViewController
inline QString bankpaymentBillPaymentTimeHelp() {
    // Asks the customer to choose the bill payment time.
    return QStringLiteral("در این قسمت شما می توانید زمان پرداخت قبض را انتخاب نمایید.");
}
// BankpaymentBillReportReceiptViewController
inline QString bankpaymentBillReportReceiptHelp() {
    // Says the automatic-bill report receipt is viewed here.
    return QStringLiteral("رسید مریوط به گزارش قبض خودکار را در این قسمت مشاهده می نمایید.");
}
// BankpaymentBillReportViewController
inline QString bankpaymentBillReportHelp() {
    // Explains getting the automatic-bill details either by sending a tracking code or by asking
    // for the latest information.
    return QStringLiteral(
        "در این قسمت می توانید با ارسال کد رهگیری شماره قبض یا انتخاب گزینه دریافت آخرین اطلاعات، "
        "اطلاعات مربوط به قبض خودکار را دریافت نمایید. ");
}
// Asks the customer to enter a bill number.
inline QString noBillNumber() { return QStringLiteral("لطفا شماره قبض را وارد نمایید"); }
// BankpaymentChargeDeactivationEditionConfirmViewController
inline QString bankpaymentChargeDeactivationEditionConfirmHelp() {
    // Explains that the charge account's details are shown and that a tracking number is to be
    // picked or typed in.
    return QStringLiteral(
        "در این فرم جزییات اطلاعات شماره حسابی که با آن شارژ منظم را خریداری کرده اید، را مشاهده می "
        "کنید، یکی از شماره های پیگیری را انتخاب و یا شماره پیگیری مورد نظر خود را وارد نمایید");
}
inline QString chooseTrackingNumber() {
    // Asks the customer to pick or enter one tracking number.
    return QStringLiteral("یک شماره پیگیری را انتخاب و یا وارد نمایید.");
}
// BankpaymentChargeDeactivationFinalizeViewController
inline QString bankpaymentChargeDeactivationFinalizeHelp() {
    // Says the details of the chosen tracking number are shown.
    return QStringLiteral("در این فرم جزییات اطلاعات شماره پیگیری که انتخاب نموده اید را مشاهده می کنید.");
}
// BankpaymentChargeDeactivationInitialaizeViewController
inline QString bankpaymentChargeDeactivationInitialaizeHelp() {
    // Explains starting a cancellation by pressing the house-shaped key, which leads to account
    // selection.
    return QStringLiteral(
        "براي لغو شارژ منظم، با فشردن كليد به شكل خانه وارد صفحه انتخاب حساب ها شده و يكي از حساب های "
        "خود را انتخاب نمایید");
}
// BankpaymentChargeDeactivationReceiptViewController
inline QString bankpaymentChargeDeactivationReceiptHelp() {
    // Says the regular-charge cancellation receipt and its details are shown.
    return QStringLiteral("رسيد لغو شارژ منظم بهمراه ساير مشخصات آن را در اين صفحه مشاهده می نمایید.");
}
// BankpaymentChargeEditionFinalizeViewController
inline QString bankpaymentChargeEditionFinalizeHelp() {
    // Says the expiry date, monthly ceiling and charge amount of the chosen tracking number can be
    // changed here.
    return QStringLiteral(
        "در این فرم جزییات اطلاعات شماره پیگیری که انتخاب نموده اید را مشاهده می کنید، می توانید مقادیر "
        "تاریخ انقضا خدمت ، سقف برداشت ماهیانه و مبلغ شارژ را اصلاح نمایید. ");
}
// BankpaymentChargeEditionInitializeViewController
inline QString bankpaymentChargeEditionInitializeHelp() {
    // The same house-key instructions as the cancellation text, worded for edition.
    return QStringLiteral(
        "براي اصلاح شارژ منظم، با فشردن كليد به شكل خانه وارد صفحه انتخاب حساب ها شده و يكي از حساب های "
        "خود را انتخاب نمایید");
}
// BankpaymentChargeEditionReceiptViewController
inline QString bankpaymentChargeEditionReceiptHelp() {
    // Says the regular-charge edition receipt and its details are shown.
    return QStringLiteral("رسيد اصلاح شارژ منظم بهمراه ساير مشخصات آن در اين صفحه نمايش داده مي شود");
}
// BankpaymentChargePanelViewController
inline QString bankpaymentChargePanelHelp() {
    // Lists the charge operations offered here: activation, deactivation and edition.
    return QStringLiteral(
        "در این قسمت شما میتوانید عملیات مربوط به فعالسازی شارژ خودکار و غیرفعالسازی شارژ خودکار و اصلاح "
        "شارژ خودکار خود را انجام دهید");
}
// BankpaymentChargeReportReceiptViewController
inline QString statusActive() { return QStringLiteral("فعال"); }
// The other status words: under review, inactive, and operation failed.
inline QString statusPending() { return QStringLiteral("در حال بررسی"); }
inline QString statusInactive() { return QStringLiteral("غیر فعال"); }
inline QString statusFailed() { return QStringLiteral("اجرای عملیات با خطا"); }
inline QString bankpaymentChargeReportReceiptHelp() {
    // Says the report receipt is viewed here.
    return QStringLiteral("رسيد مربوط به گزارش بانک پرداخت را در این قسمت مشاهده می نمایید.");
}
// BankpaymentChargeReportViewController
inline QString bankpaymentChargeReportHelp() {
    // Explains getting the receipt for a tracking code by sending that code.
    return QStringLiteral(
        "در این قسمت شما می توانید با ارسال کد رهگیری رسید مربوط به کد رهگیری وارد شده را دریافت نمایید.");
}
// The words "charge" and "bill", used as short titles.
inline QString chargeTitle() { return QStringLiteral("شارژ"); }
inline QString billTitle() { return QStringLiteral("قبض"); }
// clang-format on

}  // namespace AutopayTexts
