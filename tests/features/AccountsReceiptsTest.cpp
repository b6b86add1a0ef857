// The balance and last-transactions receipts, opened from archived replies the
// way the archive opens them: through the accounts area's registration.
#include <QPointer>

#include "AccountsTestSupport.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/accounts/BalanceViewController.h"
#include "features/accounts/LastTransViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/ArchiveViewController.h"

using namespace accounts_test;

namespace {

// One expected receipt row: `amount` is a sign, a space and the amount in comma-grouped Persian
// digits; `dateTime` is the year, month and day, then a dash and the hour and minute. A default
// `Row{}` has two empty strings, which is how `expectRows` checks an unfilled row.
struct Row {
    QString amount;
    QString dateTime;
};

// The rows those seven show, worked out by hand.
const QList<Row> kSevenRows = {
    {"+ ۵۰۰,۰۰۰", "۱۴۰۳/۰۱/۱۵-۰۹:۳۰"},       {"- ۲,۰۰۰,۰۰۰", "۱۴۰۳/۰۱/۱۲-۱۴:۱۵"},
    {"+ ۱۶,۰۰۰,۰۰۰", "۱۴۰۳/۰۲/۲۸-۱۱:۰۰"},    {"- ۱,۵۰۰", "۱۴۰۳/۰۳/۰۱-۰۸:۰۰"},
    {"+ ۲۵,۰۰۰", "۱۴۰۳/۰۳/۰۲-۰۹:۰۵"},        {"- ۷۵۰", "۱۴۰۳/۰۳/۰۳-۱۰:۱۰"},
    {"+ ۱,۲۳۴,۵۶۷,۸۹۰", "۱۴۰۳/۰۳/۰۴-۱۱:۲۰"},
};

// Each test registers the accounts features, stores a reply in the archive and then drives the
// real archive screen to open it, so it goes through the same lookup the app uses.
class AccountsReceiptsTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        // This runs after the base setup, so the registration is in place before any test opens
        // the archive and asks which screen a reply code maps to.
        registerAccountsFeatures();
    }

    // The archive opened from the opener, and the item of `id` tapped.
    ViewController* openFromArchive(ScreenDriver& driver, int id) {
        // The opener is kept in `opener_` so a test can later return to the same archive
        // controller, as the balance test does after tapping Back.
        opener_ = showOpener(driver);
        opener_->archive();
        driver.settle();
        ArchiveViewController* archive = opener_->archiveViewController();
        EXPECT_NE(archive, nullptr);
        // The failed expectation is non-fatal, so returning nullptr here makes the caller's
        // `ASSERT_NE` stop the test.
        if (!archive) return nullptr;
        // Archive buttons carry the archive ID as their tag. If no tag matches, nothing is tapped
        // and the archive itself is returned, which fails the caller's cast check.
        for (Button* b : archive->itemButtons()) {
            if (b->tag() == id) {
                EXPECT_TRUE(driver.tap(b));
            }
        }
        driver.settle();
        return nav(driver)->topViewController();
    }

    // Pairs amount labels with date labels by index; this relies on both lists having the same
    // length.
    static QList<Row> rows(LastTransViewController* screen) {
        QList<Row> out;
        const QList<Label*> amounts = screen->lblLastTransferBalance();
        const QList<Label*> stamps = screen->lblActionDateTime();
        for (int i = 0; i < amounts.size(); ++i) out.append({amounts[i]->text(), stamps[i]->text()});
        return out;
    }
    // The page must always lay out exactly `kRowsLaidOut` rows. Rows past `expected` must be
    // blank, so a leftover or phantom row fails with its index.
    static void expectRows(const QList<Row>& shown, const QList<Row>& expected) {
        ASSERT_EQ(shown.size(), LastTransViewController::kRowsLaidOut);
        for (int i = 0; i < shown.size(); ++i) {
            const Row want = i < expected.size() ? expected[i] : Row{};
            EXPECT_EQ(shown[i].amount, want.amount) << "row " << i;
            EXPECT_EQ(shown[i].dateTime, want.dateTime) << "row " << i;
        }
    }

    // `QPointer` turns null if the opener is destroyed, rather than leaving a dangling pointer.
    QPointer<Opener> opener_;
};

}  // namespace

