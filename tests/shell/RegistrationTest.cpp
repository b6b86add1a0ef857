// Registration, verification and activation screens, offscreen, against the
// demo bank on loopback where a request is sent.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <memory>

#include "ShellTestSupport.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "shell/ActivationViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/FeatureRegistry.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "shell/SettingViewController.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/Manipulation.h"
#include "store/SqlConnection.h"
#include "store/StoreSchema.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "support/PngCopy.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {

// Tests the registration and activation screens offscreen, against a demo bank that the base
// fixture's startBank runs on loopback. The rule functions CheckData, checkDataNotice,
// activationData and verificationCodeFromAnswer are called directly. The screen tests fill the
// fields through ScreenDriver as a user would, tap submit (tag 2) and wait for the next screen.
// They then read the user record back through UserInfoDAO and also raw from the table with
// storedRow. Most notices are MessageViewController screens read with noticeText and left with tag
// 1. kMobileTyped is the number as typed, with its leading 0; kMobile is the same number as it is
// stored, without the 0.
const QString kMobileTyped = QStringLiteral("09121234567");
const QString kMobile = QStringLiteral("9121234567");
const QString kPassword = QStringLiteral("1234");
// Sixteen ASCII letters and digits, the length the key rule requires; kExchangeKey.left(15) is
// used to break that rule.
const QString kExchangeKey = QStringLiteral("abcd1234efgh5678");

// Notices, copied from the texts the screens must show.
const QString kShortPassword = QStringLiteral("رمز انتخابي نبايد كمتر از چهار حرف باشد");
const QString kDiffering = QStringLiteral("اطلاعات ورودي يكسان نميباشند");
const QString kKeyLength = QStringLiteral("كليد تبادل ميبايست شانزده حرف باشد");
const QString kBadMobile = QStringLiteral("شماره موبایل معتبر نیست.");
const QString kNotSaved = QStringLiteral("اطلاعات ذخيره نشد");
// Expected after the bank refuses verification of a locked customer; compared whole.
const QString kLockNotice = QStringLiteral(
    "به منظور رعایت تمهیدات امنیتی کد فعالسازی برای شما ارسال نخواهد شد.برای رفع مشکل با شماره ۱۴۹۷ تماس "
    "حاصل "
    "نمایید.");
// Expected after a successful activation; its arrival marks the end of the registration flow.
const QString kThanks = QStringLiteral(
    "با تشکر از انتخاب محصول قبل از هر اقدام با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");
const QString kWrongKeyOrPassword = QStringLiteral("رمز عبور و یا کلید تبادل خود را اشتباه وارد نموده اید.");
// Only the beginning of the connection-error notice is fixed. The dropped-connection case checks
// this text plus an opening parenthesis as a prefix, and the rest is not compared.
const QString kCheckInternet = QStringLiteral("از فعال بودن اینترنت گوشی خود اطمینان حاصل نمایید.");

// Keys of the user record's rows.
constexpr int kRowPassword = 223;
constexpr int kRowRawKey = 224;
constexpr int kRowVerificationCode = 228;

// The last stored row of a user-record key, as it lies in the file.
std::optional<QString> storedRow(int key) {
    using namespace StoreSchema;
    // Reads the table directly instead of through UserInfoDAO, so a test sees a row exactly as
    // written, for example the manipulated password rather than the plain one.
    SqlConnection conn;
    // ORDER BY rowid DESC makes the first next() return the most recently inserted row for the
    // key. A key with no row gives nullopt.
    SqlStatement st(conn, sqlText("SELECT %1 FROM %2 WHERE %3 = ?1 ORDER BY rowid DESC",
                                  {kColValue, kTableAccountsNumber, kColKey}));
    st.bind(1, key);
    if (!st.next()) return std::nullopt;
    return st.columnText(0);
}

// Adds to ShellScreenTest the registration screen as the first screen and a form filler.
// startBank, bank_, setFault, noticeText, top and waitForTop come from the base fixture.
class RegistrationTest : public ShellScreenTest {
protected:
    // The registration screen as the app's first screen.
    FirstLoginMobileViewController* showRegistration(ScreenDriver& driver) {
        return show(driver, new FirstLoginMobileViewController());
    }

