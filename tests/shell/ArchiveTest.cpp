// The message archive screen: pages of twenty, newest first, read and unread
// images, opening a reply (notice or receipt through the feature registry),
// ticking and deleting, and a reply that vanished under the page.
#include <gtest/gtest.h>

#include <QPointer>

#include "ShellTestSupport.h"
#include "messaging/CommonResponseDTO.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "shell/ArchiveViewController.h"
#include "shell/FeatureReceiptViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/MessageViewController.h"
#include "store/ArchiveService.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"
#include "uikit/TNCheckBox.h"
#include "uikit/TNCheckBoxGroup.h"
#include "util/Utility.h"

namespace {

// The screen the archive is opened from.
class Host : public BaseViewController {};

// A receipt that records what the archive hands it.
class TestReceipt : public FeatureReceiptViewController {
public:
    // The registry's factory builds this screen with the parent it is given.
    explicit TestReceipt(QObject* parent) : FeatureReceiptViewController(parent) {}
    // One entry per setData call, so a reused screen shows every id it was asked to display, in
    // order.
    QList<int> shownIds;
    void viewDidLoad() override {
        FeatureReceiptViewController::viewDidLoad();
        // The tests leave the receipt with tapTag(1), so the back button made here must carry tag
        // 1.
        createReceiptBackButton(229, 1);
    }
    // Reads archiveID(), so the registry's open callback must call setArchiveID before setData
    // runs; OpeningRepliesByCode depends on that order.
    void setData() override { shownIds.append(archiveID()); }
};

class ArchiveTest : public ShellScreenTest {
protected:
    // The database must exist before archiveInsert or the archive screen can read anything.
    void SetUp() override {
        ShellScreenTest::SetUp();
        DatabaseSqlHelper::createDatabase();
        // The stored values are kept under a key made from the mobile number.
        UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
    }
    // Stores `count` replies with codes taken in turn from `codes`; answers their ids, oldest first.
    static QList<int> storeReplies(int count, const QList<int>& codes = {3}) {
        // Codes repeat in turn by i % codes.size(). With {3, 49} and 20 replies, ids 1, 3, 5 …
        // carry code 3 and ids 2, 4, 6 … carry code 49.
        QList<int> ids;
        for (int i = 0; i < count; ++i) {
            CommonResponseDTO r;
            r.commandType = codes.at(i % codes.size());
            r.accountType = 1;
            r.accountNumber = QStringLiteral("0100200300");
            // Receive date "030116" and time "1015" are what a notice shows in its time line as
            // 10:15 and year 1403.
            r.nextSegment = QStringLiteral("91250000000301150930");
            r.receiveDate = QStringLiteral("030116");
            r.receiveTime = QStringLiteral("1015");
            EXPECT_TRUE(DataBaseEngine::archiveInsert(r));
            // Taken right after each insert, so it is that insert's id; ids keep growing even
            // after older rows are trimmed.
            ids.append(DataBaseEngine::getArchiveMaxID());
        }
        return ids;
    }

    // host_->archive() pushes the page. settle() lets the push finish before the host is asked for
    // its page.
    ArchiveViewController* showArchive(ScreenDriver& driver) {
        host_ = new Host;
        driver.show(new NavigationController(host_));
        host_->archive();
        driver.settle();
        return host_->archiveViewController();
    }
    static NavigationController* nav(ScreenDriver& driver) {
        return qobject_cast<NavigationController*>(driver.window()->rootViewController());
    }
    // Slot order, right column then left. The name tells unread ("over"), read ("up") and empty
    // slots apart.
    static QStringList normalImages(ArchiveViewController* page) {
        QStringList out;
        for (Button* b : page->itemButtons()) out.append(b->backgroundImageForState(Button::Normal).name());
        return out;
    }
    // A slot's tag is the archive id it shows, or -1 for an empty slot.
    static QList<int> tags(ArchiveViewController* page) {
        QList<int> out;
        for (Button* b : page->itemButtons()) out.append(b->tag());
        return out;
    }
    // Returns nullptr when no slot shows that id.
    static Button* item(ArchiveViewController* page, int id) {
        for (Button* b : page->itemButtons())
            if (b->tag() == id) return b;
        return nullptr;
    }
    static void tick(ScreenDriver& driver, TNCheckBoxGroup* group, int index) {
        // The checkbox takes taps through its hidden button, so the tap goes there. A failed
        // ASSERT only leaves this helper, not the test.
        ASSERT_TRUE(driver.tap(group->radioButtons().at(index)->btnHidden()));
    }
    // QPointer turns null if the host is deleted, so tests can compare against it after
    // navigating.
    QPointer<Host> host_;
};

}  // namespace

