/*
 * Every text is an inline function that returns a QStringLiteral, so each call gives its own
 * QString built from the literal, and any number of files can include the header without clashing
 * definitions. Some screens compare these texts by content, so the spelling here is the only copy
 * of each: an edit changes what is shown and what is matched, together. Texts with %1, %2 or %3
 * are templates for QString::arg, and their line breaks are written as \n inside the literal.
 */
#pragma once
#include <QString>

// The Persian texts of the shell's own screens, spelled once.
namespace ShellTexts {

// clang-format off
// Shown by several screens.
inline QString wrongPassword() { return QStringLiteral("رمز صحیح نمیباشد"); }
// Shown as help by both the notice page and the system-messages page (the latter through its
// helpText), so a change here reaches both.
inline QString messagesHelp() { return QStringLiteral("در اين قسمت, پیامهای سیستمی را مشاهده می کنید"); }
// AccountListViewController
inline QString balanceAccountsHelp() {
    // Adjacent literals inside QStringLiteral join with nothing between them. Where a word
    // boundary falls at a break, as after the first piece here, the space must stay inside one of
    // the pieces.
    return QStringLiteral(
        "فهرست حسابهاي متمركز خود در بانك تاوش را مشاهده مي فرماييد با کلیک بر روی هر شماره حساب می "
        "توانید موجودی آن را دریافت نمایید");
}
// Its first piece is identical to balanceAccountsHelp's; the two texts differ only in their second
// piece.
inline QString lastTransAccountsHelp() {
    return QStringLiteral(
        "فهرست حسابهاي متمركز خود در بانك تاوش را مشاهده مي فرماييد با کلیک بر روی هر شماره حساب می "
        "توانید سه گردش آخر حساب آن را دریافت نمایید");
}
inline QString centralCardsListed() {
    return QStringLiteral("فهرست کارتهای متمركز خود در بانك تاوش را مشاهده مي فرماييد.");
}
// ActivationViewController
inline QString activationHelp() {
    return QStringLiteral(
        " لطفا کد فعالسازی دریافتی از طریق پیامک را وارد نمایید در صورت عدم دریافت پیامک، مجدا درخواست "
        "کنید همچنین با زدن دکمه برگشت میتوانید به صفحه اولیه رفته و اطلاعات خود را درصورت نیاز اصلاح "
        "نمایید");
}
// ArchiveViewController
inline QString passwordChanged() { return QStringLiteral("رمز ورود شما با موفقيت تغيير يافت"); }
// Ends in a space and has no placeholder, so any text joined after it begins one space later.
inline QString receivedAt() { return QStringLiteral("زمان دریافت: "); }
inline QString accountsUpdated() { return QStringLiteral("كليه حسابهاي شما بروز شدند"); }
inline QString cardBlocked() { return QStringLiteral("تاوش کارت شما مسدود شد"); }
inline QString facilitiesUpdated() { return QStringLiteral("كليه تسهیلات شما بروز شدند"); }
inline QString cardSeparated() { return QStringLiteral("عملیات انفصال از کارت با موفقیت انجام شد."); }
// The first piece ends with a trailing space that separates it from the second; that space is the
// only gap between the two words there.
inline QString archiveHelp() {
    return QStringLiteral(
        "حداكثر بيست پيام رسيده از بانك تاوش را در اين قسمت مشاهده مي فرماييد. در صورت تكميل بودن قسمت "
        "بايگاني و دريافت پيام جديد پيام آخر حذف شده و پيام رسيده به ابتداي ليست اضافه خواهد شد");
}
// Short titles, each its own function, so a dialog's title and its two answers can be reworded
// apart from one another.
inline QString warningTitle() { return QStringLiteral("هشدار!"); }
inline QString deleteArchiveQuestion() { return QStringLiteral("آیا مایل به حذف بایگانی مورد نظر میباشید?"); }
inline QString noTitle() { return QStringLiteral("خیر"); }
inline QString yesTitle() { return QStringLiteral("بله"); }
// BaseViewController
inline QString accountsMissing() {
    return QStringLiteral(
        "اطلاعات حسابها موجود نیست.با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");
}
inline QString noFavouriteAccounts() {
    return QStringLiteral(
        "اطلاعات حسابهای برگزيده موجود نيست. در فرم تایید حواله  می توانید حسابهای برگزيده را تعریف "
        "نمایید");
}
inline QString noFavouriteCards() {
    return QStringLiteral(
        "اطلاعات کارتهای برگزيده موجود نيست. در فرم تایید حواله دکسال می توانید کارتهای برگزيده را تعریف "
        "نمایید");
}
inline QString noFavouriteIbans() {
    return QStringLiteral(
        "اطلاعات شبای برگزيده موجود نيست. در فرم تایید حواله پایا می توانید شبای برگزيده را تعریف نمایید");
}
inline QString noSecondaryAccounts() {
    return QStringLiteral(
        "اطلاعات حسابهای فرعی موجود نیست. با مراجعه به قسمت حسابهای فرعی کارت؛ حسابهای فرعی خود را بروز "
        "نمایید.");
}
// ChangePassViewController
inline QString changePassHelp() {
    return QStringLiteral(
        "با وارد نمودن رمز جديد و ارسال آن به مركز مي توانيد رمز ورود به برنامه خود را تغيير دهيد. پس از "
        "دريافت پيام مبني بر موفقيت آميز بودن تغيير رمز از سوي بانك بايد براي ورود مجدد به سامانه با رمز "
        "جديد وارد شويد");
}
// ExchangeKeyViewController
inline QString exchangeKeyHelp() {
    return QStringLiteral("در صورت تغيير كليد تبادل پيام با مركز آنرا در اين قسمت وارد نماييد");
}
inline QString saved() { return QStringLiteral("اطلاعات ذخيره شد"); }
// FeatureReceiptViewController
inline QString extractionError() { return QStringLiteral("خطا در استخراج اطلاعات"); }
inline QString systemMessageTitle() { return QStringLiteral("پیام سیستم"); }
inline QString backTitle() { return QStringLiteral("برگشت"); }
// FeatureViewController
inline QString notBuilt() { return QStringLiteral("اطلاعات وارد شده معتبر نیست و درخواست ارسال نشد"); }
// FirstLoginMobileViewController
inline QString firstLoginHelp() {
    // The longest help text, in four pieces; as elsewhere, each break keeps its boundary space
    // inside one of the pieces.
    return QStringLiteral(
        "براي فعال نمودن سامانه همراه بانك لطفا رمز دريافتي از شعبه، همچنين كليد شانزده رقمي كه از سايت "
        "همراه بانك دريافت نموده ايد و شماره همراه بانک خود را در محل هاي مشخص شده وارد نماييد  كليد "
        "تاييد را فشار دهيد. در صورتي كه براي چندمين بار است كه سامانه را نصب مي نماييد ورمز دريافتي از "
        "شعبه را قبلا توسط سامانه همراه بانك تغيير داده ايد رمز جديد را در قسمت مورد نظر وارد نماييد");
}
inline QString attentionTitle() { return QStringLiteral("توجه"); }
inline QString latinOnly() { return QStringLiteral("لطفا از اعداد و حروف  انگلیسی استفاده کنید"); }
inline QString passwordTooShort() { return QStringLiteral("رمز انتخابي نبايد كمتر از چهار حرف باشد"); }
inline QString entriesDiffer() { return QStringLiteral("اطلاعات ورودي يكسان نميباشند"); }
inline QString exchangeKeyLength() { return QStringLiteral("كليد تبادل ميبايست شانزده حرف باشد"); }
// LoginViewController
inline QString loginHelp() {
    return QStringLiteral(
        "رمز خود را وارد فرماييد. توجه در صورت ورود رمز نادرست بيش از سه بار پشت سر هم ورود به سامانه "
        "حتي با رمز صحيح غير ممكن خواهد شد و جهت استفاده از سامانه ملزم به نصب مجدد برنامه خواهيد بود.با "
        "فشردن دکمه Home می توانید از برنامه خارج شوید");
}
// MainViewController
inline QString mainHelp() {
    return QStringLiteral(
        "با انتخاب هر عمل وارد قسمت مربوط به آن خدمت خواهيد شد. چنانچه حسابهای خود را در بخشهای مربوطه "
        "مشاهده نمی کنید یا حسابی به حسابهایتان اضافه یا کم شده است با مراجعه به قسمت تنظیمات, بروزرسانی "
        "حسابها را انجام دهید.با فشردن دکمه Home می توانید از برنامه خارج شوید");
}
// MessageViewController
inline QString activationLocked() {
    // MessageViewController::lockMessage returns this text, and btnClicked ends the app only when
    // the page's message equals it exactly. A notice that differs by one character takes the plain
    // back path instead.
    return QStringLiteral(
        "به منظور رعایت تمهیدات امنیتی کد فعالسازی برای شما ارسال نخواهد شد.برای رفع مشکل با شماره ۱۴۹۷ "
        "تماس حاصل نمایید.");
}
// Matched the same way by btnClicked, which then opens a new main menu instead of popping. The
// thanks text is tested first, so the two texts must stay different for the lock path to be
// reachable.
inline QString activationThanks() {
    return QStringLiteral(
        "با تشکر از انتخاب محصول قبل از هر اقدام با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");
}
// SettingViewController
inline QString settingHelp() {
    // Set as the settings menu's help in its viewDidLoad, through SettingViewController::helpText.
    return QStringLiteral(
        "تنظيمات مربوط به سامانه را در صورت لزوم انجام دهيد. جهت فراخوانی حسابها و یا کارتهای متمرکز در "
        "برنامه همراه بانک از گزینه بروز رسانی حسابها استفاده نمایید. در صورت افتتاح حساب جدید و یا بستن "
        "حسابهای قدیمی مجدداً باید بروزرسانی حسابها را انجام دهید");
}
// AppDelegate: a data folder that is not the user's own alone. %1 is the
// folder (or the file), %2 the commands that put it right.
inline QString exitTitle() { return QStringLiteral("خروج"); }
// Two placeholders, each right after a \n, so the folder and the commands each start on a line of
// their own below the sentence before them.
inline QString dataFolderOpen() {
    return QStringLiteral(
        "کاربران دیگر این رایانه می‌توانند در پوشه اطلاعات برنامه بنویسند:\n%1\nپوشه اطلاعات باید از آن شما "
        "باشد و دیگران نتوانند در آن بنویسند؛ تا آن زمان برنامه چیزی در آن نمی‌خواند و نمی‌نویسد. این "
        "فرمان را اجرا کنید و برنامه را دوباره باز کنید:\n%2");
}
// %2 is a folder of the user's own to give instead, %3 the commands that
// make this one the user's.
inline QString dataFolderNotOwn() {
    // A single arg(a, b, c) call fills the three markers in one pass. Chained .arg calls would
    // also replace any % marker that an already inserted path happens to contain.
    return QStringLiteral(
        "پوشه اطلاعات برنامه از آن کاربر دیگری است:\n%1\nپوشه اطلاعات باید از آن شما باشد و دیگران "
        "نتوانند در آن بنویسند؛ تا آن زمان برنامه چیزی در آن نمی‌خواند و نمی‌نویسد. برنامه را با پوشه‌ای "
        "از آن خود باز کنید:\n%2\nیا اگر این پوشه باید از آن شما باشد، این فرمانها را اجرا کنید و "
        "برنامه را دوباره باز کنید:\n%3");
}
// Same layout as dataFolderOpen, %1 then %2 each on its own line, so one two-argument arg call
// fills it.
inline QString dataFolderNotAFolder() {
    return QStringLiteral(
        "نشانی پوشه اطلاعات برنامه به پوشه‌ای نمی‌رسد:\n%1\nبرنامه اطلاعات را فقط در یک پوشه نگه "
        "می‌دارد و تا آن زمان چیزی نمی‌خواند و نمی‌نویسد. نشانی پوشه‌ای از آن خود را بدهید و برنامه را "
        "دوباره باز کنید:\n%2");
}
inline QString dataFolderIsLink() {
    return QStringLiteral(
        "پوشه اطلاعات برنامه پیوندی (link) به جای دیگری است:\n%1\nبرنامه اطلاعات را فقط در خود پوشه "
        "نگه می‌دارد و تا آن زمان چیزی در آن نمی‌خواند و نمی‌نویسد. نشانی خود پوشه را بدهید و برنامه را "
        "دوباره باز کنید:\n%2");
}
// Also %1 then %2, with the command alone on the last line.
inline QString dataFileNotOwn() {
    return QStringLiteral(
        "پرونده‌ای در پوشه اطلاعات برنامه از آن کاربر دیگری است:\n%1\nپرونده‌های این پوشه باید از آن "
        "شما باشند؛ تا آن زمان برنامه چیزی در پوشه نمی‌خواند و نمی‌نویسد. این فرمان را اجرا کنید و "
        "برنامه را دوباره باز کنید:\n%2");
}
inline QString dataFileIsLink() {
    return QStringLiteral(
        "پرونده‌ای در پوشه اطلاعات برنامه پیوندی (link) به جای دیگری است:\n%1\nبرنامه پرونده‌هایش را "
        "فقط در خود پوشه نگه می‌دارد و تا آن زمان چیزی در پوشه نمی‌خواند و نمی‌نویسد. پیوند را بردارید "
        "و برنامه را دوباره باز کنید:\n%2");
}
// Another app runs on the data folder and holds its lock. %1 is the folder.
inline QString dataFolderInUse() {
    // Only %1; the rest of the text is fixed.
    return QStringLiteral(
        "برنامه هم‌اکنون با این پوشه اطلاعات باز است:\n%1\nدو برنامه با یک پوشه اطلاعات، آنچه را دیگری "
        "نوشته است از بین می‌برند؛ از این رو این برنامه چیزی در آن نمی‌خواند و نمی‌نویسد. با همان "
        "برنامه‌ای که باز است کار کنید، یا این یکی را پس از بستن آن دوباره باز کنید.");
}
// The data folder's lock file is no regular file. %1 is the file, %2 what it
// is (one of the texts below), %3 the command that removes it.
inline QString dataLockNotAFile() {
    // %2 comes before %1 in the text. arg fills by marker number, not by position, so callers
    // still pass the file first, then its kind, then the command.
    return QStringLiteral(
        "پرونده قفل برنامه در پوشه اطلاعات، پرونده معمولی نیست و %2 است:\n%1\nبرنامه تنها با این "
        "پرونده می‌تواند مطمئن شود که برنامه دیگری با این پوشه باز نیست؛ از این رو چیزی در پوشه نمی‌خواند "
        "و نمی‌نویسد. وقتی هیچ برنامه‌ای با این پوشه باز نیست، آن را بردارید و برنامه را دوباره باز "
        "کنید:\n%3");
}
// The five kinds for dataLockNotAFile's %2. None has a placeholder, so inserting one adds no new
// markers to the outer text.
inline QString lockIsFifo() { return QStringLiteral("یک لوله نام‌دار (FIFO)"); }
inline QString lockIsFolder() { return QStringLiteral("یک پوشه"); }
inline QString lockIsDevice() { return QStringLiteral("یک دستگاه (device)"); }
inline QString lockIsSocket() { return QStringLiteral("یک سوکت (socket)"); }
inline QString lockIsLink() { return QStringLiteral("یک پیوند (link)"); }
// A data folder that cannot be made, or one the app cannot write in. %1 is
// the folder, %2 why (one of the texts below), %3 what to do instead (one of
// the two after them).
inline QString dataFolderNotMade() {
    // Its %2 text, when it is dataFolderParentNotWritable or dataFolderSystemSays, carries its own
    // %1. That inner marker must be filled before this text's arg call, or a chained arg would
    // substitute into it.
    return QStringLiteral(
        "پوشه اطلاعات برنامه ساخته نمی‌شود:\n%1\n%2\nبرنامه چیزی نساخت و چیزی نمی‌خواند و نمی‌نویسد. %3");
}
inline QString dataFolderNotWritable() {
    return QStringLiteral(
        "برنامه نمی‌تواند در پوشه اطلاعات بنویسد:\n%1\n%2\nتا آن زمان برنامه چیزی در آن نمی‌خواند و "
        "نمی‌نویسد. %3");
}
// %1 the command: a folder the app checked it could make, or, with none,
// the option to name one.
inline QString dataFolderOfYourOwn() { return QStringLiteral("برنامه را با پوشه‌ای از آن خود باز کنید:\n%1"); }
// One of the two texts that go into %3 of dataFolderNotMade and dataFolderNotWritable. Both have
// their own %1, to be filled before they are inserted.
inline QString dataFolderNoneToOffer() {
    return QStringLiteral(
        "جای دیگری هم برای ساختن پوشه اطلاعات پیدا نشد. برنامه را با پوشه‌ای از آن خود که بتوانید در آن "
        "بنویسید باز کنید:\n%1");
}
// Why: %1 the folder in which it was to be made.
inline QString dataFolderParentNotWritable() {
    return QStringLiteral("پوشه‌ای که باید آن را در خود جای دهد برای شما نوشتنی نیست:\n%1");
}
// Unlike the two texts around them, these two take no placeholder and go into %2 as they are.
inline QString dataFolderNoWriteRight() { return QStringLiteral("شما اجازه نوشتن در آن را ندارید."); }
inline QString dataFolderReadOnlyDisk() { return QStringLiteral("دیسک آن فقط‌خواندنی است."); }
// %1 the system's own words.
inline QString dataFolderSystemSays() { return QStringLiteral("سیستم آن را نپذیرفت:\n%1"); }
// VersionViewController
inline QString versionHelp() {
    // Help for the version page, set through VersionViewController::helpText when that page loads.
    return QStringLiteral(
        "در این صفحه شماره نسخه برنامه قابل مشاهده است.این شماره پس از هر بروز رسانی افزایش می یابد");
}
// clang-format on

}  // namespace ShellTexts