// Reply codes 5 and 49 both resolve to the last-transactions screen; only 3 opens the balance
// receipt.
TEST_F(AccountsReceiptsTest, TheRegistrationCoversRepliesThreeFiveAndFortyNine) {
    EXPECT_EQ(FeatureRegistry::receiptCodes(), (QList<int>{3, 5, 49}));
    EXPECT_EQ(FeatureRegistry::receipt(3)->name, QStringLiteral("BalanceViewController"));
    EXPECT_EQ(FeatureRegistry::receipt(5)->name, QStringLiteral("LastTransViewController"));
    EXPECT_EQ(FeatureRegistry::receipt(49)->name, QStringLiteral("LastTransViewController"));
}

// The reply text is the length digit "7", the seven balance digits, then "030115" and "0930". The
// screen prefixes "14" to the year, giving ۱۴۰۳/۰۱/۱۵. Account type 4 and the padded account
// "0000500600" are stored with the reply.
TEST_F(AccountsReceiptsTest, BalanceReceiptShowsTheReplyInPersian) {
    // Balance 1234567 (seven digits), read by the bank 1403/01/15 09:30.
    const int id = storeReply(
        3,
        QStringLiteral("7") + QStringLiteral("1234567") + QStringLiteral("030115") + QStringLiteral("0930"),
        4, QStringLiteral("0000500600"));
    ScreenDriver driver;
    auto* receipt = qobject_cast<BalanceViewController*>(openFromArchive(driver, id));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->archiveID(), id);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("كوتاه مدت"));
    // Leading zeros of the stored account are dropped, so "0000500600" shows as ۵۰۰۶۰۰.
    EXPECT_EQ(receipt->lblAccountNumber()->text(), QStringLiteral("۵۰۰۶۰۰"));
    EXPECT_EQ(receipt->lblAccountBalance()->text(), QStringLiteral("۱,۲۳۴,۵۶۷"));
    EXPECT_EQ(receipt->lblActionDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    // The receive time, not the bank's time.
    EXPECT_EQ(receipt->lblReceiveTime()->text(), QStringLiteral("۱۰:۱۵"));
    EXPECT_EQ(receipt->lblDateTime()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۶-۱۰:۱۵"));
    EXPECT_EQ(receipt->strHelpMessage(),
              QStringLiteral("موجودي حساب در اين صفحه قابل مشاهده مي باشد. تاريخ و ساعت دريافت موجودي از "
                             "پايگاه داده بانك تاوش در صفحه نمايش داده شده است. همچنين زمان دريافت پيام توسط "
                             "تلفن همراه در پايان صفحه ثبت شده است"));
    EXPECT_TRUE(driver.visibleLabels().contains(QStringLiteral("۱,۲۳۴,۵۶۷")));
    driver.savePng(QStringLiteral("shellC_receipt_balance"));

    // Back (tag 1) returns to the archive; another row reopens the same screen with that row.
    EXPECT_TRUE(driver.tapTag(1));
    driver.settle();
    ArchiveViewController* archive = opener_->archiveViewController();
    EXPECT_EQ(nav(driver)->topViewController(), archive);
    // The second reply is "1", "0" (a one-digit balance of zero), then the date and time, stored
    // with account type 1.
    const int second = storeReply(3, QStringLiteral("10") + QStringLiteral("0301150930"), 1);
    // The archive list is reloaded so the new reply gets a button.
    archive->loadMessages();
    for (Button* b : archive->itemButtons()) {
        if (b->tag() == second) {
            EXPECT_TRUE(driver.tap(b));
        }
    }
    driver.settle();
    // The archive reuses the same receipt controller and refills it with the tapped reply rather
    // than pushing a new one.
    EXPECT_EQ(nav(driver)->topViewController(), receipt);
    EXPECT_EQ(receipt->lblAccountBalance()->text(), QStringLiteral("۰"));
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
}

// "9125000000" is the header: the length digit 9, then the nine-digit balance 125000000. The seven
// transactions follow, then "030305", which is too short to be a transaction and so is not
// counted.
TEST_F(AccountsReceiptsTest, SevenTransactionsShowFourThenThree) {
    // A trailing scrap (the start of an eighth) is no transaction.
    const int id =
        storeReply(49, QStringLiteral("9125000000") + kSevenTransactions + QStringLiteral("030305"));
    ScreenDriver driver;
    auto* page1 = qobject_cast<LastTransViewController*>(openFromArchive(driver, id));
    ASSERT_NE(page1, nullptr);
    EXPECT_EQ(page1->pageNO(), 1);
    EXPECT_EQ(page1->lastTransDTO().lastTransCount, 7);
    EXPECT_EQ(page1->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(page1->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(page1->lblAccountBalance()->text(), QStringLiteral("۱۲۵,۰۰۰,۰۰۰"));
    EXPECT_EQ(page1->lblReceiveDateTime()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۶ ۱۰:۱۵"));
    // Page 1 holds the first four transactions; the remaining rows stay blank.
    expectRows(rows(page1), kSevenRows.mid(0, 4));
    ASSERT_NE(page1->btnBack(), nullptr);
    ASSERT_NE(page1->btnNext(), nullptr);
    EXPECT_EQ(page1->btnBack()->tag(), 100);
    // The Back button sits further left when a Next button shares its row.
    EXPECT_EQ(page1->btnBack()->frame().x(), 46.0);  // grid x 35
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("shellC_receipt_lasttrans_page1"));

    // Next pushes a new controller for page 2 with the same archive ID, rather than reusing page
    // 1.
    EXPECT_TRUE(driver.tap(page1->btnNext()));
    driver.settle();
    auto* page2 = qobject_cast<LastTransViewController*>(nav(driver)->topViewController());
    ASSERT_NE(page2, nullptr);
    ASSERT_NE(page2, page1);
    EXPECT_EQ(page2->pageNO(), 2);
    EXPECT_EQ(page2->archiveID(), id);
    // The header labels are only created on page 1.
    EXPECT_EQ(page2->lblAccountType(), nullptr);  // no header on page 2
    expectRows(rows(page2), kSevenRows.mid(4));
    EXPECT_EQ(page2->btnNext(), nullptr);
    // With no Next button on the last page, Back moves to the position a single-page receipt also
    // uses.
    EXPECT_EQ(page2->btnBack()->frame().x(), 100.0);  // grid x 75
    driver.savePng(QStringLiteral("shellC_receipt_lasttrans_page2"));

    // The stack owns page 2: leaving it ends it, and the next tap makes a new one.
    QPointer<LastTransViewController> gone(page2);
    EXPECT_TRUE(driver.tap(page2->btnBack()));
    driver.settle();
    EXPECT_EQ(nav(driver)->topViewController(), page1);
    // Popping page 2 deletes it, which `gone` detects by turning null.
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(driver.tap(page1->btnNext()));
    driver.settle();
    auto* again = qobject_cast<LastTransViewController*>(nav(driver)->topViewController());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, page1);
    expectRows(rows(again), kSevenRows.mid(4));
}

// Each transaction is ten digits of year, month, day, hour and minute, a sign digit (1 shows "+",
// 0 shows "-") and a length-prefixed amount. For example, "1" then "6500000" reads as six digits,
// 500000, and is shown as "+ ۵۰۰,۰۰۰".
TEST_F(AccountsReceiptsTest, FourTransactionsFitOnePageTenFillBoth) {
    // The first four of the seven.
    const QString firstFour = QStringLiteral(
        "0301150930"
        "1"
        "6500000"
        "0301121415"
        "0"
        "72000000"
        "0302281100"
        "1"
        "816000000"
        "0303010800"
        "0"
        "41500");
    const int fourId = storeReply(49, QStringLiteral("9125000000") + firstFour);
    ScreenDriver driver;
    auto* page = qobject_cast<LastTransViewController*>(openFromArchive(driver, fourId));
    ASSERT_NE(page, nullptr);
    expectRows(rows(page), kSevenRows.mid(0, 4));
    EXPECT_EQ(page->btnNext(), nullptr);
    // A single page has no Next button, so Back takes the position page 2 also uses.
    EXPECT_EQ(page->btnBack()->frame().x(), 100.0);

    // Ten: page 2 shows the fifth to the tenth, six rows.
    const QString threeMore = QStringLiteral(
        "0303051200"
        "0"
        "11"
        "0303061300"
        "1"
        "222"
        "0303071400"
        "0"
        "3333");
    QList<Row> ten = kSevenRows;
    // The amounts "11", "222" and "3333" read as the lengths 1, 2 and 3 followed by 1, 22 and 333.
    ten += {{"- ۱", "۱۴۰۳/۰۳/۰۵-۱۲:۰۰"}, {"+ ۲۲", "۱۴۰۳/۰۳/۰۶-۱۳:۰۰"}, {"- ۳۳۳", "۱۴۰۳/۰۳/۰۷-۱۴:۰۰"}};
    const int tenId = storeReply(49, QStringLiteral("9125000000") + kSevenTransactions + threeMore);
    // Pointing the open page at another archive ID and reloading it re-reads the reply in place;
    // the Next button appears because ten rows no longer fit on one page.
    page->setArchiveID(tenId);
    page->loadMessages();
    expectRows(rows(page), ten.mid(0, 4));
    ASSERT_NE(page->btnNext(), nullptr);
    EXPECT_TRUE(driver.tap(page->btnNext()));
    driver.settle();
    auto* page2 = qobject_cast<LastTransViewController*>(nav(driver)->topViewController());
    ASSERT_NE(page2, nullptr);
    // Page 2 holds transactions five to ten, filling all six laid-out rows.
    expectRows(rows(page2), ten.mid(4));
    driver.savePng(QStringLiteral("shellC_receipt_lasttrans_ten_page2"));
}

// Reply 5 starts with a length-prefixed balance, "4" then 5000, with no account header digits.
// Each transaction ends with a two-digit field, "17" and "18", that no row displays.
TEST_F(AccountsReceiptsTest, ReplyFiveOpensTheSameReceipt) {
    // Reply 5: at most three transactions, each with a fifth field not shown.
    const int id =
        storeReply(5,
                   QStringLiteral("45000") + QStringLiteral("0301150930") + QStringLiteral("0") +
                       QStringLiteral("3120") + QStringLiteral("17") + QStringLiteral("0301160931") +
                       QStringLiteral("1") + QStringLiteral("3450") + QStringLiteral("18"),
                   2, QStringLiteral("0200300400"));
    ScreenDriver driver;
    auto* page = qobject_cast<LastTransViewController*>(openFromArchive(driver, id));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblAccountType()->text(), QStringLiteral("قرض الحسنه"));
    EXPECT_EQ(page->lblAccountBalance()->text(), QStringLiteral("۵,۰۰۰"));
    expectRows(rows(page), {{"- ۱۲۰", "۱۴۰۳/۰۱/۱۵-۰۹:۳۰"}, {"+ ۴۵۰", "۱۴۰۳/۰۱/۱۶-۰۹:۳۱"}});
    EXPECT_EQ(page->btnNext(), nullptr);
    // Opening a reply from the archive marks its archive record as read.
    EXPECT_EQ(DataBaseEngine::archiveRead(id).isRead, 1);
}

// "912345" declares nine balance digits but supplies five. The balance and every row are left
// blank, while the account number and receive time still come from the stored record.
TEST_F(AccountsReceiptsTest, AReplyCutShortShowsWhatWasReadAndTheWarning) {
    // The balance says nine digits but only five follow: nothing whole to show.
    const int id = storeReply(49, QStringLiteral("912345"));
    ScreenDriver driver;
    auto* page = qobject_cast<LastTransViewController*>(openFromArchive(driver, id));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(page->lblReceiveDateTime()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۶ ۱۰:۱۵"));
    expectRows(rows(page), {});
    EXPECT_EQ(page->btnNext(), nullptr);
    const auto alerts = AlertPresenter::recorded();
    // Exactly one alert is raised, so the parse failure is reported once, not once per field.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].kind, AlertRequest::Kind::Plain);
    // In Persian, the app's own words.
    EXPECT_EQ(alerts[0].title, QStringLiteral("پیام سیستم"));
    EXPECT_EQ(alerts[0].message, QStringLiteral("خطا در استخراج اطلاعات"));
    EXPECT_EQ(alerts[0].cancelTitle, QStringLiteral("برگشت"));
    driver.settle();
    driver.savePng(QStringLiteral("shellC_receipt_lasttrans_cut_short"));
}