// The page always builds twenty slots. With no rows each has tag -1, the empty image and no tap
// target, and neither checkbox column gets any data.
TEST_F(ArchiveTest, AnEmptyArchiveShowsTwentyEmptySlots) {
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(nav(driver)->topViewController(), page);
    ASSERT_EQ(page->itemButtons().size(), 20);
    for (Button* b : page->itemButtons()) {
        EXPECT_EQ(b->tag(), -1);
        EXPECT_EQ(b->backgroundImageForState(Button::Normal).name(), QStringLiteral("archive_empty.jpg"));
        EXPECT_FALSE(b->hasTargets(ControlEvent::TouchUpInside));
    }
    EXPECT_TRUE(page->rightCheckGroup()->checkBoxData().isEmpty());
    EXPECT_TRUE(page->leftCheckGroup()->checkBoxData().isEmpty());
    // No next button; the back button alone, at grid x 75.
    EXPECT_EQ(page->nextButton(), nullptr);
    ASSERT_NE(page->backButton(), nullptr);
    EXPECT_EQ(page->backButton()->tag(), ArchiveViewController::kBackButtonTag);
    // Grid x 75 lands at 100 here and grid x 35 at 46 on the second page, matching a 4/3 scale
    // with the fraction dropped.
    EXPECT_EQ(page->backButton()->frame().x(), 100.0);
    EXPECT_EQ(
        page->strHelpMessage(),
        QStringLiteral(
            "حداكثر بيست پيام رسيده از بانك تاوش را در اين قسمت مشاهده مي فرماييد. در صورت تكميل بودن قسمت "
            "بايگاني و دريافت پيام جديد پيام آخر حذف شده و پيام رسيده به ابتداي ليست اضافه خواهد شد"));
    // Delete with nothing ticked asks nothing.
    EXPECT_TRUE(driver.tap(page->removeButton()));
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    driver.savePng(QStringLiteral("shellC_archive_empty"));

    EXPECT_TRUE(driver.tapTag(ArchiveViewController::kBackButtonTag));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), host_.data());
}

// One code-1 reply fills slot 0 with its unread image, and its checkbox identifier is the id as
// text.
TEST_F(ArchiveTest, OneReplyUnreadThenReadNewestFirst) {
    const QList<int> ids = storeReplies(1, {1});
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    QStringList images = normalImages(page);
    EXPECT_EQ(images.at(0), QStringLiteral("archive_message_over.jpg"));  // unread
    EXPECT_EQ(images.at(1), QStringLiteral("archive_empty.jpg"));
    EXPECT_EQ(tags(page).at(0), ids.at(0));
    EXPECT_EQ(page->rightCheckGroup()->checkBoxData().size(), 1);
    EXPECT_EQ(page->rightCheckGroup()->checkBoxData().at(0)->identifier, QString::number(ids.at(0)));

    // A notice reply: its text with the receive time line, and it is read now.
    EXPECT_TRUE(driver.tap(item(page, ids.at(0))));
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(notice, nullptr);
    // Time "1015" becomes 10:15 and date "030116" becomes 1403/01/16, both in Persian digits after
    // the reply's text.
    EXPECT_EQ(notice->message(), QStringLiteral("كليه حسابهاي شما بروز شدند") + QStringLiteral(" \n ") +
                                     QStringLiteral("زمان دریافت: ") + QStringLiteral("۱۰:۱۵-۱۴۰۳/۰۱/۱۶"));
    EXPECT_EQ(DataBaseEngine::archiveRead(ids.at(0)).isRead, 1);
    driver.savePng(QStringLiteral("shellC_archive_notice_time_line"));
    EXPECT_TRUE(driver.tapTag(1));  // the notice's back
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), page);
    // By the time the page is shown again, slot 0 has switched to the read image.
    EXPECT_EQ(normalImages(page).at(0), QStringLiteral("archive_message_up.jpg"));
}

