/*
 * Tests of the login screen. Before every test, SetUp resets the app state, creates the database
 * and loads a registered, activated user whose password is 1234. Each test then shows a
 * LoginViewController inside an AppNavigationController through a ScreenDriver, and drives it by
 * typing and by tapping controls by tag. The outcome is read from the navigation stack's top
 * controller: a MessageViewController for a refused password, a MainViewController for the right
 * one, an ActivationViewController when no verification code is stored, and a HelpViewController
 * from the help control. Three tests also save screenshots.
 */
#include <gtest/gtest.h>

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "shell/ActivationViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/HelpViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"

namespace {

// The notice label's text after a refused password; it is compared exactly, so any change on the
// screen must be made here too.
const QString kWrongPassword = QStringLiteral("رمز صحیح نمیباشد");
// Compared exactly with both strHelpMessage and the help page's label, so both must carry the same
// text.
const QString kLoginHelp = QStringLiteral(
    "رمز خود را وارد فرماييد. توجه در صورت ورود رمز نادرست بيش از سه بار پشت سر هم ورود به سامانه حتي با رمز "
    "صحيح غير ممكن خواهد شد و جهت استفاده از سامانه ملزم به نصب مجدد برنامه خواهيد بود.با فشردن دکمه Home می "
    "توانید از برنامه خارج شوید");
const QString kNoticeHelp = QStringLiteral("در اين قسمت, پیامهای سیستمی را مشاهده می کنید");

class LoginScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before creating the database keeps one test's user record and pages out of the
        // next; TearDown resets again.
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        // The record as loaded at start-up by a registered, activated user.
        UserInfoDTO::setUserPass(QStringLiteral("1234"));
        UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
        UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
        // A stored code sends the right password to the main menu;
        // RightPasswordWithoutVerificationCodeOpensActivation clears it to take the activation
        // branch instead.
        UserInfoDTO::setVerificationCode(QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef"));
    }
    void TearDown() override { resetAppState(); }
    // nav_ is kept so that top() and the pop calls can reach the stack; the login page is pushed
    // without animation before the driver shows it.
    LoginViewController* show(ScreenDriver& driver) {
        nav_ = new AppNavigationController();
        auto* login = new LoginViewController();
        nav_->pushViewController(login, false);
        driver.show(nav_);
        return login;
    }
    ViewController* top() const { return nav_->topViewController(); }
    // Types the password, taps tag 2 to submit it and settles, so the pushed page is already on
    // top when the caller reads top().
    void enter(ScreenDriver& driver, LoginViewController* login, const QString& password) {
        driver.type(login->txtPass(), password);
        EXPECT_TRUE(driver.tapTag(2));
        driver.settle();
    }
    TempDataDir data_;
    AppNavigationController* nav_ = nullptr;
};

}  // namespace

TEST_F(LoginScreenTest, PageLayoutAndHelp) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    EXPECT_EQ(login->strHelpMessage(), kLoginHelp);
    TextField* field = login->txtPass();
    EXPECT_TRUE(field->isSecureTextEntry());
    EXPECT_EQ(field->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(field->frame(), ImageUtil::grid().scaledRect(35, 144, 113, 22));
    EXPECT_EQ(login->btnEnter()->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("button_enter_up.png"));
    driver.type(field, QStringLiteral("12"));
    driver.savePng(QStringLiteral("shell_login_320x568"));
}

TEST_F(LoginScreenTest, WrongPasswordIsRefusedAndTheFieldEmptiedOnReturn) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    // The wrong inputs are a different number, too few digits, too many digits, Persian-digit
    // forms of wrong numbers and an empty string; each must reach the notice.
    const QString wrong[] = {QStringLiteral("4321"), QStringLiteral("123"),   QStringLiteral("12345"),
                             QStringLiteral("۴۳۲۱"), QStringLiteral("۱۲۳۴۵"), QString()};
    for (const QString& w : wrong) {
        enter(driver, login, w);
        auto* page = qobject_cast<MessageViewController*>(top());
        ASSERT_NE(page, nullptr) << w.toStdString();
        EXPECT_EQ(page->lblMsg()->text(), kWrongPassword);
        EXPECT_EQ(page->strHelpMessage(), kNoticeHelp);
        // Tag 1 on the notice page returns to the login page, and the field must be empty there so
        // the next try starts fresh.
        EXPECT_TRUE(driver.tapTag(1));
        driver.settle();
        EXPECT_EQ(top(), login);
        EXPECT_EQ(login->txtPass()->text(), QString());
    }
}

