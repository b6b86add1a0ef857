// The settings menu and its pages, offscreen, against the demo bank on loopback.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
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
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/AppNavigationController.h"
#include "shell/ChangePassViewController.h"
#include "shell/ExchangeKeyViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "shell/MsgUpdateAccountViewController.h"
#include "shell/SettingViewController.h"
#include "shell/VersionViewController.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "support/PngCopy.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "support/TestUser.h"
#include "uikit/ImageUtil.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {

// The demo customer's mobile, the key under which the bank's customer record is looked up after a
// password change.
const QString kMobile = QStringLiteral("9121234567");
const QString kPassword = QStringLiteral("1234");
// The exchange key the registered demo customer is expected to hold; the exchange-key page must
// show exactly this before any edit.
const QString kExchangeKey = QStringLiteral("abcd1234efgh5678");

// Compared with EXPECT_EQ, so every character must match, including the mix of Arabic and Persian
// letter forms (ي/ی, ك/ک) across the strings here.
const QString kSettingsHelp = QStringLiteral(
    "تنظيمات مربوط به سامانه را در صورت لزوم انجام دهيد. جهت فراخوانی حسابها و یا کارتهای متمرکز در برنامه "
    "همراه بانک "
    "از گزینه بروز رسانی حسابها استفاده نمایید. در صورت افتتاح حساب جدید و یا بستن حسابهای قدیمی مجدداً باید "
    "بروزرسانی "
    "حسابها را انجام دهید");
// checkPass returns this when either entry is shorter than four characters, even if the other is
// long enough.
const QString kShortPassword = QStringLiteral("رمز انتخابي نبايد كمتر از چهار حرف باشد");
// Returned for entries of valid length that differ, and for equal entries longer than eight.
const QString kWrongPassword = QStringLiteral("رمز صحیح نمیباشد");
const QString kSaved = QStringLiteral("اطلاعات ذخيره شد");
// Shown for a key of any length other than sixteen; the stored key is left unchanged.
const QString kKeyLength = QStringLiteral("كليد تبادل ميبايست شانزده حرف باشد");
const QString kMessagesHelp = QStringLiteral("در اين قسمت, پیامهای سیستمی را مشاهده می کنید");

// Each test starts on the main menu of a fresh navigation stack, with the demo customer registered
// but not activated.
class SettingsTest : public ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        // Runs after the base SetUp and before registerTestUser, whose stored password and key the
        // tests read back.
        DatabaseSqlHelper::createDatabase();
        // The demo customer, registered (not yet activated).
        registerTestUser();
    }

    // The main menu with the settings menu opened from it.
    SettingViewController* showSettings(ScreenDriver& driver) {
        // Kept so tests can wait until the settings page has popped back to this exact controller.
        menu_ = show(driver, new MainViewController());
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in void functions; if
        // the tap fails, the qobject_cast below gives nullptr and each caller's ASSERT_NE stops
        // the test.
        EXPECT_TRUE(driver.tapTag(MainViewController::kSetting));
        driver.settle();
        return qobject_cast<SettingViewController*>(top());
    }
    // A click on each shown alert's first button.
    static void dismissAlerts(ScreenDriver& driver) {
        // Settling first lets queued alerts become visible before the list is read.
        driver.settle();
        for (AlertView* a : AlertView::visibleAlerts()) {
            EXPECT_TRUE(driver.tap(a->buttonAtIndex(0)));
            driver.settle();
        }
        // Fails if tapping the first button of an alert opened another alert.
        EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    }

    MainViewController* menu_ = nullptr;
};

TEST_F(SettingsTest, FiveButtonsAndTheHelpText) {
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->strHelpMessage(), kSettingsHelp);
    struct Row {
        int tag;
        const char* up;
        const char* down;
    };
    // Tags 1 to 4 are the update, password, key and version pages, in the order the tests tap
    // them; the back button has tag 0 and comes last.
    const Row rows[] = {{1, "list_update_up.png", "list_update_down.png"},
                        {2, "list_passchange_up.png", "list_passchange_down.png"},
                        {3, "list_deskey_up.png", "list_deskey_down.png"},
                        {4, "list_version_up.png", "list_version_down.png"},
                        {0, "list_back_up.png", "list_back_down.png"}};
    // One frame per button, in the same order as rows, so frames.at(i) belongs to rows[i].
    const QList<QRectF> frames = ImageUtil::grid().horizontalButtons(5, 170, 25);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].tag);
        Button* b = nullptr;  // tag 0 is also the view's own tag: look among the buttons
        // If several buttons share a tag, the last one in subview order is the one checked.
        for (View* v : settings->view()->subviews())
            if (auto* candidate = qobject_cast<Button*>(v); candidate && candidate->tag() == rows[i].tag)
                b = candidate;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->backgroundImageForState(Button::Normal).name(), QString::fromLatin1(rows[i].up));
        EXPECT_EQ(b->backgroundImageForState(Button::Highlighted).name(), QString::fromLatin1(rows[i].down));
        EXPECT_EQ(b->frame(), frames.at(i));
    }
    // Saves a screenshot only; nothing is compared against it.
    savePngCopy(driver, QStringLiteral("shell_settings"));
}