    // As a user fills the form: a click into each field, Ctrl+A and Backspace
    // to empty it, then the keys.
    static void fill(ScreenDriver& driver, FirstLoginMobileViewController* s, const QString& pass,
                     const QString& confirm, const QString& key, const QString& mobile) {
        // Fields are typed in this order, with the mobile before the key, unlike the parameter
        // order. Each field is emptied first, so fill can be called again on the same screen
        // between cases.
        const QList<QPair<TextField*, QString>> entries = {{s->txtPass(), pass},
                                                           {s->txtPassConfirm(), confirm},
                                                           {s->txtMobile(), mobile},
                                                           {s->txtKey(), key}};
        for (const auto& [field, text] : entries) {
            driver.clear(field);
            driver.typeKeys(text);
        }
        // Lets the field handlers finish before the caller taps submit.
        driver.settle();
    }
};

// ---- The rules on their own ------------------------------------------------------

TEST_F(RegistrationTest, CheckDataAnswersTheFirstFailingRule) {
    // answer is CheckData's return value: 1 when every rule passes, otherwise the code of the
    // first rule broken. The codes are -1 and -2 for a short password or confirmation, -3 for
    // differing passwords, -4 for the key length and -5 for the mobile. -6, for a password longer
    // than eight, comes after the key check.
    struct Case {
        const char* pass;
        const char* confirm;
        const char* key;
        const char* mobile;  // Latin digits, as the check sees it
        int answer;
    };
    // For example, the second case breaks every rule but still answers -1, because the password is
    // checked first. The last two cases show that a 15-character key gives -4 even with a
    // nine-digit password. Mobile passes with 11 digits beginning "09" or 10 beginning "9", and
    // fails otherwise.
    const Case cases[] = {
        {"123", "1234", "abcd1234efgh5678", "09121234567", -1},
        {"123", "12", "short", "1", -1},
        {"1234", "123", "abcd1234efgh5678", "09121234567", -2},
        {"1234", "1235", "abcd1234efgh5678", "09121234567", -3},
        {"1234", "1234", "abcd1234efgh567", "09121234567", -4},
        {"1234", "1234", "abcd1234efgh5678", "0912123456", -5},   // 10 digits beginning "0"
        {"1234", "1234", "abcd1234efgh5678", "912123456", -5},    // 9 digits
        {"1234", "1234", "abcd1234efgh5678", "19121234567", -5},  // 11 digits not beginning "09"
        {"1234", "1234", "abcd1234efgh5678", "9121234567", 1},    // 10 digits beginning "9"
        {"12345678", "12345678", "abcd1234efgh5678", "09121234567", 1},
        // Longer than the fields take (a request head carries a one-digit
        // password length): after the checks above.
        {"123456789", "123456789", "abcd1234efgh5678", "09121234567", -6},
        {"123456789", "123456789", "abcd1234efgh567", "09121234567", -4},
        {"1234", "1234", "abcd1234efgh56789", "09121234567", -4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstLoginMobileViewController::CheckData(
                      QString::fromLatin1(c.pass), QString::fromLatin1(c.confirm), QString::fromLatin1(c.key),
                      QString::fromLatin1(c.mobile)),
                  c.answer)
            << c.pass << " / " << c.confirm << " / " << c.key << " / " << c.mobile;
    }
    // -1 and -2 share one notice, and 1 maps to an empty string.
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(-1), kShortPassword);
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(-2), kShortPassword);
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(-3), kDiffering);
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(-4), kKeyLength);
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(-6), QStringLiteral("رمز صحیح نمیباشد"));
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(-5), kBadMobile);
    EXPECT_EQ(FirstLoginMobileViewController::checkDataNotice(1), QString());
}

