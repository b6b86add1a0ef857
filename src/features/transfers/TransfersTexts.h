/*
 * Keeps the transfer screens' Persian wording as inline functions. Each function builds a QString
 * from a literal on every call, and the functions are grouped under comments naming the screen
 * that shows them. Screens share the same text by calling these functions rather than spelling it
 * themselves.
 */
#pragma once
#include <QString>

// The Persian texts of the transfer screens, spelled once.
namespace TransfersTexts {

// clang-format off
// Shown by several screens.
inline QString cancelTitle() { return QStringLiteral("لغو"); }
// These three are error messages saying that the source account number, the destination account
// number or the payer id is not correct.
inline QString badSource() { return QStringLiteral("شماره حساب مبدا صحیح نمیباشد"); }
inline QString badDestination() { return QStringLiteral("شماره حساب مقصد صحیح نمیباشد"); }
inline QString badPayerId() { return QStringLiteral("شناسه واریز صحیح نمیباشد"); }
// FavoritesAccountViewController
inline QString favouriteAccountsHelp() {
    // The three favourites help texts are worded alike and differ only in the noun: bank accounts,
    // bank cards or IBANs. Each says that tapping an entry deletes it.
    return QStringLiteral(
        "فهرست حسابهای بانکی برگزیده خود را مشاهده می فرمایید.با کلیک بر روی هر یک می توانید آن را حذف "
        "نمایید");
}
inline QString favouriteCardsHelp() {
    return QStringLiteral(
        "فهرست کارتهای بانکی برگزیده خود را مشاهده می فرمایید.با کلیک بر روی هر یک می توانید آن را حذف "
        "نمایید");
}
inline QString favouriteIbansHelp() {
    return QStringLiteral(
        "فهرست شبای برگزیده خود را مشاهده می فرمایید.با کلیک بر روی هر یک می توانید آن را حذف نمایید");
}
// This text only says that the list shows the user's secondary accounts. Unlike the favourites
// texts, it offers no deletion.
inline QString secondaryAccountsHelp() {
    return QStringLiteral("فهرست حسابهای فرعی خود را مشاهده می نمایید.");
}
// These two confirmation questions ask whether to delete the chosen IBAN or the chosen account.
inline QString deleteIbanQuestion() { return QStringLiteral("آیا مایل به حذف شبای مورد نظر می باشید؟"); }
inline QString deleteAccountQuestion() { return QStringLiteral("آیا مایل به حذف حساب مورد نظر می باشید؟"); }
// GetIBANRecieptViewController
inline QString getIBANRecieptHelp() {
    // This help text also tells the user that the time the phone received the message is printed
    // at the bottom of the receipt.
    return QStringLiteral(
        "شماره شبا حساب در اين صفحه قابل مشاهده مي باشد. همچنين زمان دريافت پيام توسط تلفن همراه در "
        "پايان صفحه ثبت شده است");
}
// GetIBANViewController
inline QString getIBANHelp() {
    return QStringLiteral("دراین قسمت شما میتوانید شماره شباي حساب خود و یا حساب دیگران را مشاهده نمایید");
}
// PayaCancelConfirmViewController
inline QString payaCancelConfirmHelp() {
    return QStringLiteral(
        "در این فرم جزییات اطلاعات شماره پیگیری را که انتخاب نموده اید، را مشاهده می کنید، در صورت صحت "
        "اطلاعات ارايه شده بويژه نام صاحب شبا آن را تاييد و حتما با دريافت رسيد حواله از صحت انجام آن "
        "اطمينان حاصل نماييد");
}
// PayaCancelEnterTransViewController
inline QString payaCancelEnterTransHelp() {
    // The text speaks of at most three tracking numbers from the account's Paya transfers. It lets
    // the user either pick one of them or type a number.
    return QStringLiteral(
        "در این فرم حداکثر سه شماره پیگیری از حواله پایای شماره حساب خود  را مشاهده می کنید، یکی از "
        "شماره های پیگیری را انتخاب و یا شماره پیگیری مورد نظر خود را وارد نمایید");
}
inline QString chooseTransfer() { return QStringLiteral("لطفا حواله مورد نظر خود را انتخاب فرماييد"); }
// PayaCancelReceiptViewController
inline QString payaCancelReceiptHelp() {
    return QStringLiteral("رسید لغو حواله پایا را در این صفحه مشاهده مینمایید.");
}
// PayaCancelViewController
inline QString payaCancelHelp() {
    // The "house-shaped key" named here is the button that opens the account picker. The same
    // phrase appears in the Paya and transfer help texts below.
    return QStringLiteral(
        "براي لغو حواله پایا، با فشردن كليد به شكل خانه وارد صفحه انتخاب حساب ها شده و يكي از حساب های "
        "خود را انتخاب نمایید");
}
// PayaConfirmViewController
inline QString ibanOwnerRequired() { return QStringLiteral("ورود نام صاحب شبای مقصد الزامی می باشد."); }
inline QString payaConfirmHelp() {
    return QStringLiteral(
        "در صورت صحت اطلاعات ارايه شده و دارا بودن نام صاحب شبا آن را تاييد نمایید و در صورت خالی بودن "
        "فیلد نام صاحب شبا، بعد از وارد نمودن نام، و ارسال درخواست با دريافت رسيد حواله از صحت انجام آن "
        "اطمينان حاصل نماييد.");
}
// This question asks the user to confirm the IBAN owner's name before the Paya request goes out.
inline QString ibanOwnerQuestion() { return QStringLiteral("آیا نام صاحب حساب شبا مورد تایید می باشد؟"); }
inline QString noName() { return QStringLiteral("لطفا نام را وارد نمایید"); }
// This message caps favourite IBANs at five. tooManyAccounts below states the same cap for
// accounts.
inline QString tooManyIbans() { return QStringLiteral("بیش از پنج شبا نمی توانید تعریف نمایید"); }
inline QString favouriteIbansChanged() { return QStringLiteral("شبای برگزيده شما با موفقيت تغيير يافت"); }
// PayaPanelViewController
inline QString payaPanelHelp() {
    return QStringLiteral(
        "در این قسمت میتوانید حواله پایا ثبت نموده و یا حواله پایای ثبت شده خود را لغو نمایید. ضمنا می "
        "توانید شبای برگزیده خود را مشاهده و یا حذف نمایید.");
}
// PayaReceiptViewController
inline QString payaReceiptHelp() { return QStringLiteral("رسید حواله پایا را در این صفحه مشاهده مینمایید."); }
// PayaViewController
inline QString payaHelp() {
    // The text says the source is chosen with the house-shaped key, and the IBAN is typed or taken
    // from favourites with the star-shaped key.
    return QStringLiteral(
        "در اين قسمت مي توانيد از يکی از حسابهای تاوش خود به شماره شبای خود و يا ديگران انتقال وجه دهيد. "
        "براي انتخاب حساب مبدا با فشردن كليد به شكل خانه یکی از حسابهای خود را انتخاب نماييد. براي شبا "
        "بايد شماره آن را وارد نماييد و يا با فشردن کليد به شکل ستاره از ليست شباهای برگزيده يکی را "
        "انتخاب کنيد");
}
// These three are date messages: no date entered, a date that is not correct, and a date more than
// six months ahead. The six is written as a Persian digit inside the literal.
inline QString noDate() { return QStringLiteral("تاریخ را وارد کنید."); }
inline QString payaDateNotAfterToday() { return QStringLiteral("تاریخ صحیح نمی باشد."); }
inline QString payaDateTooFar() { return QStringLiteral("تاریخ انجام می تواند حداکثر تا ۶ ماه آینده باشد."); }
// SelectAccountTypeViewController
inline QString selectAccountTypeHelp() {
    return QStringLiteral(
        "در این قسمت می توانید با انتخاب نوع حواله؛ حساب مورد نظر را جهت مدیریت حسابهای برگزیده انتخاب "
        "نمایید");
}
// These three pieces are concatenated into one sentence asking the customer to choose a favourite
// kind. chooseEnding carries its own leading space so that it joins directly.
inline QString dearCustomerColon() { return QStringLiteral("مشتری گرامی :"); }
inline QString chooseFavouriteKind() { return QStringLiteral("لطفا نوع حساب برگزیده خود را"); }
inline QString chooseEnding() { return QStringLiteral(" انتخاب نمایید."); }
// These two are the titles of the two transfer kinds offered on the account type screen: Tavesh
// and Dexal.
inline QString taveshTransferTitle() { return QStringLiteral("حواله تاوش"); }
inline QString dexalTransferTitle() { return QStringLiteral("حواله دکسال"); }
// TransferConfirmViewController
inline QString transferConfirmHelp() {
    return QStringLiteral(
        "در صورت صحت اطلاعات ارايه شده بويژه نام صاحب حساب آن را تاييد و حتما با دريافت رسيد حواله از "
        "صحت انجام آن اطمينان حاصل نماييد. در صورت عدم دريافت رسيد حواله با انتخاب گزينه سه گردش از صحت "
        "انجام حواله اطمينان حاصل فرماييد");
}
// The account counterpart of tooManyIbans, which caps favourite accounts at five. The two messages
// after it report a successful change to favourite cards or favourite accounts.
inline QString tooManyAccounts() { return QStringLiteral("بیش از پنج حساب نمی توانید تعریف نمایید"); }
inline QString favouriteCardsChanged() { return QStringLiteral("کارتهاي برگزيده شما با موفقيت تغيير يافت"); }
inline QString favouriteAccountsChanged() {
    return QStringLiteral("حسابهاي برگزيده شما با موفقيت تغيير يافت");
}
// The surrounding spaces are part of the tag, so any text placed around it needs no padding of its
// own.
inline QString dexalTransferTag() { return QStringLiteral("  حواله دکسال "); }
inline QString internetPassLabel() { return QStringLiteral("رمزاینترنتی:"); }
inline QString dismissTitle() { return QStringLiteral("انصراف"); }
inline QString badCvv2() { return QStringLiteral("صحیح نمیباشد CVV2 عدد"); }
// TransferPanelViewController
inline QString transferPanelHelp() {
    return QStringLiteral(
        "در این قسمت ليست انواع حواله های بانكي در بانك تاوش را مشاهده مي فرماييد همچنین می توانید نسبت "
        "به دريافت کد شبای حسابهای بانک تاوش اقدام نمائيد.ضمنا میتوانید لیست حسابهای برگزیده خود را "
        "مشاهده یا حذف نمایید.");
}
// TransferReceiptViewController
inline QString transferReceiptHelp() {
    return QStringLiteral(
        "رسيد حواله الكترونيكي در اين صفحه قابل مشاهده مي باشد. مقدار تاريخ و ساعت زمان گردش را نمايش "
        "ميدهد");
}
// TransferViewController
inline QString cardTransferHelp() {
    // The card transfer text says the destination card may be typed or picked from favourites. It
    // also says the internet password and CVV2 are required for this kind of transfer.
    return QStringLiteral(
        "در اين قسمت مي توانيد از يکی از کارتهای تاوش خود به کارتهای عضو شتاب خود و يا ديگران انتقال وجه "
        "دهيد. براي انتخاب کارت مبدا با فشردن كليد به شكل خانه یکی از کارتهای خود را انتخاب نماييد. براي "
        "کارت مقصد بايد شماره آن را وارد نماييد و يا با فشردن کليد به شکل ستاره از ليست حسابهاي برگزيده "
        "يک شماره کارت را انتخاب کنيد. برای انجام این نوع حواله وارد کردن رمز اینترنتی و CVV2الزامی می "
        "باشد. ");
}
inline QString accountTransferHelp() {
    // The account transfer text covers centralised Tavesh accounts on both sides, with the source
    // taken from the picker and the destination typed or picked from favourites.
    return QStringLiteral(
        "در اين قسمت مي توانيد از حسابهاي متمركز خود در بانك تاوش به حسابهاي متمركز خودو يا ديگران نزد "
        "بانك تاوش انتقال وجه دهيد. براي انتخاب حساب مبدا با فشردن كليد به شكل خانه, ضمن مشاهده حسابهاي "
        "متمركز خود, يكي از آنها را انتخاب نماييد . براي حساب مقصد بايد شماره آن را وارد نماييد و يا با "
        "فشردن کليد به شکل ستاره,از ليست حسابهاي برگزيده يک حساب را انتخاب کنيد");
}
// These messages cover an invalid destination card, an amount over the limit, and identical source
// and destination numbers, the last in a card wording and a general wording.
inline QString badDestinationCard() { return QStringLiteral("شماره کارت مقصد نامعتبر است"); }
inline QString overLimit() { return QStringLiteral("مبلغ وارد شده بيش از حد مجاز ميباشد"); }
inline QString sameCards() { return QStringLiteral("شماره کارت مبدا و مقصد نمي تواند یکسان باشد"); }
inline QString sameSourceAndDestination() {
    return QStringLiteral("شماره مبدا و مقصد نمی تواند یکسان باشد.");
}
// These cover a wrong source account kind, and a refusal to withdraw from or deposit to old Tavesh
// cards.
inline QString badSourceKind() { return QStringLiteral("نوع حساب مبدا صحیح نمیباشد"); }
inline QString oldCardRefused() {
    return QStringLiteral("امکان برداشت یا واریز از تاوش کارت های قدیمی وجود ندارد.");
}
// clang-format on

}  // namespace TransfersTexts