TEST_F(LoginScreenTest, NoticeOfAWrongPasswordLooksRight) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    enter(driver, login, QStringLiteral("99"));
    ASSERT_TRUE(driver.visibleLabels().contains(kWrongPassword));
    driver.savePng(QStringLiteral("shell_notice_320x568"));
}

TEST_F(LoginScreenTest, RightPasswordOpensANewMainMenu) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    enter(driver, login, QStringLiteral("1234"));
    auto* menu = qobject_cast<MainViewController*>(top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, login->mainViewController());
    // The menu fills the login view's bounds, and the stack holds exactly two pages: login and
    // menu.
    EXPECT_EQ(menu->view()->frame(), login->view()->bounds());
    EXPECT_EQ(nav_->viewControllers().size(), 2);

    // Back at the login page, the next login makes another menu.
    nav_->popToViewController(login, true);
    driver.settle();
    EXPECT_EQ(login->txtPass()->text(), QString());
    enter(driver, login, QStringLiteral("1234"));
    auto* second = qobject_cast<MainViewController*>(top());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, login->mainViewController());
}

// The stored password is in Latin digits; each digit may be typed in either form.
TEST_F(LoginScreenTest, ThePasswordTypedInPersianOrLatinDigitsEnters) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    // Worked example: "1۲3۴" mixes Latin 1 and 3 with Persian 2 and 4, yet must still match the
    // stored "1234".
    const QString typed[] = {QStringLiteral("۱۲۳۴"), QStringLiteral("1۲3۴"), QStringLiteral("1234")};
    for (const QString& t : typed) {
        SCOPED_TRACE(t.toStdString());
        enter(driver, login, t);
        EXPECT_NE(qobject_cast<MainViewController*>(top()), nullptr);
        // Returning to the login page without animation means each case starts from the same page.
        nav_->popToViewController(login, false);
        driver.settle();
        ASSERT_EQ(top(), login);
    }
}

TEST_F(LoginScreenTest, RightPasswordWithoutVerificationCodeOpensActivation) {
    // With no code stored, the right password opens activation, and mainViewController stays null
    // because no menu is made.
    UserInfoDTO::setVerificationCode(std::nullopt);
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    enter(driver, login, QStringLiteral("1234"));
    EXPECT_NE(qobject_cast<ActivationViewController*>(top()), nullptr);
    EXPECT_EQ(login->mainViewController(), nullptr);
}

TEST_F(LoginScreenTest, PasswordFieldTakesAtMostEightCharacters) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    TextField* field = login->txtPass();
    // Worked example: nine digits are typed and the ninth is dropped, leaving 12345678; after a
    // backspace leaves seven, "a9" adds only the 9, back to eight.
    driver.type(field, QStringLiteral("123456789"));
    EXPECT_EQ(field->text(), QStringLiteral("12345678"));
    driver.backspace(field);  // deletion is always allowed
    EXPECT_EQ(field->text(), QStringLiteral("1234567"));
    driver.type(field, QStringLiteral("a9"));  // a number pad has no letters
    EXPECT_EQ(field->text(), QStringLiteral("12345679"));
}

TEST_F(LoginScreenTest, HelpPageOfTheLogin) {
    ScreenDriver driver;
    LoginViewController* login = show(driver);
    // Tag -2 opens the help page, which must show the login's help text; tag 1 then returns to the
    // login page.
    EXPECT_TRUE(driver.tapTag(-2));
    driver.settle();
    auto* help = qobject_cast<HelpViewController*>(top());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->lblMessage()->text(), kLoginHelp);
    EXPECT_TRUE(driver.visibleLabels().contains(kLoginHelp));
    driver.savePng(QStringLiteral("shell_help_320x568"));
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(top(), login);
}