TEST_F(RegistrationTest, ActivationDataAndTheVerificationCodeOfTheAnswer) {
    // Version "3.0", system 9: "2", "09", "0300" after the code and fifteen ones.
    EXPECT_EQ(ActivationViewController::activationData(QStringLiteral("123456"), 9, QStringLiteral("3.0")),
              QStringLiteral("123456"
                             "111111111111111"
                             "2"
                             "09"
                             "0300"));
    // Worked example: code 654321, then fifteen ones, then "2", then system 17 as two digits, then
    // each version part as two digits: 02, 01, 13. Version "3.0" likewise gives 03 00.
    EXPECT_EQ(
        ActivationViewController::activationData(QStringLiteral("654321"), 17, QStringLiteral("2.1.13")),
        QStringLiteral("654321"
                       "111111111111111"
                       "2"
                       "17"
                       "020113"));

    // Thirty-two hex digits in mixed case. The expected code is 48 characters: the 32 followed by
    // their first 16 again.
    const QString hex = QStringLiteral("0123456789abcdefABCDEF0123456789");
    // A valid answer is "ACTIVATED000000" followed by 32 hex digits, and anything after them is
    // ignored. Fewer than 32 digits, a non-hex character or a space before the digits gives
    // nullopt.
    struct Case {
        QString answer;
        std::optional<QString> code;
    };
    const Case cases[] = {
        {QStringLiteral("ACTIVATED000000") + hex, hex + hex.left(16)},
        {QStringLiteral("ACTIVATED000000") + hex + QStringLiteral("tail"), hex + hex.left(16)},
        {QStringLiteral("ACTIVATED000000") + hex.left(31), std::nullopt},  // one short of 32
        {QStringLiteral("ACTIVATED"), std::nullopt},
        {QStringLiteral("ACTIVATED000000") + hex.left(31) + QStringLiteral("g"), std::nullopt},
        {QStringLiteral("ACTIVATED000000") + QStringLiteral(" ") + hex.left(31), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivationViewController::verificationCodeFromAnswer(c.answer), c.code)
            << c.answer.toStdString();
}

// ---- The registration screen ----------------------------------------------------

TEST_F(RegistrationTest, LoadingWipesTheUserDefaultsAndCreatesTheDatabase) {
    // Two defaults set before the screen loads; loading must remove both, so registration starts
    // with an empty defaults store.
    UserDefaults::setString(QStringLiteral("sound"), QStringLiteral("off"));
    UserDefaults::setString(QStringLiteral("MESSAGE"), QStringLiteral("YES"));
    // No database exists yet. Loading the screen must create one that is not reported as
    // corrupted.
    ASSERT_FALSE(DatabaseSqlHelper::databaseExist());

    ScreenDriver driver;
    FirstLoginMobileViewController* screen = showRegistration(driver);
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("sound")).has_value());
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("MESSAGE")).has_value());
    EXPECT_TRUE(DatabaseSqlHelper::databaseExist());
    EXPECT_FALSE(DatabaseSqlHelper::isDatabaseCorrupted());

    // Passwords and mobile are digit fields; the two passwords are masked, the
    // key and the mobile show what is typed (a key can be checked before it is sent).
    EXPECT_TRUE(screen->txtPass()->isSecureTextEntry());
    EXPECT_TRUE(screen->txtPassConfirm()->isSecureTextEntry());
    EXPECT_FALSE(screen->txtKey()->isSecureTextEntry());
    EXPECT_EQ(screen->txtKey()->editor()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(screen->txtPass()->editor()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(screen->txtMobile()->isSecureTextEntry());
    EXPECT_EQ(screen->txtPass()->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(screen->txtMobile()->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(screen->txtKey()->keyboardType(), KeyboardType::Default);
    // The message button is hidden, and the submit button with tag 2 is present for the later
    // tests to tap.
    EXPECT_TRUE(screen->btnMessage()->isHidden());
    ASSERT_NE(driver.findByTag(2), nullptr);
    savePngCopy(driver, QStringLiteral("shell_registration_empty"));
}

TEST_F(RegistrationTest, TypingRulesOfTheFourFields) {
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);

    // Passwords: at most 8; letters never reach a digit field.
    driver.type(s->txtPass(), QStringLiteral("123456789"));
    EXPECT_EQ(s->txtPass()->text(), QStringLiteral("12345678"));
    driver.type(s->txtPassConfirm(), QStringLiteral("12a34"));
    EXPECT_EQ(s->txtPassConfirm()->text(), QStringLiteral("1234"));

    // Key: ASCII letters and digits, at most 16; anything else is an alert and no change.
    driver.type(s->txtKey(), QStringLiteral("abcd1234efgh5678x"));
    EXPECT_EQ(s->txtKey()->text(), kExchangeKey);
    EXPECT_EQ(s->txtKey()->editor()->displayText(), kExchangeKey);           // shown as typed
    EXPECT_NE(s->txtPass()->editor()->displayText(), s->txtPass()->text());  // the PIN stays masked
    driver.clear(s->txtKey());
    driver.typeKeys(QStringLiteral("abc"));
    // The record is cleared right before the bad character, so exactly one alert is counted from
    // it.
    AlertPresenter::clearRecord();
    driver.type(s->txtKey(), QStringLiteral("ب"));
    EXPECT_EQ(s->txtKey()->text(), QStringLiteral("abc"));
    const auto alerts = AlertPresenter::recorded();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringLiteral("توجه"));
    EXPECT_EQ(alerts[0].message, QStringLiteral("لطفا از اعداد و حروف  انگلیسی استفاده کنید"));
    EXPECT_EQ(alerts[0].cancelTitle, QStringLiteral("OK"));
    driver.settle();
    // The recorded alert is also on screen. It is dismissed with its first button so that no alert
    // is left over for the mobile checks below.
    const QList<AlertView*> shown = AlertView::visibleAlerts();
    ASSERT_EQ(shown.size(), 1);
    ASSERT_TRUE(driver.tap(shown.at(0)->buttonAtIndex(0)));  // "OK"
    driver.settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());

    // Mobile: Persian digits; 10 not beginning "0" is the most; with "0", 11.
    driver.clear(s->txtMobile());
    driver.typeKeys(QStringLiteral("91212345678"));
    // Latin digits typed appear as Persian digits. Without a leading 0 the eleventh digit is
    // dropped, leaving ten.
    EXPECT_EQ(s->txtMobile()->text(), QStringLiteral("۹۱۲۱۲۳۴۵۶۷"));
    driver.clear(s->txtMobile());
    driver.typeKeys(QStringLiteral("091212345678"));
    // With a leading 0, eleven digits are kept and the twelfth is dropped.
    EXPECT_EQ(s->txtMobile()->text(), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷"));
    driver.clear(s->txtMobile());
    driver.typeKeys(QStringLiteral("۰۹۱۲x"));  // Persian digits typed stay Persian
    // The letter x is dropped, and the typed Persian digits are kept as they are.
    EXPECT_EQ(s->txtMobile()->text(), QStringLiteral("۰۹۱۲"));
    // Backspace removes the last digit, leaving three.
    driver.backspace(s->txtMobile());
    EXPECT_EQ(s->txtMobile()->text(), QStringLiteral("۰۹۱"));
}

// The exchange key, shown as typed, asks the input method for what the masked
// passwords get: sensitive handling, no prediction, no capitals put in. The
// mobile number asks none of it. Each field tapped, then asked as an input
// method asks the focused object.
TEST_F(RegistrationTest, TheSecretFieldsAskTheInputMethodForSensitiveHandling) {
    // The three hints every secret field must ask for; the mobile field must ask for none of them.
    const Qt::InputMethodHints secretHints =
        Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    struct Row {
        const char* name;
        TextField* field;
        bool secret;
        bool masked;
    };
    // secret: the field must carry all three hints. masked: it also asks for ImhHiddenText, which
    // only the two password fields do.
    const Row rows[] = {
        {"exchange key", s->txtKey(), true, false},
        {"password", s->txtPass(), true, true},
        {"password again", s->txtPassConfirm(), true, true},
        {"mobile", s->txtMobile(), false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(driver.tap(r.field));
        driver.settle();
        // Tapping must move focus to the field's inner editor, the object an input method queries.
        QObject* focus = QGuiApplication::focusObject();
        ASSERT_EQ(focus, r.field->editor());
        // An ImHints query sent to the focused editor comes back with the hints as an int in its
        // value.
        QInputMethodQueryEvent query(Qt::ImHints);
        QCoreApplication::sendEvent(focus, &query);
        const auto asked = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
        EXPECT_EQ(asked & secretHints, r.secret ? secretHints : Qt::InputMethodHints());
        EXPECT_EQ(bool(asked & Qt::ImhHiddenText), r.masked);
    }
}

// Each case breaks one rule. Submitting must show that rule's notice, and going back must show the
// passwords emptied and the mobile again. Nothing is stored, and the bank gets no request in any
// case.
TEST_F(RegistrationTest, EachRuleShowsItsNoticeAndNothingIsStored) {
    startBank();
    struct Case {
        QString pass, confirm, key, mobile, notice;
    };
    const Case cases[] = {
        {QStringLiteral("123"), QStringLiteral("1234"), kExchangeKey, kMobileTyped, kShortPassword},
        {QStringLiteral("1234"), QStringLiteral("123"), kExchangeKey, kMobileTyped, kShortPassword},
        {QStringLiteral("1234"), QStringLiteral("1235"), kExchangeKey, kMobileTyped, kDiffering},
        {QStringLiteral("1234"), QStringLiteral("1234"), kExchangeKey.left(15), kMobileTyped, kKeyLength},
        {QStringLiteral("1234"), QStringLiteral("1234"), kExchangeKey, QStringLiteral("0912123456"),
         kBadMobile},
        {QStringLiteral("1234"), QStringLiteral("1234"), kExchangeKey, QStringLiteral("912123456"),
         kBadMobile},
    };
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice.toStdString());
        fill(driver, s, c.pass, c.confirm, c.key, c.mobile);
        ASSERT_TRUE(driver.tapTag(2));
        driver.settle();
        EXPECT_EQ(noticeText(), c.notice);
        // Back to the form: passwords emptied, the mobile typed shown again with its "0".
        ASSERT_TRUE(driver.tapTag(1));
        driver.settle();
        ASSERT_EQ(top<FirstLoginMobileViewController>(), s);
        EXPECT_EQ(s->txtPass()->text(), QString());
        EXPECT_EQ(s->txtPassConfirm()->text(), QString());
        // Worked example: 912123456 typed comes back as 0912123456 in Persian digits, while a
        // number already beginning with 0 comes back unchanged.
        const QString latin =
            c.mobile.startsWith(QLatin1Char('0')) ? c.mobile : QStringLiteral("0") + c.mobile;
        EXPECT_EQ(s->txtMobile()->text(), Utility::englishToPersianDigit(latin));
    }
    // No password row was written, and the demo bank received nothing across all six cases.
    EXPECT_FALSE(storedRow(kRowPassword).has_value());
    EXPECT_TRUE(bank_->received().isEmpty());
    savePngCopy(driver, QStringLiteral("shell_registration_refilled"));
}