TEST_F(SettingsTest, UpdateAccountsStoresTheBanksAccountList) {
    startBank();
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    // Tag 1 is the accounts update, which sends to the bank, hence startBank above.
    ASSERT_TRUE(driver.tapTag(1));
    // The overlay runs the request; the settings page then pops to the main menu.
    ASSERT_TRUE(driver.waitFor([this] { return top() == menu_; }, 20000));
    driver.settle();
    // After a successful update, the message button is shown on both the settings page and the
    // menu.
    EXPECT_FALSE(settings->btnMessage()->isHidden());
    EXPECT_FALSE(menu_->btnMessage()->isHidden());
    // Exactly one request, with op 0; any retry or extra call makes this fail.
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(bank_->received().at(0).op, 0);

    // The in-memory list is cleared and then reloaded from the database, so the checks prove the
    // accounts were stored, not just held in memory.
    AccountListDTO::clear();
    AccountListDAO::getAccountList();
    EXPECT_FALSE(AccountListDTO::getTblAccountsEmpty());
    // Each demo account number has to land in its own category list.
    EXPECT_TRUE(AccountListDTO::getAccountZub().contains(QStringLiteral("0100200300")));
    EXPECT_TRUE(AccountListDTO::getAccountGharz().contains(QStringLiteral("0200300400")));
    EXPECT_TRUE(AccountListDTO::getAccountKotah().contains(QStringLiteral("0400500600")));
    // No message is left pending for the menu after a success.
    EXPECT_EQ(Globals::pendingMessage(), QString());
}

TEST_F(SettingsTest, AFailedUpdateIsShownByTheMainMenu) {
    startBank();
    // The bank answers every request with HTTP 404; the notice below shows the reason phrase.
    setFault(QStringLiteral("status:404"));
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(driver.tapTag(1));
    ASSERT_TRUE(
        driver.waitFor([this] { return qobject_cast<MessageViewController*>(top()) != nullptr; }, 20000));
    driver.settle();
    EXPECT_EQ(noticeText(), QStringLiteral("Page Not Found"));
    // On failure the message button stays hidden.
    EXPECT_TRUE(settings->btnMessage()->isHidden());
    // Under the notice: the main menu, the settings page gone.
    const QList<ViewController*> stack = nav_->viewControllers();
    // Two entries: the menu at the bottom and the notice on top; the settings page has already
    // been removed.
    ASSERT_EQ(stack.size(), 2);
    EXPECT_EQ(stack.at(0), menu_);
    AccountListDAO::getAccountList();
    // A failed update stores no accounts.
    EXPECT_TRUE(AccountListDTO::getTblAccountsEmpty());
}

TEST_F(SettingsTest, PasswordChangeRules) {
    struct Case {
        const char* pass;
        const char* confirm;
        QString notice;  // "" when it may be sent
    };
    // The length check comes first: "1234"/"123" gets the short notice, not the mismatch notice.
    // Nine equal characters are refused with the mismatch notice.
    const Case cases[] = {
        {"", "", kShortPassword},
        {"123", "123", kShortPassword},
        {"1234", "123", kShortPassword},
        {"123", "1234", kShortPassword},
        {"1234", "1235", kWrongPassword},
        {"12345678", "12345670", kWrongPassword},
        {"1234", "1234", QString()},
        {"12345678", "12345678", QString()},
        // Longer than a request head's one-digit password length carries.
        {"123456789", "123456789", kWrongPassword},
    };
    // Calls checkPass directly, with no screen and no bank; an empty QString means the pair may be
    // sent.
    for (const Case& c : cases)
        EXPECT_EQ(
            ChangePassViewController::checkPass(QString::fromLatin1(c.pass), QString::fromLatin1(c.confirm)),
            c.notice)
            << c.pass << " / " << c.confirm;
}