// Twenty replies fill both columns exactly, so the next button is absent and the back button stays
// at its single-button place.
TEST_F(ArchiveTest, TwentyRepliesFillOnePageWithoutNext) {
    const QList<int> ids = storeReplies(20, {3, 49});
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    // Newest first, right column then left.
    QList<int> expected;
    for (int i = 19; i >= 0; --i) expected.append(ids.at(i));
    EXPECT_EQ(tags(page), expected);
    EXPECT_EQ(page->nextButton(), nullptr);
    EXPECT_EQ(page->backButton()->frame().x(), 100.0);
    // Unread images in both columns: slot 0 (id 20, code 49), slot 19 (id 1, code 3).
    EXPECT_EQ(normalImages(page).at(0), QStringLiteral("archive_lasttrans_over.jpg"));
    EXPECT_EQ(normalImages(page).at(19), QStringLiteral("archive_balance_over.jpg"));
    EXPECT_EQ(page->leftCheckGroup()->checkBoxData().size(), 10);
    // Each column's boxes sit beside their buttons: box k level with button k.
    const QList<Button*> buttons = page->itemButtons();
    const QList<TNImageCheckbox*> boxes = page->rightCheckGroup()->radioButtons();
    ASSERT_EQ(boxes.size(), 10);
    // Compares the spacing of the first two buttons with the first two boxes; the 1.0 tolerance
    // allows for rounding in the grid-to-pixel scaling.
    const double firstStep = buttons.at(1)->frame().y() - buttons.at(0)->frame().y();
    const double boxStep = boxes.at(1)->frame().y() - boxes.at(0)->frame().y();
    EXPECT_NEAR(boxStep, firstStep, 1.0);

    // A read reply shows its read image.
    ASSERT_TRUE(ArchiveService::setRead(ids.at(19)));
    page->loadMessages();
    EXPECT_EQ(normalImages(page).at(0), QStringLiteral("archive_lasttrans_up.jpg"));
    driver.savePng(QStringLiteral("shellC_archive_twenty"));
}

// A twenty-first reply adds a next button and moves the back button left to make room.
TEST_F(ArchiveTest, TwentyOneRepliesOpenASecondPage) {
    const QList<int> ids = storeReplies(21, {1, 3, 17, 49});
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    ASSERT_NE(page->nextButton(), nullptr);
    EXPECT_EQ(page->backButton()->frame().x(), 46.0);  // grid x 35
    EXPECT_EQ(page->nextButton()->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("button_next_up.png"));
    driver.savePng(QStringLiteral("shellC_archive_page1_of_21"));

    EXPECT_TRUE(driver.tap(page->nextButton()));
    driver.settle();
    auto* second = qobject_cast<ArchiveViewController*>(nav(driver)->topViewController());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, page);
    // The second page starts from the twenty-first row, newest first, so only the oldest reply
    // remains for it.
    EXPECT_EQ(second->startIndex(), 20);
    // The oldest reply alone, at the top of the right column.
    EXPECT_EQ(tags(second).at(0), ids.at(0));
    for (int i = 1; i < 20; ++i) EXPECT_EQ(tags(second).at(i), -1);
    EXPECT_EQ(second->nextButton(), nullptr);
    EXPECT_EQ(second->backButton()->frame().x(), 100.0);
    driver.savePng(QStringLiteral("shellC_archive_page2"));

    // Page 2 is the stack's: gone once left.
    QPointer<ArchiveViewController> guard(second);
    EXPECT_TRUE(driver.tap(second->backButton()));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), page);
    EXPECT_TRUE(guard.isNull());
}