TEST_F(RegistrationTest, AFailedStoreKeepsTheOldRecordAndSendsNothing) {
    startBank();
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    // An earlier registration.
    UserInfoDTO::setUserPass(QStringLiteral("9999"));
    UserInfoDTO::setmobileNo(kMobile);
    UserInfoDTO::setDesKey(kExchangeKey);
    UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
    UserInfoDTO::setUserLock(QStringLiteral("false"));
    // Writes the earlier record with password 9999, so reading it back later shows whether the
    // failed save replaced it.
    ASSERT_TRUE(UserInfoDAO::setUserInfoSec());
    // The last row of the new record cannot be written.
    {
        using namespace StoreSchema;
        SqlConnection conn;
        // RAISE(ABORT) fails that one insert. Reading 9999 back afterwards shows the failed save
        // did not replace the earlier password.
        ASSERT_TRUE(conn.exec(sqlText("CREATE TRIGGER refuse_lock BEFORE INSERT ON %1 WHEN NEW.%2 = 233 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                      {kTableAccountsNumber, kColKey})
                                  .constData()));
    }
    fill(driver, s, kPassword, kPassword, kExchangeKey, kMobileTyped);
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    // The save failure shows its notice before any request is sent to the bank.
    EXPECT_EQ(noticeText(), kNotSaved);
    EXPECT_TRUE(bank_->received().isEmpty());
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserPass(), QStringLiteral("9999"));
}

