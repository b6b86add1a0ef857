/*
 * Tests how the app picks and shows its first screen: the choice that AppDelegate::entranceForm
 * makes from the stored user record, the launch's two-second timer before anything is pushed, the
 * lock notice and its exit button, and the same choice rerun when the window comes back from the
 * background. storeRecord writes a record through the DTO and DAO and then clears the DTO, so each
 * check has to read the record back from the database file as a new process would. Each test
 * resets the app's state before and after, and works in a temporary data folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <optional>

#include "messaging/Globals.h"
#include "platform/core/Settings.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "shell/AppDelegate.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/HelpViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MessageViewController.h"
#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"

namespace {

const QString kLockText = QStringLiteral(
    "به منظور رعایت تمهیدات امنیتی کد فعالسازی برای شما ارسال نخواهد شد.برای رفع مشکل با شماره ۱۴۹۷ تماس "
    "حاصل نمایید.");

// What the store holds for one case; an absent value is not stored.
struct Record {
    // Each field goes to its DTO setter unchanged, so nullopt reaches the store as no value, which
    // the choice table treats differently from a stored string.
    std::optional<QString> lock;
    std::optional<QString> verificationCode;
    std::optional<QString> verifyStatus;
};

// Stores a user record as registration (and activation) would, then forgets
// it in memory, as a new process starts with nothing loaded.
void storeRecord(const Record& r) {
    // The database is created before the record is written into it.
    DatabaseSqlHelper::createDatabase();
    UserInfoDTO::clear();
    UserInfoDTO::setUserPass(QStringLiteral("1234"));
    UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
    UserInfoDTO::setDesKey(QStringLiteral("abcd1234efgh5678"));
    UserInfoDTO::setServerTransferType(QStringLiteral("GPRS"));
    UserInfoDTO::setVerifyStatus(r.verifyStatus);
    UserInfoDTO::setUserLock(r.lock);
    // The verification code has its own DAO call and is saved only when the case gives one, so the
    // no-code cases leave that value absent rather than empty.
    ASSERT_TRUE(UserInfoDAO::replaceUserInfoSec());
    if (r.verificationCode) {
        UserInfoDTO::setVerificationCode(r.verificationCode);
        ASSERT_TRUE(UserInfoDAO::saveVerificationCode());
    }
    // Clearing the DTO means the startup code under test must load the record from the file and
    // cannot find it already in memory.
    UserInfoDTO::clear();
}

const QString kCode = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef");

class StartupTest : public ::testing::Test {
protected:
    // The app's state is reset on both sides of every test so that no record, default or screen
    // carries over from one test to the next.
    void SetUp() override { resetAppState(); }
    void TearDown() override { resetAppState(); }
    TempDataDir data_;
};

// Gives the top screen's class name through Qt's meta-object, or an empty string when the stack is
// empty, so a comparison fails instead of dereferencing null.
QString topClass(AppDelegate& app) {
    ViewController* top = app.navigationController()->topViewController();
    return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
}

}  // namespace

TEST_F(StartupTest, FirstScreenChoice) {
    using Form = AppDelegate::EntranceForm;
    enum class Db { None, Corrupted, Empty, WithRecord };
    struct Case {
        const char* name;
        Db db;
        Record record;
        Form expected;
    };
    // The rows fix the order of the checks: a lock value of exactly "true" gives Lock whatever
    // else is stored; otherwise a stored code, or a status of exactly "VERIFY", gives Login;
    // anything else, including no file or a damaged one, gives Registration. Comparison is
    // case-sensitive, as the "TRUE" and "verify" rows show.
    const Case cases[] = {
        {"no database file", Db::None, {}, Form::Registration},
        {"damaged file", Db::Corrupted, {}, Form::Registration},
        {"database without a user record", Db::Empty, {}, Form::Registration},
        {"lock true wins over code and status", Db::WithRecord, {"true", kCode, "VERIFY"}, Form::Lock},
        {"lock false, code stored", Db::WithRecord, {"false", kCode, std::nullopt}, Form::Login},
        {"no lock value, code stored", Db::WithRecord, {std::nullopt, kCode, std::nullopt}, Form::Login},
        {"no code, status VERIFY", Db::WithRecord, {"false", std::nullopt, "VERIFY"}, Form::Login},
        {"no code, other status", Db::WithRecord, {"false", std::nullopt, "verify"}, Form::Registration},
        {"no code, no status", Db::WithRecord, {"false", std::nullopt, std::nullopt}, Form::Registration},
        {"lock TRUE is not true", Db::WithRecord, {"TRUE", kCode, "VERIFY"}, Form::Login},
    };
    for (const Case& c : cases) {
        TempDataDir dir;  // a fresh data folder per case
        // The in-memory record is cleared so that a value left by the previous case cannot decide
        // this one.
        UserInfoDTO::clear();
        switch (c.db) {
            case Db::None:
                break;
            case Db::Corrupted: {
                // A registered user first, then the file damaged while the app is not running.
                storeRecord({"false", kCode, "VERIFY"});
                // The database is closed before the file is overwritten, so the next read has to
                // open the damaged file again.
                DataBaseEngine::closeDatabase();
                QFile f(DatabaseSqlHelper::databasePath());
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // 4096 bytes of one repeated value replace the contents, so the file is still
                // there but is no longer a readable database.
                f.write(QByteArray(4096, '\x5a'));
                f.close();
                break;
            }
            case Db::Empty:
                DatabaseSqlHelper::createDatabase();
                break;
            case Db::WithRecord:
                storeRecord(c.record);
                break;
        }
        // The case name is streamed into any failure message so that it shows which row failed.
        EXPECT_EQ(AppDelegate::entranceForm(), c.expected) << c.name;
    }
}

TEST_F(StartupTest, LaunchWaitsTwoSecondsOnTheClockThenShowsRegistration) {
    ScreenDriver driver;
    // Defaults set before the launch show which stored values the launch removes once its wait is
    // over.
    UserDefaults::setString(QStringLiteral("sound"), QStringLiteral("off"));
    UserDefaults::setString(QStringLiteral("MESSAGE"), QStringLiteral("YES"));
    AppDelegate app(driver.window());
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(app.navigationController()->isNavigationBarHidden());
    EXPECT_EQ(driver.window()->rootViewController(), app.navigationController());

    // The wait is a timer: the call came back at once and nothing is shown yet.
    driver.advance(1.9);
    // At 1.9 s the two-second wait is still running, so no screen has been pushed and the defaults
    // are still untouched.
    EXPECT_FALSE(app.isLaunched());
    EXPECT_TRUE(app.navigationController()->viewControllers().isEmpty());
    EXPECT_EQ(UserDefaults::stringForKey(QStringLiteral("sound")), QStringLiteral("off"));

    // Another 0.2 s takes the clock to 2.1 s, past the wait, so the timer fires and pushes the
    // registration screen.
    driver.advance(0.2);
    driver.settle();
    EXPECT_TRUE(app.isLaunched());
    EXPECT_EQ(topClass(app), QStringLiteral("FirstLoginMobileViewController"));
    EXPECT_EQ(app.firstLoginMobileViewController(), app.navigationController()->topViewController());
    // After the wait both default keys are gone, and not only the one a test set earlier.
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("sound")).has_value());
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("MESSAGE")).has_value());
}

TEST_F(StartupTest, RegisteredUserLandsOnLogin) {
    storeRecord({"false", kCode, "VERIFY"});
    ScreenDriver driver;
    AppDelegate app(driver.window());
    app.applicationDidFinishLaunching();
    driver.advance(2.0);
    driver.settle();
    EXPECT_EQ(topClass(app), QStringLiteral("LoginViewController"));
    EXPECT_EQ(app.loginViewController(), app.navigationController()->topViewController());
    // A registered user gets the login page as the only screen on the stack, with nothing beneath
    // it.
    EXPECT_EQ(app.navigationController()->viewControllers().size(), 1);
}

TEST_F(StartupTest, LockedUserSeesTheLockNoticeWhoseButtonEndsTheApp) {
    storeRecord({"true", kCode, "VERIFY"});
    ScreenDriver driver;
    AppDelegate app(driver.window());
    app.applicationDidFinishLaunching();
    driver.advance(2.0);
    driver.settle();
    auto* page = qobject_cast<MessageViewController*>(app.navigationController()->topViewController());
    ASSERT_NE(page, nullptr);
    // A locked user gets no login page at all, not even one held off the stack.
    EXPECT_EQ(app.loginViewController(), nullptr);
    EXPECT_TRUE(driver.visibleLabels().contains(kLockText));
    driver.savePng(QStringLiteral("shell_lock_320x568"));
    // Tag 1 is the notice's button; after the tap the driver has recorded exactly one exit, with
    // status 0.
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(driver.exitCodes(), QList<int>{0});
}

TEST_F(StartupTest, RestoreRerunsTheChoiceAndWipesDefaultsButNotSettings) {
    storeRecord({"false", kCode, "VERIFY"});
    ScreenDriver driver;
    AppDelegate app(driver.window());
    app.applicationDidFinishLaunching();
    driver.advance(2.0);
    driver.settle();
    BaseViewController* login = app.loginViewController();
    ASSERT_NE(login, nullptr);

    // Something above the login page, values in both stores.
    login->help();
    driver.settle();
    ASSERT_EQ(app.navigationController()->viewControllers().size(), 2);
    UserDefaults::setString(QStringLiteral("sound"), QStringLiteral("off"));
    UserDefaults::setString(QStringLiteral("MESSAGE"), QStringLiteral("YES"));
    // Settings is a different store from UserDefaults, and the restore must leave it as it is.
    Settings::setGatewayBaseUrl(QStringLiteral("https://127.0.0.1:9/ms/"));

    driver.window()->simulateBackground();
    driver.window()->simulateForeground();
    driver.settle();
    // The restore brings the stack back to the same login object rather than building a new one.
    EXPECT_EQ(app.navigationController()->viewControllers(), QList<ViewController*>{login});  // the same page
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("sound")).has_value());
    EXPECT_FALSE(UserDefaults::stringForKey(QStringLiteral("MESSAGE")).has_value());
    EXPECT_EQ(Settings::gatewayBaseUrl(), QStringLiteral("https://127.0.0.1:9/ms/"));
    EXPECT_TRUE(login->btnMessage()->isHidden());

    // The record changes while minimised: the next restore follows it.
    storeRecord({"true", kCode, "VERIFY"});
    driver.window()->simulateBackground();
    driver.window()->simulateForeground();
    driver.settle();
    EXPECT_EQ(topClass(app), QStringLiteral("MessageViewController"));
    EXPECT_EQ(app.navigationController()->viewControllers().size(), 1);
    // The app still returns the earlier login page although it has left the stack.
    EXPECT_EQ(app.loginViewController(), login);  // still held for a later restore
}

TEST_F(StartupTest, RestoreDuringTheLaunchWaitLeavesTheChoiceToTheLaunch) {
    ScreenDriver driver;
    AppDelegate app(driver.window());
    app.applicationDidFinishLaunching();
    driver.advance(1.0);
    driver.window()->simulateBackground();
    driver.window()->simulateForeground();
    // The restore comes at 1.0 s, inside the wait; a further 1.5 s takes the clock to 2.5 s, and a
    // single screen on the stack shows the restore pushed nothing of its own.
    driver.advance(1.5);
    driver.settle();
    EXPECT_EQ(app.navigationController()->viewControllers().size(), 1);
    EXPECT_EQ(topClass(app), QStringLiteral("FirstLoginMobileViewController"));
}