// The forty-first insert trims the oldest row, so ids.at(0) is gone. Page one shows ids.at(40) to
// ids.at(21) and page two ids.at(20) to ids.at(1).
TEST_F(ArchiveTest, FortyOneRepliesKeepTheNewestForty) {
    const QList<int> ids = storeReplies(41);
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 40);
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    EXPECT_EQ(tags(page).first(), ids.at(40));
    EXPECT_EQ(tags(page).last(), ids.at(21));
    EXPECT_TRUE(driver.tap(page->nextButton()));
    driver.settle();
    auto* second = qobject_cast<ArchiveViewController*>(nav(driver)->topViewController());
    ASSERT_NE(second, nullptr);
    QList<int> expected;
    for (int i = 20; i >= 1; --i) expected.append(ids.at(i));
    EXPECT_EQ(tags(second), expected);
    EXPECT_EQ(second->leftCheckGroup()->checkBoxData().size(), 10);
}

TEST_F(ArchiveTest, OpeningRepliesByCode) {
    // Oldest first: code 0, 15, 45 (no screen), 3 (receipt), 5 (receipt, shared screen), 121.
    const QList<int> ids = storeReplies(6, {0, 15, 45, 3, 5, 121});
    int made = 0;
    QList<int> opened;
    // Codes 3, 5 and 49 share one receipt entry. `made` counts the factory calls and `opened`
    // records each id passed to the open callback.
    FeatureRegistry::registerReceipt({3, 5, 49}, {QStringLiteral("TestReceipt"),
                                                  [&made](QObject* parent) -> ViewController* {
                                                      ++made;
                                                      return new TestReceipt(parent);
                                                  },
                                                  [&opened](ViewController* screen, int id) {
                                                      opened.append(id);
                                                      if (auto* r = dynamic_cast<TestReceipt*>(screen))
                                                          r->setArchiveID(id);
                                                  }});
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);

    // Code 0: the password notice; the item stays unread.
    EXPECT_TRUE(driver.tap(item(page, ids.at(0))));
    driver.settle();
    auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("رمز ورود شما با موفقيت تغيير يافت"));
    // Code 0 opens the notice without marking the row read, unlike code 15 below.
    EXPECT_EQ(DataBaseEngine::archiveRead(ids.at(0)).isRead, 0);
    driver.tapTag(1);
    driver.settle();

    // Code 15: the same notice, marked read.
    EXPECT_TRUE(driver.tap(item(page, ids.at(1))));
    driver.settle();
    // The same MessageViewController is kept and reused, which is why the pointer taken for code 0
    // still works here.
    EXPECT_EQ(notice->message(), QStringLiteral("رمز ورود شما با موفقيت تغيير يافت"));
    EXPECT_EQ(DataBaseEngine::archiveRead(ids.at(1)).isRead, 1);
    driver.tapTag(1);
    driver.settle();

    // Code 45: nothing opens, nothing marked.
    EXPECT_TRUE(driver.tap(item(page, ids.at(2))));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), page);
    EXPECT_EQ(DataBaseEngine::archiveRead(ids.at(2)).isRead, 0);

    // Code 3: its receipt with the archive id, made once; the item shows its read image at once.
    Button* balance = item(page, ids.at(3));
    EXPECT_TRUE(driver.tap(balance));
    // The read image is set at tap time, before settle(), not on the page's return.
    EXPECT_EQ(balance->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("archive_balance_up.jpg"));
    driver.settle();
    auto* receipt = dynamic_cast<TestReceipt*>(nav(driver)->topViewController());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->shownIds, QList<int>{ids.at(3)});
    EXPECT_EQ(DataBaseEngine::archiveRead(ids.at(3)).isRead, 1);
    // The receipt's frame is set to the archive page's bounds.
    EXPECT_EQ(receipt->view()->frame(), page->view()->bounds());
    driver.tapTag(1);
    driver.settle();

    // Code 5: the same kept screen, now with the other row.
    EXPECT_TRUE(driver.tap(item(page, ids.at(4))));
    driver.settle();
    // Code 5 reuses the receipt made for code 3: `made` stays 1 and the screen shows a second id.
    EXPECT_EQ(nav(driver)->topViewController(), receipt);
    EXPECT_EQ(receipt->shownIds, (QList<int>{ids.at(3), ids.at(4)}));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(opened, (QList<int>{ids.at(3), ids.at(4)}));
    driver.tapTag(1);
    driver.settle();

    // Code 121: the separation notice with its time line and its own read image.
    Button* separation = item(page, ids.at(5));
    EXPECT_TRUE(driver.tap(separation));
    driver.settle();
    EXPECT_TRUE(notice->message().startsWith(QStringLiteral("عملیات انفصال از کارت با موفقیت انجام شد.") +
                                             QStringLiteral(" \n ")));
    driver.tapTag(1);
    driver.settle();
    // Code 121 has its own image set; once opened it shows the read variant.
    EXPECT_EQ(item(page, ids.at(5))->backgroundImageForState(Button::Normal).name(),
              QStringLiteral("archive_button_enfesal_up.png"));
}

