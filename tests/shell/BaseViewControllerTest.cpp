/*
 * Drives the shell's shared base screen through a ScreenDriver to check its header buttons, notice
 * and help pages, account and favourites hooks, keyboard sliding and focus handling. Each test
 * starts from a reset app state and a freshly created database, pushes one PlainScreen onto a new
 * AppNavigationController and shows it. Header buttons are reached by negative tags (-1 sound, -2
 * help, -3 message), and the back button of the notice and help pages by tag 1. The screen and its
 * pages share state through UserDefaults keys and Globals flags, which the tests set before acting
 * and read afterwards. driver.settle() follows each push or pop so the stack is complete before
 * top() is read.
 */
#include <gtest/gtest.h>

#include <QThread>
#include <optional>

#include "messaging/Globals.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "shell/AccountListViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/BaseViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/HelpViewController.h"
#include "shell/MessageViewController.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/FavoritesAccountsDAO.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"

namespace {

// UserDefaults key the sound button reads and writes; the tests expect it to hold "on" or "off"
// after a tap.
const QString kSound = QStringLiteral("sound");
// UserDefaults key that decides whether the message button shows; only the exact value "YES" shows
// it, and tapping the button writes "NO".
const QString kMessage = QStringLiteral("MESSAGE");
// Notice shown when no accounts are stored; the tests compare it verbatim against the page's
// label.
const QString kAccountsMissing =
    QStringLiteral("اطلاعات حسابها موجود نیست.با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");
// Help text the notice page carries in its strHelpMessage.
const QString kNoticeHelp = QStringLiteral("در اين قسمت, پیامهای سیستمی را مشاهده می کنید");
// Notice whose back button pushes a new MainViewController on top of the notice page instead of
// popping it.
const QString kThanks = QStringLiteral(
    "با تشکر از انتخاب محصول قبل از هر اقدام با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");
// Notice whose back button ends the app with exit code 0 instead of navigating.
const QString kLockText = QStringLiteral(
    "به منظور رعایت تمهیدات امنیتی کد فعالسازی برای شما ارسال نخواهد شد.برای رفع مشکل با شماره ۱۴۹۷ تماس "
    "حاصل نمایید.");

// A plain screen on the base, with two fields low on the page for the
// keyboard cases.
class PlainScreen : public BaseViewController {
public:
    using BaseViewController::BaseViewController;
    // Both fields are null until viewDidLoad runs. Their tags 5 and 6 are consecutive and no field
    // has tag 7, which the return-key test relies on.
    TextField* first = nullptr;
    TextField* second = nullptr;
    // Counts dismissKeyboard calls so a test can tell whether a tap or the background hook asked
    // to close the keyboard.
    int dismissed = 0;
    // The base's viewDidLoad runs first; the help text set here is what the header's help button
    // shows until a test changes it.
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        setStrHelpMessage(QStringLiteral("help of the plain screen"));
        first = ImageUtil::createTextField(20, 200, 100, 22);
        first->setTag(5);
        // The screen is the fields' delegate, so the return key on either field goes through the
        // base screen's handling.
        first->setDelegate(this);
        view()->addSubview(first);
        second = ImageUtil::createTextField(20, 250, 100, 22);
        second->setTag(6);
        second->setDelegate(this);
        view()->addSubview(second);
    }
    // Resigning both fields leaves no field focused, whichever one was being edited.
    void dismissKeyboard() override {
        ++dismissed;
        first->resignFirstResponder();
        second->resignFirstResponder();
    }
};

class BaseScreenTest : public ::testing::Test {
protected:
    // Reset and a new database give each test empty defaults, accounts and favourites, so header
    // and hook states start from absent keys.
    void SetUp() override {
        resetAppState();
        DatabaseSqlHelper::createDatabase();
    }
    // Resetting again keeps defaults and Globals flags set here out of the next test.
    void TearDown() override { resetAppState(); }
    // The screen on a stack of its own, shown.
    PlainScreen* show(ScreenDriver& driver) {
        // Kept in nav_ so top() can read the stack; the push is unanimated so the screen is on top
        // as soon as the driver shows the stack.
        nav_ = new AppNavigationController();
        auto* s = new PlainScreen();
        nav_->pushViewController(s, false);
        driver.show(nav_);
        return s;
    }
    ViewController* top() const { return nav_->topViewController(); }
    // Lives for the whole test, alongside the database created in SetUp.
    TempDataDir data_;
    AppNavigationController* nav_ = nullptr;
};

}  // namespace