TEST_F(SettingsTest, PasswordChangeScreenRefusesAndSends) {
    startBank();
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    auto* page = qobject_cast<ChangePassViewController*>(top());
    ASSERT_NE(page, nullptr);
    // The page is the instance the settings controller holds, so it is reused when the page is
    // opened again.
    EXPECT_EQ(page, settings->changePassViewController());
    EXPECT_TRUE(page->txtPass()->isSecureTextEntry());
    EXPECT_TRUE(page->txtPassConfirm()->isSecureTextEntry());
    EXPECT_EQ(page->txtPass()->keyboardType(), KeyboardType::NumberPad);

    // At most 8 characters.
    driver.type(page->txtPass(), QStringLiteral("123456789"));
    EXPECT_EQ(page->txtPass()->text(), QStringLiteral("12345678"));
    savePngCopy(driver, QStringLiteral("shell_change_password"));

    // Too short: the registration's notice; the fields are emptied on return.
    struct Refusal {
        QString pass, confirm, notice;
    };
    const Refusal refusals[] = {{QStringLiteral("123"), QStringLiteral("123"), kShortPassword},
                                {QStringLiteral("5678"), QStringLiteral("5679"), kWrongPassword}};
    for (const Refusal& r : refusals) {
        ASSERT_TRUE(driver.clear(page->txtPass()));
        ASSERT_TRUE(driver.typeKeys(r.pass));
        ASSERT_TRUE(driver.type(page->txtPassConfirm(), r.confirm));
        EXPECT_EQ(page->txtPass()->text(), r.pass);
        EXPECT_EQ(page->txtPassConfirm()->text(), r.confirm);
        // Tag 2 submits and tag 1 closes the notice; both refusals return to the same page with
        // both fields emptied.
        ASSERT_TRUE(driver.tapTag(2));
        driver.settle();
        EXPECT_EQ(noticeText(), r.notice);
        ASSERT_TRUE(driver.tapTag(1));
        driver.settle();
        ASSERT_EQ(top(), page);
        EXPECT_EQ(page->txtPass()->text(), QString());
        EXPECT_EQ(page->txtPassConfirm()->text(), QString());
    }
    // Refused entries never reach the bank.
    EXPECT_TRUE(bank_->received().isEmpty());
    // The keyboard's slide is undone whenever the page comes back.
    EXPECT_EQ(page->view()->frame().topLeft(), QPointF(0, 0));
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    ASSERT_EQ(top(), settings);
    // Reopening brings back the same instance; its frame must again sit at the origin.
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    ASSERT_EQ(top(), page);
    EXPECT_EQ(page->view()->frame().topLeft(), QPointF(0, 0));

    // Equal entries of 4, one typed in Persian digits: request 14 with the
    // password in Latin digits; the bank's reply carries it back to the store.
    driver.type(page->txtPass(), QStringLiteral("۵۶۷۸"));
    driver.type(page->txtPassConfirm(), QStringLiteral("5678"));
    ASSERT_TRUE(driver.tapTag(2));
    ASSERT_TRUE(driver.waitFor([this, settings] { return top() == settings; }, 20000));
    driver.settle();
    ASSERT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(bank_->received().at(0).op, 14);
    // The bank receives Latin digits, and its reply updates both the local user record and the
    // bank's customer.
    EXPECT_EQ(requestField(bank_->received().at(0), "newPassword"), QStringLiteral("5678"));
    EXPECT_EQ(UserInfoDTO::getUserPass(), QStringLiteral("5678"));
    EXPECT_EQ(bank_->customer(kMobile)->password, QStringLiteral("5678"));
}

