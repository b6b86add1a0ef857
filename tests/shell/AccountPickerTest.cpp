// The account picker on screen: which groups show for which request code, how
// stored numbers are shown and handed back, what happens with nothing to
// show, the scrolling of long lists, and the request a pick builds.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>

#include "ShellTestSupport.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "shell/AccountListViewController.h"
#include "shell/FeatureMenuPanelViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/MessageViewController.h"
#include "store/AccountListDAO.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// A menu-like screen that opens the picker and shows a waiting notice.
class Opener : public FeatureMenuPanelViewController {
public:
    int appearances = 0;
    void viewWillAppear(bool animated) override {
        FeatureMenuPanelViewController::viewWillAppear(animated);
        ++appearances;
    }
};

struct Shown {
    QString title;
    int tag;
};

class AccountPickerTest : public ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        DatabaseSqlHelper::createDatabase();
        // The stored values are kept under a key made from the mobile number.
        UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
    }
    static void store(int type, const QString& number) {
        ASSERT_TRUE(AccountListDAO::insertAccount(type, number));
    }
    // Types 1, 2, 4 (one with leading zeros) and a card whose ten digits begin with zeros.
    static void storeMixedAccounts() {
        store(1, QStringLiteral("0100200300"));
        store(1, QStringLiteral("0000000007"));
        store(2, QStringLiteral("0200300400"));
        store(4, QStringLiteral("0400500600"));
        store(5, QStringLiteral("0012345678"));
    }

    Opener* showOpener(ScreenDriver& driver) {
        auto* opener = new Opener;
        driver.show(new NavigationController(opener));
        return opener;
    }
    static NavigationController* nav(ScreenDriver& driver) {
        return qobject_cast<NavigationController*>(driver.window()->rootViewController());
    }
    static AccountListViewController* openPicker(ScreenDriver& driver, Opener* opener, int cmd,
                                                 const QString& removeAccount = QString()) {
        opener->getAccountList(cmd, false, removeAccount);
        driver.settle();
        return opener->accountListViewController();
    }
    // The account buttons as shown, top to bottom.
    static QList<Shown> shownAccounts(AccountListViewController* picker) {
        QList<Shown> out;
        for (View* v : picker->subViews())
            if (auto* b = qobject_cast<Button*>(v)) out.append({b->currentTitle(), b->tag()});
        return out;
    }
    static QStringList separators(AccountListViewController* picker) {
        QStringList out;
        for (View* v : picker->subViews())
            if (auto* i = qobject_cast<ImageView*>(v)) out.append(i->image().name());
        return out;
    }
};

}  // namespace