TEST_F(BaseScreenTest, HeaderAfterAStartSoundOnMessageHidden) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // With the state reset, kMessage is absent, so the message button (-3) is hidden while sound
    // and help are present; the sound images show "on" because an absent key counts as on.
    ASSERT_NE(driver.findByTag(-1), nullptr);
    ASSERT_NE(driver.findByTag(-2), nullptr);
    EXPECT_EQ(driver.findByTag(-3), nullptr);  // hidden
    EXPECT_EQ(s->btnSound()->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("button_soundon_up.jpg"));
    EXPECT_EQ(s->btnSound()->backgroundImageForState(Button::Highlighted).name(),
              QStringLiteral("button_soundon_down.jpg"));
    EXPECT_EQ(s->btnHelp()->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("button_help_up.jpg"));
    EXPECT_EQ(s->btnMessage()->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("button_sms_up.jpg"));
}

TEST_F(BaseScreenTest, SoundToggleWritesTheKeyAndSwapsTheImages) {
    struct Case {
        std::optional<QString> before;
        QString after;
        const char* image;
    };
    // Traced through one tap each: absent, "on" and "x" become "off" with the off image; "off" and
    // the empty string become "on" with the on image.
    const Case cases[] = {
        {std::nullopt, "off", "button_soundoff_up.jpg"},  // absent counts as on
        {QStringLiteral("on"), "off", "button_soundoff_up.jpg"},
        {QStringLiteral("off"), "on", "button_soundon_up.jpg"},
        {QStringLiteral(""), "on", "button_soundon_up.jpg"},
        {QStringLiteral("x"), "off", "button_soundoff_up.jpg"},
    };
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // The same screen serves every case; each case sets or removes the key right before its tap,
    // so earlier taps do not carry over.
    for (const Case& c : cases) {
        if (c.before)
            UserDefaults::setString(kSound, *c.before);
        else
            UserDefaults::removeObjectForKey(kSound);
        EXPECT_TRUE(driver.tapTag(-1));
        // Streaming the starting value names the failing case.
        EXPECT_EQ(UserDefaults::stringForKey(kSound), c.after) << c.before.value_or("<absent>").toStdString();
        EXPECT_EQ(s->btnSound()->backgroundImageForState(Button::Normal).name(),
                  QString::fromLatin1(c.image));
    }
    // Two taps from a start: off, then on again.
    UserDefaults::removeObjectForKey(kSound);
    // From an absent key the first tap writes "off" and the second reads that value and writes
    // "on".
    driver.tapTag(-1);
    driver.tapTag(-1);
    EXPECT_EQ(UserDefaults::stringForKey(kSound), QStringLiteral("on"));
}

TEST_F(BaseScreenTest, MessageButtonShowsExactlyWhenMessageIsYes) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // Only "YES" shows the button; lowercase "yes", "NO", the empty string and an absent key all
    // hide it.
    const std::optional<QString> values[] = {QStringLiteral("YES"), QStringLiteral("NO"),
                                             QStringLiteral("yes"), QStringLiteral(""), std::nullopt};
    for (const auto& v : values) {
        if (v)
            UserDefaults::setString(kMessage, *v);
        else
            UserDefaults::removeObjectForKey(kMessage);
        // Called directly because the button's visibility is re-read there; the screen stays on
        // the stack between cases.
        s->viewWillAppear(false);
        EXPECT_EQ(s->btnMessage()->isHidden(), v != QStringLiteral("YES"))
            << v.value_or("<absent>").toStdString();
    }
}

TEST_F(BaseScreenTest, MessageButtonMarksTheRepliesSeenAndOpensTheArchive) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    UserDefaults::setString(kMessage, QStringLiteral("YES"));
    // Needed after setting "YES" so the button is visible before the tap, which the next assertion
    // checks.
    s->viewWillAppear(false);
    ASSERT_NE(driver.findByTag(-3), nullptr);
    // The tap writes "NO", hides the button and pushes an ArchiveViewController that the screen
    // keeps in archiveViewController().
    EXPECT_TRUE(driver.tapTag(-3));
    driver.settle();
    EXPECT_EQ(UserDefaults::stringForKey(kMessage), QStringLiteral("NO"));
    EXPECT_TRUE(s->btnMessage()->isHidden());
    EXPECT_STREQ(top()->metaObject()->className(), "ArchiveViewController");
    EXPECT_EQ(top(), static_cast<ViewController*>(s->archiveViewController()));
}

