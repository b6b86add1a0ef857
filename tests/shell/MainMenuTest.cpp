// The main menu, offscreen: what each of its nine buttons opens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ShellTestSupport.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "shell/AccountListViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/BaseViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "shell/SettingViewController.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/PngCopy.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"

namespace {

// Drives the main menu offscreen and checks each of its nine tagged buttons: its images, its frame
// and the screen a tap pushes. Each test makes a fresh ScreenDriver, shows a MainViewController
// through the base fixture's show, taps by tag, and calls settle before reading the top of the
// navigation stack. A pushed screen is only on top once the driver has run the pending work.
// Screens the menu opens are expected to be kept by the menu and reused on a later tap. Feature
// entries push a screen only when a FeatureRegistry factory exists for their tag; here it is
// registered before the menu is shown. Both string constants are compared whole with the texts on
// screen.
const QString kMenuHelp = QStringLiteral(
    "با انتخاب هر عمل وارد قسمت مربوط به آن خدمت خواهيد شد. چنانچه حسابهای خود را در بخشهای مربوطه مشاهده "
    "نمی کنید یا "
    "حسابی به حسابهایتان اضافه یا کم شده است با مراجعه به قسمت تنظیمات, بروزرسانی حسابها را انجام دهید.با "
    "فشردن دکمه "
    "Home می توانید از برنامه خارج شوید");
// Expected text of the notice screen that the menu pushes instead of the account picker while no
// account is stored. It is compared whole, so a change to that screen's text must be made here
// too.
const QString kAccountsMissing =
    QStringLiteral("اطلاعات حسابها موجود نیست.با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");

// Adds to ShellScreenTest a user mobile number and password for every test, plus helpers to show
// the menu, count the screens on the stack and return to the menu.
class MainMenuTest : public ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        // Set through UserInfoDTO's static setters, so every test starts with a mobile number and
        // password in place without going through registration.
        UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
        UserInfoDTO::setUserPass(QStringLiteral("1234"));
    }
    // Shows a new MainViewController through the base fixture. The tests below expect it to be the
    // only screen on the stack, so depth() is 1 right after.
    MainViewController* showMenu(ScreenDriver& driver) { return show(driver, new MainViewController()); }
    // The number of screens on the navigation stack; 1 means the menu alone.
    int depth() const { return int(nav_->viewControllers().size()); }
    // Pops without animation, then settles so the pops are finished before the next tap. The loops
    // use it to undo each push before trying the next entry.
    void backTo(ScreenDriver& driver, ViewController* screen) {
        nav_->popToViewController(screen, false);
        driver.settle();
    }
};

// The expected image names are indexed by tag - 1, so both lists must stay in tag order. For
// example, tag 6 checks list_mobilecharge_up.jpg and list_mobilecharge_down.jpg and takes
// frames.at(5).
TEST_F(MainMenuTest, NineButtonsInOneColumn) {
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);
    // Showing the menu is expected to leave a database in place, with no test step creating one
    // first.
    EXPECT_TRUE(DatabaseSqlHelper::databaseExist());
    EXPECT_EQ(menu->strHelpMessage(), kMenuHelp);

    const char* up[] = {"list_balance_up.png",         "list_lasttrans_up.png",   "list_transfer_up.png",
                        "list_bill_facilities_up.png", "list_log_up.png",         "list_mobilecharge_up.jpg",
                        "list_cardcheque_up.jpg",      "list_bankpayment_up.png", "list_settings_up.png"};
    const char* down[] = {
        "list_balance_down.png",         "list_lasttrans_down.png",   "list_transfer_down.png",
        "list_bill_facilities_down.png", "list_log_down.png",         "list_mobilecharge_down.jpg",
        "list_cardcheque_down.jpg",      "list_bankpayment_down.png", "list_settings_down.png"};
    // Nine frames from the shared grid with 170 and 25 as its arguments; frames.at(tag - 1) is the
    // expected frame of that button, so changing either number moves every expected frame.
    const QList<QRectF> frames = ImageUtil::grid().horizontalButtons(9, 170, 25);
    for (int tag = 1; tag <= 9; ++tag) {
        SCOPED_TRACE(tag);
        auto* b = driver.find<Button>(tag);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->backgroundImageForState(Button::Normal).name(), QString::fromLatin1(up[tag - 1]));
        EXPECT_EQ(b->backgroundImageForState(Button::Highlighted).name(), QString::fromLatin1(down[tag - 1]));
        // A matching name alone would pass even if the file did not load, so the Normal image is
        // also required to be non-null.
        EXPECT_FALSE(b->backgroundImageForState(Button::Normal).isNull());
        EXPECT_EQ(b->frame(), frames.at(tag - 1));
    }
    // The header: sound and help shown, messages hidden.
    EXPECT_FALSE(menu->btnSound()->isHidden());
    EXPECT_FALSE(menu->btnHelp()->isHidden());
    EXPECT_TRUE(menu->btnMessage()->isHidden());
    savePngCopy(driver, QStringLiteral("shell_main_menu"));
}