// ---- Against the demo bank --------------------------------------------------------

TEST_F(RegistrationTest, RegisterVerifyActivateStoresTheRecordAndTheVerificationCode) {
    startBank();
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    // The key typed in capitals gives the same channel key as in lower case.
    fill(driver, s, kPassword, kPassword, kExchangeKey.toUpper(), kMobileTyped);
    savePngCopy(driver, QStringLiteral("shell_registration_filled"));
    ASSERT_TRUE(driver.tapTag(2));
    // The activation screen appears only after the bank has answered the registration. If it does
    // not appear, the notice text is printed to show why.
    ActivationViewController* activation = waitForTop<ActivationViewController>(driver);
    ASSERT_NE(activation, nullptr) << noticeText().toStdString();

    // The record as stored: encrypted password and key, plain mobile and states.
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserPass(), kPassword);
    EXPECT_EQ(UserInfoDTO::getmobileNo(), kMobile);
    EXPECT_EQ(UserInfoDTO::getRawKey(), kExchangeKey);
    EXPECT_EQ(UserInfoDTO::getVerifyStatus(), QStringLiteral("VERIFY"));
    EXPECT_EQ(UserInfoDTO::getUserLock(), QStringLiteral("false"));
    // The stored DES key is GetDESedeKey of the lower-case key, lower-cased, even though the key
    // was typed in capitals.
    EXPECT_EQ(UserInfoDTO::getDesKey(), CryptoGraphy::GetDESedeKey(kExchangeKey).toLower());
    // The password and raw key rows hold manipulationIn of the plain values, not the plain key
    // itself. There is no verification code row before activation.
    EXPECT_EQ(storedRow(kRowPassword), Manipulation::manipulationIn(kPassword));
    EXPECT_EQ(storedRow(kRowRawKey), Manipulation::manipulationIn(kExchangeKey));
    EXPECT_NE(storedRow(kRowRawKey), kExchangeKey);
    EXPECT_FALSE(storedRow(kRowVerificationCode).has_value());
    savePngCopy(driver, QStringLiteral("shell_activation"));

    // A 7th digit is refused; the SMS code activates.
    driver.type(activation->verification(), QStringLiteral("1234567"));
    // Six digits are kept; the seventh is dropped.
    EXPECT_EQ(activation->verification()->text(), QStringLiteral("123456"));
    driver.clear(activation->verification());
    // smsCode is the code the demo bank issued for this registration.
    driver.typeKeys(bank_->smsCode());
    EXPECT_EQ(activation->verification()->text(), bank_->smsCode());
    ASSERT_TRUE(driver.tapTag(2));
    // Waits up to 20000 ms for a notice screen, which on success carries the thank-you text.
    ASSERT_TRUE(driver.waitFor([this] { return top<MessageViewController>() != nullptr; }, 20000));
    driver.settle();
    EXPECT_EQ(noticeText(), kThanks);

    // The bank's own record of the code issued for this mobile is the expected value. It must be
    // 48 characters, held by UserInfoDTO, stored manipulated, and the same again after a reload.
    const std::optional<QString> code = bank_->verificationCode(kMobile);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(code->size(), 48);
    EXPECT_EQ(UserInfoDTO::getVerificationCode(), code);
    EXPECT_EQ(storedRow(kRowVerificationCode), Manipulation::manipulationIn(*code));
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getVerificationCode(), code);

    // The thank-you page leads to the main menu.
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_NE(top<MainViewController>(), nullptr);
}