TEST_F(BaseScreenTest, ShowMessageButtonFromASendThread) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // showMessageButton is called off the main thread; the worker is joined before it is deleted.
    QThread* worker = QThread::create([s] { s->showMessageButton(); });
    worker->start();
    worker->wait();
    delete worker;
    // The change is not expected at once, so waitFor polls until the main thread has applied it.
    EXPECT_TRUE(driver.waitFor([s] { return !s->btnMessage()->isHidden(); }));
}

TEST_F(BaseScreenTest, NoticePageShowsTheTextAndItsBackClearsPendingMessage) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // Both Globals values are set before the page opens so the test can see which of them the
    // page's appearance and its back button change.
    Globals::setPendingMessage(QStringLiteral("notice kept for the menu"));
    Globals::setKeepFormOnReturn(true);
    s->message(QStringLiteral("notice kept for the menu"));
    driver.settle();
    auto* page = qobject_cast<MessageViewController*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, s->messageViewController());
    EXPECT_EQ(page->lblMsg()->text(), QStringLiteral("notice kept for the menu"));
    EXPECT_EQ(page->strHelpMessage(), kNoticeHelp);
    EXPECT_FALSE(Globals::keepFormOnReturn());  // the page's appearance resets it
    // Still set while the page shows; the back button clears it.
    EXPECT_EQ(Globals::pendingMessage(), QStringLiteral("notice kept for the menu"));
    // Tag 1 is the notice page's back button; it pops to the screen and clears the pending
    // message.
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(top(), s);
    EXPECT_EQ(Globals::pendingMessage(), QString());

    // The page is kept and reused with the next text.
    s->message(QStringLiteral("second"));
    driver.settle();
    EXPECT_EQ(top(), page);
    EXPECT_EQ(page->lblMsg()->text(), QStringLiteral("second"));
}

TEST_F(BaseScreenTest, NoticePageButtonByText) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // The thanks text opens a new main menu on top of the page.
    s->message(kThanks);
    driver.settle();
    ViewController* page = top();
    // With kThanks the stack becomes screen, notice page, main menu: three entries with the page
    // still at index 1, and no exit is recorded.
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_STREQ(top()->metaObject()->className(), "MainViewController");
    EXPECT_EQ(nav_->viewControllers().size(), 3);
    EXPECT_EQ(nav_->viewControllers().at(1), page);
    EXPECT_TRUE(driver.exitCodes().isEmpty());

    // The lock text ends the app.
    nav_->popToViewController(s, false);
    driver.settle();
    s->message(kLockText);
    driver.settle();
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    // The lock notice's back button records exactly one exit, with code 0.
    EXPECT_EQ(driver.exitCodes(), QList<int>{0});
}

TEST_F(BaseScreenTest, MessageFromASendThreadIsShownOnTheMainThread) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // message() is called off the main thread; the page must still be pushed on the main thread,
    // so waitFor polls until top() is a MessageViewController.
    QThread* worker = QThread::create([s] { s->message(QStringLiteral("from the send")); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_TRUE(driver.waitFor([this] { return qobject_cast<MessageViewController*>(top()) != nullptr; }));
    driver.settle();
    EXPECT_TRUE(driver.visibleLabels().contains(QStringLiteral("from the send")));
}

TEST_F(BaseScreenTest, HelpPageShowsTheScreensTextAndItsBackKeepsTheForm) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // Tag -2 is the header's help button; it pushes a HelpViewController showing the screen's
    // current help text.
    EXPECT_TRUE(driver.tapTag(-2));
    driver.settle();
    auto* help = qobject_cast<HelpViewController*>(top());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->lblMessage()->text(), QStringLiteral("help of the plain screen"));
    // The help page's frame equals the screen's bounds, so it covers the whole screen.
    EXPECT_EQ(help->view()->frame(), s->view()->bounds());
    // Unlike the notice page, the help page leaves keepFormOnReturn false while shown and its back
    // button sets it true.
    EXPECT_FALSE(Globals::keepFormOnReturn());
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    EXPECT_EQ(top(), s);
    EXPECT_TRUE(Globals::keepFormOnReturn());
    // Reused with whatever text the screen has now.
    s->setStrHelpMessage(QStringLiteral("another text"));
    // help() reuses the same page and reads the screen's help text again at that moment.
    s->help();
    driver.settle();
    EXPECT_EQ(top(), help);
    EXPECT_EQ(help->lblMessage()->text(), QStringLiteral("another text"));
}