// With no account stored, the balance entry must push the notice screen. Once an account exists,
// both balance and last transactions push the menu's single AccountListViewController, set to CMD
// 2 and 48 respectively.
TEST_F(MainMenuTest, BalanceAndLastTransactionsOpenTheAccountPicker) {
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);

    // No account stored: the notice instead of the picker.
    ASSERT_TRUE(driver.tapTag(MainViewController::kBalance));
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(top());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->lblMsg()->text(), kAccountsMissing);
    // Tag 1 on the notice screen leaves it; the menu must be on top again before an account is
    // added.
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    ASSERT_EQ(top(), menu);

    // One stored account is enough to send both entries to the picker instead of the notice.
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0100200300")));
    struct Case {
        int tag;
        int cmd;
    };
    // Each case pairs a menu tag with the CMD the picker must carry. The same picker object is
    // expected for both cases, with only its CMD changed between taps.
    for (const Case c :
         {Case{MainViewController::kBalance, 2}, Case{MainViewController::kLastTransactions, 48}}) {
        SCOPED_TRACE(c.cmd);
        ASSERT_TRUE(driver.tapTag(c.tag));
        driver.settle();
        auto* picker = qobject_cast<AccountListViewController*>(top());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker, menu->accountListViewController());  // one picker, reused
        EXPECT_EQ(picker->CMD(), c.cmd);
        EXPECT_FALSE(picker->Destination());
        backTo(driver, menu);
    }
}

// MESSAGE set to YES must show the message button once the menu reappears. Opening the archive
// must then write NO, hide the button again and push the menu's own ArchiveViewController.
TEST_F(MainMenuTest, LogButtonOpensTheArchiveAndMarksTheRepliesSeen) {
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);
    // A reply came in while another screen was up: the menu shows the button as it appears.
    UserDefaults::setString(QStringLiteral("MESSAGE"), QStringLiteral("YES"));
    // The menu was shown before MESSAGE changed, so this call is what lets it pick up the new
    // value before the check.
    menu->viewWillAppear(false);
    EXPECT_FALSE(menu->btnMessage()->isHidden());

    ASSERT_TRUE(driver.tapTag(MainViewController::kArchive));
    driver.settle();
    EXPECT_EQ(UserDefaults::stringForKey(QStringLiteral("MESSAGE")), QStringLiteral("NO"));
    EXPECT_TRUE(menu->btnMessage()->isHidden());
    EXPECT_NE(qobject_cast<ArchiveViewController*>(top()), nullptr);
    EXPECT_EQ(top(), menu->archiveViewController());
}

// With no FeatureRegistry entry for these five tags, each tap is expected to leave the menu alone
// on the stack, raise no alert and create no panel screen.
TEST_F(MainMenuTest, FeatureEntriesStayInertUntilRegistered) {
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);
    const int tags[] = {MainViewController::kTransfer, MainViewController::kBillFacility,
                        MainViewController::kMobileCharge, MainViewController::kChequeCard,
                        MainViewController::kBankPayment};
    for (int tag : tags) {
        SCOPED_TRACE(tag);
        ASSERT_TRUE(driver.tapTag(tag));
        driver.settle();
        EXPECT_EQ(top(), menu);
        EXPECT_EQ(depth(), 1);
    }
    // An empty AlertPresenter record shows that none of the five taps fell back to an alert.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    EXPECT_EQ(menu->transferPanelViewController(), nullptr);
    EXPECT_EQ(menu->bankPaymentPanelViewController(), nullptr);
}