TEST_F(AccountPickerTest, DecisionsByRequestCode) {
    struct Case {
        int cmd;
        QList<int> groups;
        bool sends;
    };
    const Case cases[] = {
        {2, {1, 2, 4}, true},     {48, {1, 2, 4}, true},     {10, {1, 2, 4}, false}, {12, {1}, false},
        {18, {1}, false},         {16, {5}, false},          {62, {5}, false},       {80, {5}, false},
        {172, {5}, false},        {26, {1, 2, 4}, false},    {40, {1, 2, 4}, false}, {96, {1, 2, 4}, false},
        {0, {1, 2, 4, 5}, false}, {99, {1, 2, 4, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccountListViewController::groupsForCMD(c.cmd), c.groups) << c.cmd;
        EXPECT_EQ(AccountListViewController::sendsFromPicker(c.cmd), c.sends) << c.cmd;
    }

    struct Title {
        QString entry;
        int type;
        QString shown;
    };
    const Title titles[] = {
        {"0100200300", 1, "۱۰۰۲۰۰۳۰۰"},
        {"0000000007", 2, "۷"},
        {"4000500600", 4, "۴۰۰۰۵۰۰۶۰۰"},
        // A card keeps its ten stored digits whole behind the prefix.
        {"0012345678", 5, "۶۰۱۹۴۷۰۰۱۲۳۴۵۶۷۸"},
        {"1234567890", 5, "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"},
    };
    for (const Title& t : titles) EXPECT_EQ(AccountListViewController::buttonTitle(t.entry, t.type), t.shown);

    struct Remove {
        QString given;
        QString stored;
    };
    const Remove removes[] = {
        {"6019470012345678", "0012345678"},
        {"0100200300", "0100200300"},
        // Only a leading prefix goes; one inside the number stays.
        {"0060194712345", "0060194712345"},
        {"6019476019470000", "6019470000"},
        {"601947", "601947"},  // shorter than 11: not a card number
        {"", ""},
    };
    for (const Remove& r : removes)
        EXPECT_EQ(AccountListViewController::storedFormOfRemoveAccount(r.given), r.stored)
            << r.given.toStdString();

    EXPECT_EQ(AccountListViewController::helpTextForCMD(2),
              QStringLiteral("فهرست حسابهاي متمركز خود در بانك تاوش را مشاهده مي فرماييد با کلیک بر روی هر "
                             "شماره حساب می توانید موجودی آن را دریافت نمایید"));
    EXPECT_EQ(AccountListViewController::helpTextForCMD(48),
              QStringLiteral("فهرست حسابهاي متمركز خود در بانك تاوش را مشاهده مي فرماييد با کلیک بر روی هر "
                             "شماره حساب می توانید سه گردش آخر حساب آن را دریافت نمایید"));
    for (int cmd : {16, 62, 80, 172})
        EXPECT_EQ(AccountListViewController::helpTextForCMD(cmd),
                  QStringLiteral("فهرست کارتهای متمركز خود در بانك تاوش را مشاهده مي فرماييد."));
    for (int cmd : {10, 34, 99})
        EXPECT_EQ(AccountListViewController::helpTextForCMD(cmd),
                  QStringLiteral("فهرست حسابهاي متمركز خود در بانك تاوش را مشاهده مي فرماييد."));
}

TEST_F(AccountPickerTest, BalanceShowsTheDepositGroupsWithoutCards) {
    storeMixedAccounts();
    ScreenDriver driver;
    Opener* opener = showOpener(driver);
    AccountListViewController* picker = openPicker(driver, opener, 2);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(nav(driver)->topViewController(), picker);

    const QList<Shown> shown = shownAccounts(picker);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].title, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(shown[0].tag, 1);
    EXPECT_EQ(shown[1].title, QStringLiteral("۷"));
    EXPECT_EQ(shown[1].tag, 1);
    EXPECT_EQ(shown[2].title, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(shown[2].tag, 2);
    EXPECT_EQ(shown[3].title, QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    EXPECT_EQ(shown[3].tag, 4);
    EXPECT_EQ(separators(picker),
              (QStringList{"seperator_zub.png", "seperator_gharz.png", "seperator_kootah.png"}));
    EXPECT_EQ(picker->accountShowed(), 4);
    EXPECT_EQ(picker->strHelpMessage(), AccountListViewController::helpTextForCMD(2));

    // The first button of the first group: grid (50, 35 + 17) on a 320 x 568 screen.
    auto* first = qobject_cast<Button*>(driver.findByText(QStringLiteral("۱۰۰۲۰۰۳۰۰")));
    ASSERT_NE(first, nullptr);
    const QPoint onScreen = first->mapTo(driver.window(), QPoint(0, 0));
    EXPECT_EQ(onScreen, QPoint(66, 92));
    EXPECT_EQ(first->frame().size(), QSizeF(181, 35));
    // Three short groups fit: nothing to scroll.
    EXPECT_EQ(picker->maximumScrollOffset(), 0.0);
    // The back button (tag 0) stays below the groups.
    auto* back = driver.find<Button>(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->frame().topLeft(), QPointF(100, 479));
    driver.savePng(QStringLiteral("shellC_picker_balance"));
}

TEST_F(AccountPickerTest, EveryGroupAndTheCardWithItsStoredDigits) {
    storeMixedAccounts();
    ScreenDriver driver;
    Opener* opener = showOpener(driver);
    AccountListViewController* picker = openPicker(driver, opener, 99);
    const QList<Shown> shown = shownAccounts(picker);
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[4].title, QStringLiteral("۶۰۱۹۴۷۰۰۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(shown[4].tag, 5);
    EXPECT_EQ(separators(picker).last(), QStringLiteral("seperator_taveshaccess.png"));
    driver.savePng(QStringLiteral("shellC_picker_all_groups"));

    // A form's pick: the card, as shown, with its type; the picker closes.
    EXPECT_TRUE(driver.tapText(QStringLiteral("۶۰۱۹۴۷۰۰۱۲۳۴۵۶۷۸")));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), opener);
    EXPECT_TRUE(picker->backFromAccountList());
    EXPECT_EQ(picker->accountNumber(), QStringLiteral("۶۰۱۹۴۷۰۰۱۲۳۴۵۶۷۸"));
    EXPECT_EQ(picker->accType(), 5);
}

TEST_F(AccountPickerTest, CardsOnlyCodesAndTheRemovedAccount) {
    storeMixedAccounts();
    store(5, QStringLiteral("1111111111"));
    ScreenDriver driver;
    Opener* opener = showOpener(driver);

    // Card blocking: the cards only; a card typed with its prefix is left out.
    AccountListViewController* picker = openPicker(driver, opener, 16, QStringLiteral("6019470012345678"));
    QList<Shown> shown = shownAccounts(picker);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, QStringLiteral("۶۰۱۹۴۷۱۱۱۱۱۱۱۱۱۱"));
    EXPECT_EQ(picker->strHelpMessage(),
              QStringLiteral("فهرست کارتهای متمركز خود در بانك تاوش را مشاهده مي فرماييد."));
    EXPECT_TRUE(driver.tapTag(0));  // back
    driver.settle();
    EXPECT_TRUE(picker->backFromAccountList());
    EXPECT_TRUE(picker->accountNumber().isEmpty());

    // A transfer: the account in the other field is missing; the next opening reads the store again.
    picker->setBackFromAccountList(false);
    picker = openPicker(driver, opener, 26, QStringLiteral("0100200300"));
    shown = shownAccounts(picker);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].title, QStringLiteral("۷"));
    EXPECT_TRUE(driver.tapTag(0));
    driver.settle();
    picker = openPicker(driver, opener, 26);
    EXPECT_EQ(shownAccounts(picker).size(), 4);
    EXPECT_EQ(AccountListDTO::getAccountZub().size(), 2);

    // A pick hands back the number without its zeros, in Persian digits.
    EXPECT_TRUE(driver.tapText(QStringLiteral("۷")));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), opener);
    EXPECT_EQ(picker->accountNumber(), QStringLiteral("۷"));
    EXPECT_EQ(picker->accType(), 1);
    EXPECT_TRUE(picker->backFromAccountList());
    // Made once per opener and reused.
    EXPECT_EQ(opener->accountListViewController(), picker);
}