TEST_F(BaseScreenTest, LongTextsFitTheirPagesAboveTheBackButton) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // Each notice replaces the one on the page (the lock and thanks notices'
    // button does not pop the page, so the page stays up between them).
    const QString notices[] = {QStringLiteral("رمز صحیح نمیباشد"), kLockText, kThanks, kAccountsMissing};
    Button* noticeBack = nullptr;
    for (const QString& text : notices) {
        s->message(text);
        driver.settle();
        auto* page = qobject_cast<MessageViewController*>(top());
        ASSERT_NE(page, nullptr);
        Label* label = page->lblMsg();
        Button* back = qobject_cast<Button*>(page->view()->viewWithTag(1));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(label->text(), text);
        EXPECT_LE(label->sizeThatFits().height(), label->frame().height()) << text.toStdString();
        EXPECT_LE(label->frame().bottom(), back->frame().top()) << text.toStdString();
        // Kept so the last notice's page can be closed after the loop; the last notice is
        // kAccountsMissing, whose back button pops to the screen.
        noticeBack = back;
    }
    ASSERT_TRUE(driver.tap(noticeBack));
    driver.settle();
    ASSERT_EQ(top(), s);
    const QString helps[] = {
        QStringLiteral(
            "براي فعال نمودن سامانه همراه بانك لطفا رمز دريافتي از شعبه، همچنين كليد شانزده رقمي كه از سايت "
            "همراه بانك دريافت نموده ايد و شماره همراه بانک خود را در محل هاي مشخص شده وارد نماييد  كليد "
            "تاييد را فشار دهيد. در صورتي كه براي چندمين بار است كه سامانه را نصب مي نماييد ورمز دريافتي از "
            "شعبه را قبلا توسط سامانه همراه بانك تغيير داده ايد رمز جديد را در قسمت مورد نظر وارد نماييد"),
        QStringLiteral(
            "با انتخاب هر عمل وارد قسمت مربوط به آن خدمت خواهيد شد. چنانچه حسابهای خود را در بخشهای مربوطه "
            "مشاهده نمی کنید یا حسابی به حسابهایتان اضافه یا کم شده است با مراجعه به قسمت تنظیمات, بروزرسانی "
            "حسابها را انجام دهید.با فشردن دکمه Home می توانید از برنامه خارج شوید"),
        QStringLiteral("short"),
    };
    // Each help text goes through the header button and is closed by tapping back, so the screen
    // is on top before the next text.
    for (const QString& text : helps) {
        s->setStrHelpMessage(text);
        ASSERT_TRUE(driver.tapTag(-2));  // the header's help button
        driver.settle();
        auto* help = qobject_cast<HelpViewController*>(top());
        ASSERT_NE(help, nullptr);
        Label* label = help->lblMessage();
        Button* back = qobject_cast<Button*>(help->view()->viewWithTag(1));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(label->text(), text);
        EXPECT_LE(label->sizeThatFits().height(), label->frame().height()) << text.toStdString();
        EXPECT_LE(label->frame().bottom(), back->frame().top()) << text.toStdString();
        // Only the long texts, over 300 characters, save a screenshot of the help page.
        if (text.size() > 300) driver.savePng(QStringLiteral("shell_help_long_320x568"));
        ASSERT_TRUE(driver.tap(back));
        driver.settle();
    }
}

TEST_F(BaseScreenTest, AccountPickerOnlyWhenAccountsAreStored) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // With no stored accounts the call shows kAccountsMissing and creates no picker.
    s->getAccountList(2, false, QString());
    driver.settle();
    auto* page = qobject_cast<MessageViewController*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblMsg()->text(), kAccountsMissing);
    EXPECT_EQ(s->accountListViewController(), nullptr);
    // Back pops the notice so the next call starts from the screen.
    driver.tapTag(1);
    driver.settle();

    UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));  // stored values are sealed with it
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0000012345")));
    // With one stored account the picker opens and receives the command 34, the destination flag
    // and the "12" string unchanged.
    s->getAccountList(34, true, QStringLiteral("12"));
    driver.settle();
    auto* picker = qobject_cast<AccountListViewController*>(top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker, s->accountListViewController());
    EXPECT_EQ(picker->CMD(), 34);
    EXPECT_TRUE(picker->Destination());
    EXPECT_EQ(picker->removeAccount(), QStringLiteral("12"));
}