// The password boxes take Latin and Persian digits; the password is one and
// the same in Latin digits: stored so, compared so at login, and carried so
// in every request head, which the bank decodes and checks against its own.
TEST_F(RegistrationTest, APasswordTypedInPersianDigitsIsRegisteredLoggedInAndSentInLatinDigits) {
    startBank();
    struct Case {
        QString pass, confirm, login;
    };
    // Each case gives the password, its confirmation and the password typed at login, in Persian,
    // mixed or Latin digits; each spells the digits 1234.
    const Case cases[] = {
        {QStringLiteral("۱۲۳۴"), QStringLiteral("۱۲۳۴"), QStringLiteral("۱۲۳۴")},
        {QStringLiteral("1۲3۴"), QStringLiteral("۱2۳4"), QStringLiteral("1234")},
        {QStringLiteral("1234"), QStringLiteral("1234"), QStringLiteral("۱۲۳۴")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            (c.pass + QStringLiteral(" / ") + c.confirm + QStringLiteral(" / ") + c.login).toStdString());
        // Received requests are cleared for each case, so the single execute request counted below
        // belongs to this case.
        bank_->clearReceived();
        ScreenDriver driver;
        FirstLoginMobileViewController* s = showRegistration(driver);
        fill(driver, s, c.pass, c.confirm, kExchangeKey, kMobileTyped);
        EXPECT_EQ(s->txtPass()->text(), c.pass);  // shown (masked) as typed
        ASSERT_TRUE(driver.tapTag(2));
        ActivationViewController* activation = waitForTop<ActivationViewController>(driver);
        ASSERT_NE(activation, nullptr) << noticeText().toStdString();
        UserInfoDTO::clear();
        ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
        // Whatever digits were typed, the stored password is the Latin kPassword.
        EXPECT_EQ(UserInfoDTO::getUserPass(), kPassword);
        EXPECT_EQ(storedRow(kRowPassword), Manipulation::manipulationIn(kPassword));

        driver.type(activation->verification(), bank_->smsCode());
        ASSERT_TRUE(driver.tapTag(2));
        ASSERT_TRUE(driver.waitFor([this] { return top<MessageViewController>() != nullptr; }, 20000));
        driver.settle();
        ASSERT_EQ(noticeText(), kThanks);

        // The next start shows the login page.
        auto* login = new LoginViewController();
        nav_->pushViewController(login, false);
        driver.settle();
        ASSERT_TRUE(driver.type(login->txtPass(), c.login));
        ASSERT_TRUE(driver.tapTag(2));
        driver.settle();
        auto* menu = top<MainViewController>();
        ASSERT_NE(menu, nullptr) << noticeText().toStdString();

        // A request from the menu: the bank answers only the PIN it holds (1234).
        ASSERT_TRUE(driver.tapTag(MainViewController::kSetting));
        driver.settle();
        ASSERT_NE(top<SettingViewController>(), nullptr);
        // Tag 1 on the settings screen starts the request counted below. The test waits up to
        // 35000 ms for the menu to come back on top.
        ASSERT_TRUE(driver.tapTag(1));
        ASSERT_TRUE(driver.waitFor([this, menu] { return top<MainViewController>() == menu; }, 35000));
        driver.settle();
        QList<demobank::ReceivedRequest> executed;
        // Only execute requests are counted. decoded true with status 200 and pinLength 4 shows
        // that the bank read the request head and accepted the PIN it holds.
        for (const demobank::ReceivedRequest& r : bank_->received())
            if (r.endpoint == QLatin1String("execute")) executed.append(r);
        ASSERT_EQ(executed.size(), 1);
        EXPECT_EQ(executed.at(0).op, 0);
        EXPECT_TRUE(executed.at(0).decoded);
        EXPECT_EQ(executed.at(0).pinLength, 4);
        EXPECT_EQ(executed.at(0).status, 200);
        // No error message is left pending after the request.
        EXPECT_EQ(Globals::pendingMessage(), QString());
    }
}