// Forty rows are kept but ids go on to 100. A slot tagged 100 must still open its reply and must
// not collide with the back button's tag.
TEST_F(ArchiveTest, TheHundredthReplyOpens) {
    // Ids go on growing past the forty kept: the newest here is id 100.
    const QList<int> ids = storeReplies(100, {1});
    ASSERT_EQ(ids.last(), 100);
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    Button* hundredth = item(page, 100);
    ASSERT_NE(hundredth, nullptr);
    EXPECT_NE(page->backButton()->tag(), 100);
    EXPECT_TRUE(driver.tap(hundredth));
    driver.settle();
    EXPECT_NE(qobject_cast<MessageViewController*>(nav(driver)->topViewController()), nullptr);
    EXPECT_EQ(DataBaseEngine::archiveRead(100).isRead, 1);
}

// Twelve replies fill ten slots on the right and two on the left.
TEST_F(ArchiveTest, TickAllAndDeleteAfterConfirmation) {
    const QList<int> ids = storeReplies(12, {3});
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    TNCheckBoxGroup* all = page->singleCheckGroup();
    ASSERT_NE(all, nullptr);

    // Tick all ticks every filled slot of both columns; unticking clears them.
    tick(driver, all, 0);
    EXPECT_EQ(page->rightCheckGroup()->checkedCheckBoxes().size(), 10);
    EXPECT_EQ(page->leftCheckGroup()->checkedCheckBoxes().size(), 2);
    tick(driver, all, 0);
    EXPECT_TRUE(page->rightCheckGroup()->checkedCheckBoxes().isEmpty());
    EXPECT_TRUE(page->leftCheckGroup()->checkedCheckBoxes().isEmpty());

    // Tick the newest and the oldest.
    tick(driver, page->rightCheckGroup(), 0);
    // Left index 1 is slot 11, the oldest reply ids.at(0); right index 0 is the newest,
    // ids.at(11).
    tick(driver, page->leftCheckGroup(), 1);
    EXPECT_TRUE(driver.tap(page->removeButton()));
    driver.settle();
    QList<AlertView*> alerts = AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->title(), QStringLiteral("هشدار!"));
    EXPECT_EQ(alerts[0]->message(), QStringLiteral("آیا مایل به حذف بایگانی مورد نظر میباشید?"));
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), QStringLiteral("خیر"));
    EXPECT_EQ(alerts[0]->buttonTitleAtIndex(1), QStringLiteral("بله"));
    driver.savePng(QStringLiteral("shellC_archive_delete_confirmation"));

    // "خیر": everything stays, ticked as it was.
    EXPECT_TRUE(driver.tap(alerts[0]->buttonAtIndex(0)));
    driver.settle();
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 12);
    EXPECT_EQ(page->rightCheckGroup()->checkedCheckBoxes().size(), 1);
    EXPECT_EQ(page->leftCheckGroup()->checkedCheckBoxes().size(), 1);

    // "بله": exactly the ticked ones go; the page is rebuilt unticked.
    EXPECT_TRUE(driver.tap(page->removeButton()));
    driver.settle();
    alerts = AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    // Index 1 confirms. Only the two ticked rows go, leaving 10.
    EXPECT_TRUE(driver.tap(alerts[0]->buttonAtIndex(1)));
    driver.settle();
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 10);
    // getCMDByID answers -1 for an id no longer stored.
    EXPECT_EQ(DataBaseEngine::getCMDByID(ids.at(11)), -1);
    EXPECT_EQ(DataBaseEngine::getCMDByID(ids.at(0)), -1);
    QList<int> expected;
    // The rebuilt page shows ids.at(10) to ids.at(1), newest first, then ten empty slots.
    for (int i = 10; i >= 1; --i) expected.append(ids.at(i));
    expected += QList<int>(10, -1);
    EXPECT_EQ(tags(page), expected);
    EXPECT_TRUE(page->singleCheckGroup()->checkedCheckBoxes().isEmpty());
    EXPECT_TRUE(page->rightCheckGroup()->checkedCheckBoxes().isEmpty());

    // Tick-all still works on the rebuilt page.
    tick(driver, page->singleCheckGroup(), 0);
    EXPECT_EQ(page->rightCheckGroup()->checkedCheckBoxes().size(), 10);
}