// With nothing stored, types 1 to 4 each show their own notice, while types 0 and 5 show none and
// the screen stays on top; every case sets favoritesMessageShown.
TEST_F(BaseScreenTest, FavouritesHookNoticesAndFlag) {
    struct Case {
        int type;
        const char* notice;  // "" for none
    };
    const Case cases[] = {
        {1,
         "اطلاعات حسابهای برگزيده موجود نيست. در فرم تایید حواله  می توانید حسابهای برگزيده را تعریف نمایید"},
        {2,
         "اطلاعات کارتهای برگزيده موجود نيست. در فرم تایید حواله دکسال می توانید کارتهای برگزيده را تعریف "
         "نمایید"},
        {3,
         "اطلاعات شبای برگزيده موجود نيست. در فرم تایید حواله پایا می توانید شبای برگزيده را تعریف نمایید"},
        {4,
         "اطلاعات حسابهای فرعی موجود نیست. با مراجعه به قسمت حسابهای فرعی کارت؛ حسابهای فرعی خود را بروز "
         "نمایید."},
        {0, ""},
        {5, ""},
    };
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    for (const Case& c : cases) {
        // Clearing the flag before each case shows that this call set it.
        Globals::setFavoritesMessageShown(false);
        s->favoriteAccount(true, c.type, QStringLiteral("1234567890"));
        driver.settle();
        EXPECT_TRUE(Globals::favoritesMessageShown()) << c.type;
        const QString notice = QString::fromUtf8(c.notice);
        if (notice.isEmpty()) {
            EXPECT_EQ(top(), s) << c.type;
        } else {
            auto* page = qobject_cast<MessageViewController*>(top());
            ASSERT_NE(page, nullptr) << c.type;
            EXPECT_EQ(page->lblMsg()->text(), notice) << c.type;
            // Back pops the notice so the next case starts from the screen.
            driver.tapTag(1);
            driver.settle();
        }
    }
}

// With one stored favourite the hook opens the registered picker instead of a notice and leaves
// favoritesMessageShown false.
TEST_F(BaseScreenTest, FavouritesHookOpensTheRegisteredPickerWhenSomethingIsStored) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    FavoritesAccountsDTO favourite;
    favourite.name = QStringLiteral("a");
    favourite.number = QStringLiteral("0000012345");
    favourite.type = 2;
    ASSERT_TRUE(FavoritesAccountsDAO().setFavoriteAccount(favourite));

    struct Opened {
        bool selectable = false;
        int type = 0;
        QString pan;
        int makes = 0;
    } opened;
    // The registry takes a pair: a factory that makes the picker with a parent, and a callback
    // that passes it the selectable flag, type and pan each time it opens.
    FeatureRegistry::registerFavoritesPicker(
        {[&opened](QObject* parent) {
             ++opened.makes;
             return new PlainScreen(parent);
         },
         [&opened](ViewController*, bool selectable, int type, const QString& pan) {
             opened.selectable = selectable;
             opened.type = type;
             opened.pan = pan;
         }});
    s->favoriteAccount(true, 2, QStringLiteral("6219861012345678"));
    driver.settle();
    EXPECT_EQ(top(), s->favoritesAccountViewController());
    EXPECT_FALSE(Globals::favoritesMessageShown());
    EXPECT_TRUE(opened.selectable);
    EXPECT_EQ(opened.type, 2);
    EXPECT_EQ(opened.pan, QStringLiteral("6219861012345678"));
    // The picker is a PlainScreen, so back() through the base pops it to the screen.
    static_cast<BaseViewController*>(top())->back();
    driver.settle();
    // A second call with selectable false and an empty pan reuses the kept picker: the factory is
    // not called again, but the callback is.
    s->favoriteAccount(false, 2, QString());
    driver.settle();
    EXPECT_EQ(opened.makes, 1);  // kept and reused
    EXPECT_FALSE(opened.selectable);
    // Clearing the registry keeps this picker away from later tests.
    FeatureRegistry::clear();
}