TEST_F(RegistrationTest, AWrongSmsCodeIsShownAndNothingIsStored) {
    startBank();
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    fill(driver, s, kPassword, kPassword, kExchangeKey, kMobileTyped);
    ASSERT_TRUE(driver.tapTag(2));
    ActivationViewController* activation = waitForTop<ActivationViewController>(driver);
    ASSERT_NE(activation, nullptr);
    // A code other than the one the bank issued.
    driver.type(activation->verification(), QStringLiteral("000000"));
    ASSERT_TRUE(driver.tapTag(2));
    ASSERT_TRUE(driver.waitFor([this] { return top<MessageViewController>() != nullptr; }, 20000));
    driver.settle();
    // The bank's answer as it said it, without the cipher's fill.
    EXPECT_EQ(noticeText(), QStringLiteral("WRONGCODE"));
    savePngCopy(driver, QStringLiteral("shell_activation_wrong_code"));
    EXPECT_FALSE(UserInfoDTO::getVerificationCode().has_value());
    EXPECT_FALSE(storedRow(kRowVerificationCode).has_value());
    // Back on the activation screen, the code is still there.
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    ASSERT_EQ(top<ActivationViewController>(), activation);
    EXPECT_EQ(activation->verification()->text(), QStringLiteral("000000"));
}

TEST_F(RegistrationTest, VerificationRefusedLocksThePhone) {
    // startBank is given one customer for 9127654321 whose last field is true. Registering that
    // number is expected to bring the lock notice and store the lock as "true".
    startBank({demobank::Customer{QStringLiteral("9127654321"), kPassword, kExchangeKey, true}});
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    fill(driver, s, kPassword, kPassword, kExchangeKey, QStringLiteral("09127654321"));
    ASSERT_TRUE(driver.tapTag(2));
    ASSERT_TRUE(driver.waitFor([this] { return top<MessageViewController>() != nullptr; }, 20000));
    driver.settle();
    EXPECT_EQ(noticeText(), kLockNotice);
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserLock(), QStringLiteral("true"));
    savePngCopy(driver, QStringLiteral("shell_registration_locked"));
    // The lock notice's button ends the app.
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    // exitCodes records each exit the app asked for; leaving the lock notice must ask for exactly
    // one, with code 0.
    EXPECT_EQ(driver.exitCodes(), QList<int>{0});
}