// Registers, for each of the five feature tags, a factory that counts its calls in made. Two
// rounds of taps must push the factory's screen every time, yet call each factory only once, so
// the menu keeps the first screen it got.
TEST_F(MainMenuTest, RegisteredFeatureMenusOpenAndAreMadeOnce) {
    QMap<int, int> made;
    const int tags[] = {MainViewController::kTransfer, MainViewController::kBillFacility,
                        MainViewController::kMobileCharge, MainViewController::kChequeCard,
                        MainViewController::kBankPayment};
    for (int tag : tags) {
        FeatureRegistry::registerMenu(tag,
                                      {QStringLiteral("menu %1").arg(tag), [tag, &made](QObject* parent) {
                                           ++made[tag];
                                           auto* screen = new BaseViewController(parent);
                                           screen->setObjectName(QStringLiteral("menu %1").arg(tag));
                                           return static_cast<ViewController*>(screen);
                                       }});
    }
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);
    for (int round = 0; round < 2; ++round) {
        for (int tag : tags) {
            SCOPED_TRACE(tag);
            ASSERT_TRUE(driver.tapTag(tag));
            driver.settle();
            ASSERT_NE(top(), menu);
            EXPECT_EQ(top()->objectName(), QStringLiteral("menu %1").arg(tag));
            // The menu passes itself as the factory's parent and sizes the pushed view to its own
            // bounds.
            EXPECT_EQ(top()->parent(), menu);
            EXPECT_EQ(top()->view()->frame(), menu->view()->bounds());
            backTo(driver, menu);
        }
    }
    // Each count is still 1 after two rounds, because the second tap reused the stored screen.
    for (int tag : tags) EXPECT_EQ(made.value(tag), 1) << tag;
    // Each screen lands in its own slot on the menu: tags 3, 4, 6, 7 and 8 fill transfer, bill
    // facility, mobile charge, cheque card and bank payment.
    EXPECT_EQ(menu->transferPanelViewController()->objectName(), QStringLiteral("menu 3"));
    EXPECT_EQ(menu->billFacilityViewController()->objectName(), QStringLiteral("menu 4"));
    EXPECT_EQ(menu->mobileChargeViewController()->objectName(), QStringLiteral("menu 6"));
    EXPECT_EQ(menu->chequeCardViewController()->objectName(), QStringLiteral("menu 7"));
    EXPECT_EQ(menu->bankPaymentPanelViewController()->objectName(), QStringLiteral("menu 8"));
}

TEST_F(MainMenuTest, SettingsButtonOpensOneSettingsMenu) {
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);
    ASSERT_TRUE(driver.tapTag(MainViewController::kSetting));
    driver.settle();
    auto* settings = qobject_cast<SettingViewController*>(top());
    ASSERT_NE(settings, nullptr);
    // The pushed settings screen is the object the menu holds, and the second tap below must bring
    // back that same object.
    EXPECT_EQ(settings, menu->settingViewController());
    // Its back button (tag 0) returns to the menu; the next tap reuses it.
    ASSERT_TRUE(driver.tapTag(0));
    driver.settle();
    ASSERT_EQ(top(), menu);
    ASSERT_TRUE(driver.tapTag(MainViewController::kSetting));
    driver.settle();
    EXPECT_EQ(top(), settings);
}

// A pending message set in Globals before the menu is shown makes the menu push a notice over
// itself straight away. Leaving the notice must clear the message and leave the menu alone on the
// stack.
TEST_F(MainMenuTest, AWaitingNoticeIsShownUntilTheUserLeavesIt) {
    Globals::setPendingMessage(QStringLiteral("اطلاعات مورد نظر موجود نمی باشد."));
    ScreenDriver driver;
    MainViewController* menu = showMenu(driver);
    auto* notice = qobject_cast<MessageViewController*>(top());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->lblMsg()->text(), QStringLiteral("اطلاعات مورد نظر موجود نمی باشد."));
    savePngCopy(driver, QStringLiteral("shell_main_menu_notice"));
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(top(), menu);
    // Cleared to empty once the notice is dismissed, so nothing stays pending for the next screen.
    EXPECT_EQ(Globals::pendingMessage(), QString());
    EXPECT_EQ(depth(), 1);
}

}  // namespace