TEST_F(BaseScreenTest, KeyboardSlideDistance) {
    struct Case {
        double bottom, height;
        int distance;
    };
    const Case cases[] = {
        {379, 568, 130},                  // 568 / 3 × 2 = 378.67: just above two thirds
        {378.6, 568, 55},                 // below two thirds, above half
        {300, 450, 55},                   // exactly two thirds: not strictly more
        {301, 450, 130},  {284, 568, 0},  // exactly half: no slide
        {284.5, 568, 55}, {100, 568, 0}, {568, 568, 130},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseViewController::keyboardSlideDistance(c.bottom, c.height), c.distance)
            << c.bottom << " of " << c.height;
}

TEST_F(BaseScreenTest, ReturnKeyMovesTheFocusByTagOrCloses) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // Typing into the first field gives it focus, so the return key that follows acts on it.
    ASSERT_TRUE(driver.type(s->first, QStringLiteral("ab")));
    ASSERT_TRUE(s->first->isFirstResponder());
    ASSERT_TRUE(driver.pressReturn(s->first));  // tag 6 exists: it takes the focus
    EXPECT_TRUE(s->second->isFirstResponder());
    EXPECT_EQ(driver.focusedField(), s->second);
    ASSERT_TRUE(driver.pressReturn(s->second));  // no tag 7: the keyboard closes
    EXPECT_FALSE(s->second->isFirstResponder());
    EXPECT_FALSE(s->first->isFirstResponder());
    EXPECT_EQ(driver.focusedField(), nullptr);
}

TEST_F(BaseScreenTest, AClickIntoAFieldKeepsItsFocusAndTheScreenStill) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    // Recorded so the frame can be compared after each tap and after the focus moves.
    const QRectF frame = s->view()->frame();
    // Grid y 250 + 22 → bottom 482.8 of 568: on a phone this field would slide
    // the screen 130 points; a desktop has no keyboard to clear.
    const int before = s->dismissed;
    ASSERT_TRUE(driver.tap(s->second));
    driver.settle();
    EXPECT_TRUE(s->second->isFirstResponder());
    EXPECT_EQ(driver.focusedField(), s->second);
    EXPECT_EQ(s->dismissed, before);  // the tap recogniser left the field alone
    EXPECT_EQ(s->view()->frame(), frame);
    // Keys go to the focused field, so the second field receives them.
    ASSERT_TRUE(driver.typeKeys(QStringLiteral("x1")));
    EXPECT_EQ(s->second->text(), QStringLiteral("x1"));
    // Moving the focus to the other field also leaves the screen's frame unchanged.
    ASSERT_TRUE(driver.tap(s->first));
    driver.settle();
    EXPECT_EQ(driver.focusedField(), s->first);
    EXPECT_EQ(s->view()->frame(), frame);
}

TEST_F(BaseScreenTest, TapOutsideClosesTheKeyboardButAButtonStillGetsItsTap) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    ASSERT_TRUE(driver.tap(s->first));
    ASSERT_TRUE(s->first->isFirstResponder());
    const int before = s->dismissed;
    // A tap on empty background reaches the recogniser, which calls dismissKeyboard and leaves no
    // field focused.
    driver.tapAt(QPointF(160, 450));  // empty background
    EXPECT_GT(s->dismissed, before);
    EXPECT_FALSE(s->first->isFirstResponder());
    EXPECT_EQ(driver.focusedField(), nullptr);

    // Settling before tapping the field again lets the previous tap finish.
    driver.settle();
    ASSERT_TRUE(driver.tap(s->first));
    const int beforeButton = s->dismissed;
    // The key was absent after the reset, so one tap writes "off"; the field keeps its focus
    // because the recogniser does not take a tap meant for a button.
    EXPECT_TRUE(driver.tapTag(-1));  // the sound button, while editing
    EXPECT_EQ(UserDefaults::stringForKey(kSound), QStringLiteral("off"));
    EXPECT_EQ(s->dismissed, beforeButton);  // the recogniser left the button alone
    EXPECT_TRUE(s->first->isFirstResponder());
}

TEST_F(BaseScreenTest, GoingToTheBackgroundClosesTheKeyboard) {
    ScreenDriver driver;
    PlainScreen* s = show(driver);
    ASSERT_TRUE(driver.tap(s->first));
    ASSERT_TRUE(s->first->isFirstResponder());
    // Going to the background closes the keyboard without a dismissKeyboard call from a tap.
    driver.window()->simulateBackground();
    EXPECT_FALSE(s->first->isFirstResponder());
    // Brings the window back to the foreground before the test ends.
    driver.window()->simulateForeground();
}