TEST_F(ArchiveTest, AVanishedRowShowsNothingAndReloads) {
    const QList<int> ids = storeReplies(3, {1});
    ScreenDriver driver;
    ArchiveViewController* page = showArchive(driver);
    Button* middle = item(page, ids.at(1));
    ASSERT_NE(middle, nullptr);
    // Removed behind the page's back (another page, or a new arrival's trim).
    ASSERT_TRUE(ArchiveService::removeArchive(ids.at(1)));
    // Tapping the stale slot opens no notice: the page stays on top and reloads, closing the gap
    // so the two remaining ids fill slots 0 and 1.
    EXPECT_TRUE(driver.tap(middle));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), page);
    EXPECT_EQ(page->messageViewController(), nullptr);
    QList<int> expected{ids.at(2), ids.at(0)};
    expected += QList<int>(18, -1);
    EXPECT_EQ(tags(page), expected);
}

TEST_F(ArchiveTest, TheMessageButtonOpensTheArchiveAndHides) {
    storeReplies(2, {1});
    // "YES" under kMessageKey makes the host show its message button.
    Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey), QStringLiteral("YES"));
    ScreenDriver driver;
    host_ = new Host;
    driver.show(new NavigationController(host_));
    ASSERT_FALSE(host_->btnMessage()->isHidden());
    // Tag -3 is the message button. Tapping it writes "NO", hides the button and opens the archive
    // at its first page.
    EXPECT_TRUE(driver.tapTag(-3));
    driver.settle();
    EXPECT_EQ(Utility::getUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey)),
              QStringLiteral("NO"));
    EXPECT_TRUE(host_->btnMessage()->isHidden());
    auto* page = qobject_cast<ArchiveViewController*>(nav(driver)->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->startIndex(), 0);
    // With two replies the newest, id 2, sits in slot 0, so slot 1 holds id 1. The archive's own
    // message button is hidden too.
    EXPECT_EQ(page->itemButtons().at(1)->tag(), 1);
    EXPECT_TRUE(page->btnMessage()->isHidden());
}