TEST_F(RegistrationTest, AFailedVerificationIsShownOnceAndTheFormStays) {
    startBank();
    struct Case {
        QString fault;   // "" for none
        QString mobile;  // typed
        QString notice;  // the whole text, or its beginning for connection errors
        bool prefix;
    };
    // The three failures: a phone the bank does not know, a 404 from the bank, and a dropped
    // connection. Each is set through setFault before the submit.
    const Case cases[] = {
        {QString(), QStringLiteral("09351112233"), kWrongKeyOrPassword,
         false},  // a phone the bank does not know
        {QStringLiteral("status:404"), kMobileTyped, QStringLiteral("Page Not Found"), false},
        {QStringLiteral("drop"), kMobileTyped, kCheckInternet + QStringLiteral("("), true},
    };
    ScreenDriver driver;
    FirstLoginMobileViewController* s = showRegistration(driver);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.toStdString());
        // "none" clears the previous case's fault, because the loop reuses one screen and one
        // bank.
        setFault(c.fault.isEmpty() ? QStringLiteral("none") : c.fault);
        AlertPresenter::clearRecord();
        fill(driver, s, kPassword, kPassword, kExchangeKey, c.mobile);
        ASSERT_TRUE(driver.tapTag(2));
        ASSERT_TRUE(driver.waitFor([this] { return top<MessageViewController>() != nullptr; }, 40000));
        driver.settle();
        if (c.prefix)
            EXPECT_TRUE(noticeText().startsWith(c.notice)) << noticeText().toStdString();
        else
            EXPECT_EQ(noticeText(), c.notice);
        // Once: no alert besides the notice, nothing left for the next screen.
        EXPECT_TRUE(AlertPresenter::recorded().empty());
        EXPECT_EQ(Globals::pendingMessage(), QString());
        ASSERT_TRUE(driver.tapTag(1));
        driver.settle();
        EXPECT_EQ(top<FirstLoginMobileViewController>(), s);
        // Going back leaves only the registration screen on the stack and the phone not locked, so
        // the next case starts from the same form.
        EXPECT_EQ(nav_->viewControllers().size(), 1);
        EXPECT_FALSE(UserInfoDTO::getUserLock() == QStringLiteral("true"));
    }
}

TEST_F(RegistrationTest, ActivationRequestAgainAndBack) {
    startBank();
    ScreenDriver driver;
    FirstLoginMobileViewController* first = showRegistration(driver);
    fill(driver, first, kPassword, kPassword, kExchangeKey, kMobileTyped);
    ASSERT_TRUE(driver.tapTag(2));
    ActivationViewController* activation = waitForTop<ActivationViewController>(driver);
    ASSERT_NE(activation, nullptr);
    // The taps below rely on these tags: 3 for retry, 1 for back, 2 for enter.
    EXPECT_EQ(activation->btnRetry()->tag(), 3);
    EXPECT_EQ(activation->btnBack()->tag(), 1);
    EXPECT_EQ(activation->btnEnter()->tag(), 2);

    // Request again: the bank sends a new SMS; nothing is shown, the screen stays.
    bank_->clearReceived();
    ASSERT_TRUE(driver.tapTag(3));
    ASSERT_TRUE(driver.waitFor([this] { return !bank_->received().isEmpty(); }, 20000));
    // The bank has the request; wait for the answer too, so the progress
    // overlay is gone before the next tap.
    ASSERT_TRUE(driver.waitFor(
        [activation] {
            // The overlay counts as gone only when every HUD on the activation view has no task
            // running and has finished.
            for (MBProgressHUD* hud : MBProgressHUD::allHUDsForView(activation->view()))
                if (hud->taskInProgress() || !hud->isFinished()) return false;
            return true;
        },
        20000));
    driver.settle(3);
    EXPECT_EQ(top<ActivationViewController>(), activation);
    // Exactly one request, to the verify endpoint, because received was cleared before the tap.
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(bank_->received().at(0).endpoint, QStringLiteral("verify"));

    // Back: a new registration screen on top of the stack.
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    auto* again = top<FirstLoginMobileViewController>();
    ASSERT_NE(again, nullptr);
    // Back pushes a new registration screen instead of popping to the first one, so the stack
    // holds three screens with the new one on top.
    EXPECT_NE(again, first);
    // The activation screen holds the registration screen it pushed in
    // firstLoginMobileViewController.
    EXPECT_EQ(activation->firstLoginMobileViewController(), again);
    EXPECT_EQ(nav_->viewControllers().size(), 3);
    // It shows the stored mobile number with its "0", in Persian digits.
    EXPECT_EQ(again->txtMobile()->text(), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷"));
}

}  // namespace