// No bank is started: saving the key only writes to the local store.
TEST_F(SettingsTest, ExchangeKeyIsShownLowerCasedAndStored) {
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(driver.tapTag(3));
    driver.settle();
    auto* page = qobject_cast<ExchangeKeyViewController*>(top());
    ASSERT_NE(page, nullptr);
    // The stored key fills the field, shown as it is, so it can be checked.
    EXPECT_FALSE(page->txtDESKey()->isSecureTextEntry());
    // displayText matches text because the field is not secure.
    EXPECT_EQ(page->txtDESKey()->editor()->displayText(), kExchangeKey);
    EXPECT_EQ(page->txtDESKey()->text(), kExchangeKey);
    savePngCopy(driver, QStringLiteral("shell_exchange_key"));

    // Typing: ASCII letters and digits only, at most 16.
    AlertPresenter::clearRecord();
    driver.type(page->txtDESKey(), QStringLiteral("ب"));
    ASSERT_EQ(AlertPresenter::recorded().size(), 1u);
    EXPECT_EQ(AlertPresenter::recorded()[0].title, QStringLiteral("توجه"));
    EXPECT_EQ(AlertPresenter::recorded()[0].message,
              QStringLiteral("لطفا از اعداد و حروف  انگلیسی استفاده کنید"));
    EXPECT_EQ(AlertPresenter::recorded()[0].cancelTitle, QStringLiteral("OK"));
    dismissAlerts(driver);
    EXPECT_EQ(page->txtDESKey()->text(), kExchangeKey);
    // The field already holds sixteen characters, so this key is dropped without an alert.
    driver.type(page->txtDESKey(), QStringLiteral("9"));
    EXPECT_EQ(page->txtDESKey()->text(), kExchangeKey);

    // 15 characters: not stored, the notice on the settings page.
    ASSERT_TRUE(driver.clear(page->txtDESKey()));
    // Fifteen characters: one short of the required sixteen.
    ASSERT_TRUE(driver.typeKeys(QStringLiteral("NEWKEY12ABCD345")));
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    EXPECT_EQ(noticeText(), kKeyLength);
    EXPECT_EQ(UserInfoDAO::getDesKey(), kExchangeKey);
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    ASSERT_EQ(top(), settings);

    // 16 in capitals: stored in lower case, the same working key as typed in lower case.
    ASSERT_TRUE(driver.tapTag(3));
    driver.settle();
    ASSERT_EQ(top(), page);
    ASSERT_TRUE(driver.clear(page->txtDESKey()));
    // Sixteen capitals pass the length check and are stored lower-cased.
    ASSERT_TRUE(driver.typeKeys(QStringLiteral("NEWKEY12ABCD3456")));
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    EXPECT_EQ(noticeText(), kSaved);
    // After a successful save the field is emptied.
    EXPECT_EQ(page->txtDESKey()->text(), QString());
    EXPECT_EQ(UserInfoDAO::getDesKey(), QStringLiteral("newkey12abcd3456"));
    // The working key is derived by GetDESedeKey from the lower-cased raw key, then lower-cased
    // again, so capitals and lower case yield the same key.
    EXPECT_EQ(UserInfoDTO::getDesKey(),
              CryptoGraphy::GetDESedeKey(QStringLiteral("newkey12abcd3456")).toLower());
    // Clearing and reloading from the database shows that the raw key was stored, not just cached.
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getRawKey(), QStringLiteral("newkey12abcd3456"));
    // Leaving the notice clears it: the settings page does not show it again.
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(top(), settings);
    EXPECT_EQ(Globals::pendingMessage(), QString());
}

TEST_F(SettingsTest, VersionPageShowsTheVersionInPersianDigits) {
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(driver.tapTag(4));
    driver.settle();
    auto* page = qobject_cast<VersionViewController*>(top());
    ASSERT_NE(page, nullptr);
    const QString shown = page->lblVersion()->text();
    // Turning the Persian digits back into Latin digits must give the version exactly, so no other
    // characters are added.
    EXPECT_EQ(Utility::persianToEnglishDigit(shown), Utility::getVersion());
    // Every digit must be Persian: any Latin digit fails the test.
    for (QChar c : shown) EXPECT_FALSE(c >= QLatin1Char('0') && c <= QLatin1Char('9')) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1Char('.')));
    EXPECT_EQ(
        page->strHelpMessage(),
        QStringLiteral(
            "در این صفحه شماره نسخه برنامه قابل مشاهده است.این شماره پس از هر بروز رسانی افزایش می یابد"));
    savePngCopy(driver, QStringLiteral("shell_version"));
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(top(), settings);
}

TEST_F(SettingsTest, MessagesPageHasItsHelpText) {
    ScreenDriver driver;
    SettingViewController* settings = showSettings(driver);
    ASSERT_NE(settings, nullptr);
    // None of the five buttons opens this page, so it is pushed directly, without animation.
    auto* page = new MsgUpdateAccountViewController();
    nav_->pushViewController(page, false);
    driver.settle();
    EXPECT_EQ(page->strHelpMessage(), kMessagesHelp);
    savePngCopy(driver, QStringLiteral("shell_messages_page"));
}

}  // namespace