TEST_F(AccountPickerTest, NoStoredAccountShowsTheNoticeInstead) {
    ScreenDriver driver;
    Opener* opener = showOpener(driver);
    opener->getAccountList(2, false, QString());
    driver.settle();
    EXPECT_EQ(opener->accountListViewController(), nullptr);
    auto* page = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(
        page->message(),
        QStringLiteral("اطلاعات حسابها موجود نیست.با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید"));
    EXPECT_TRUE(driver.visibleLabels().contains(page->message()));
    driver.savePng(QStringLiteral("shellC_picker_no_accounts_notice"));
}

TEST_F(AccountPickerTest, OnlyCardsForTheBalanceClosesAtOnce) {
    store(5, QStringLiteral("0012345678"));
    ScreenDriver driver;
    Opener* opener = showOpener(driver);
    const int before = opener->appearances;
    AccountListViewController* picker = openPicker(driver, opener, 2);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->accountShowed(), 0);
    EXPECT_TRUE(picker->backFromAccountList());
    EXPECT_TRUE(picker->accountNumber().isEmpty());
    EXPECT_EQ(nav(driver)->topViewController(), opener);
    EXPECT_EQ(nav(driver)->viewControllers().size(), 1);
    EXPECT_EQ(opener->appearances, before + 1);
    EXPECT_TRUE(AlertPresenter::recorded().empty());
}

TEST_F(AccountPickerTest, LongListsScrollAboveTheFixedBackButton) {
    for (int i = 1; i <= 5; ++i) {
        store(1, QStringLiteral("010020030%1").arg(i));
        store(2, QStringLiteral("020030040%1").arg(i));
        store(4, QStringLiteral("040050060%1").arg(i));
    }
    ScreenDriver driver;
    Opener* opener = showOpener(driver);
    AccountListViewController* picker = openPicker(driver, opener, 48);
    ASSERT_EQ(picker->accountShowed(), 15);
    // 3 x (17 + 5 x 22) = 381 grid units of groups against 235 above the back button.
    ASSERT_GT(picker->maximumScrollOffset(), 0.0);
    View* area = picker->groupsView();
    auto* back = driver.find<Button>(0);
    ASSERT_NE(back, nullptr);
    EXPECT_LE(area->frame().bottom(), back->frame().top());
    driver.savePng(QStringLiteral("shellC_picker_scroll_top"));

    // The last account lies below the area: clipped, not tappable, until scrolled to.
    const QString last = QStringLiteral("۴۰۰۵۰۰۶۰۵");
    Button* lastButton = nullptr;
    for (View* v : picker->subViews())
        if (auto* b = qobject_cast<Button*>(v); b && b->currentTitle() == last) lastButton = b;
    ASSERT_NE(lastButton, nullptr);
    EXPECT_FALSE(driver.reaches(lastButton));
    EXPECT_TRUE(driver.tapMisses(lastButton));
    EXPECT_EQ(nav(driver)->topViewController(), picker);

    // The mouse wheel scrolls the groups; the back button does not move.
    const QRectF backFrame = back->frame();
    const QPointF inside(area->width() / 2.0, area->height() / 2.0);
    QWheelEvent wheel(inside, area->mapToGlobal(inside), QPoint(), QPoint(0, -120 * 20), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area, &wheel);
    EXPECT_DOUBLE_EQ(picker->scrollOffset(), picker->maximumScrollOffset());
    EXPECT_EQ(back->frame(), backFrame);
    driver.savePng(QStringLiteral("shellC_picker_scroll_bottom"));

    // Scrolled into view, it hands back (the request codes of forms) or sends;
    // here a form's code, to keep the bank out of it.
    picker->setCMD(34);
    EXPECT_TRUE(driver.tap(lastButton));
    driver.settle();
    EXPECT_EQ(picker->accountNumber(), last);
    EXPECT_EQ(picker->accType(), 4);
    EXPECT_EQ(nav(driver)->topViewController(), opener);

    // The next showing starts at the top again.
    picker = openPicker(driver, opener, 48);
    EXPECT_EQ(picker->scrollOffset(), 0.0);
}

TEST_F(AccountPickerTest, APickBuildsTheRequestOfItsCode) {
    UserInfoDTO::setUserPass(QStringLiteral("1234"));
    // A number that lost its zeros on the button goes out padded to ten digits.
    const auto balance = AccountListViewController::balanceAccNumber(2, QStringLiteral("۷"), 1);
    ASSERT_TRUE(balance.has_value());
    EXPECT_EQ(balance->cmd, 2);
    // Code, password length, password, type, account.
    EXPECT_EQ(balance->text, QStringLiteral("2412341") + QStringLiteral("0000000007"));
    EXPECT_TRUE(balance->bytes.isEmpty());

    const auto last = AccountListViewController::balanceAccNumber(48, QStringLiteral("۱۰۰۲۰۰۳۰۰"), 2);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->cmd, 48);
    EXPECT_TRUE(last->text.isEmpty());
    // [last index][48][password length][password digits][type][ten account digits]
    const QByteArray expected = QByteArray::fromHex("113004010203040200010000020000030000");
    EXPECT_EQ(last->bytes, expected);

    // No other code sends from the picker.
    EXPECT_FALSE(AccountListViewController::balanceAccNumber(34, QStringLiteral("۷"), 1).has_value());
    EXPECT_FALSE(AccountListViewController::balanceAccNumber(18, QStringLiteral("۷"), 1).has_value());
}
