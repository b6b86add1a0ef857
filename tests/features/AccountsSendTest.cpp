// Balance and last transactions sent from the account picker to the demo bank
// on loopback, then read on their receipts; and what the user sees when the
// gateway fails (HTTP 500) or cannot be reached at all.
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <memory>

#include "AccountsTestSupport.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/accounts/BalanceViewController.h"
#include "features/accounts/LastTransViewController.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/AccountListViewController.h"
#include "shell/ArchiveViewController.h"
#include "shell/MessageViewController.h"
#include "store/ArchiveService.h"
#include "support/DemoBankStarter.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

using namespace accounts_test;

namespace {

class AccountsSendTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerAccountsFeatures();
        registerWithAccounts();

        bank_ = startDemoBank(dir_.file(QStringLiteral("bank-ca.pem")));
        ASSERT_NE(bank_, nullptr);
    }
    void TearDown() override {
        bank_.reset();
        FeatureScreenTest::TearDown();
    }

    // Opens the picker for `cmd`, taps the account shown as `title` and waits
    // until the send is over and the picker has closed.
    AccountListViewController* pickAndSend(ScreenDriver& driver, int cmd, const QString& title) {
        opener_->getAccountList(cmd, false, QString());
        driver.settle();
        AccountListViewController* picker = opener_->accountListViewController();
        EXPECT_NE(picker, nullptr);
        if (!picker) return nullptr;
        EXPECT_EQ(nav(driver)->topViewController(), picker);
        EXPECT_TRUE(driver.tapText(title));
        EXPECT_TRUE(driver.waitFor(
            [&] {
                MBProgressHUD* hud = picker->HUD();
                return hud && hud->isFinished() && nav(driver)->topViewController() != picker;
            },
            40000));
        driver.settle();
        return picker;
    }

    ViewController* openNewestFromArchive(ScreenDriver& driver) {
        opener_->archive();
        driver.settle();
        ArchiveViewController* archive = opener_->archiveViewController();
        EXPECT_NE(archive, nullptr);
        if (!archive || archive->itemButtons().isEmpty()) return nullptr;
        EXPECT_TRUE(driver.tap(archive->itemButtons().first()));
        driver.settle();
        return nav(driver)->topViewController();
    }

    std::unique_ptr<demobank::DemoBank> bank_;
    QPointer<Opener> opener_;
};

}  // namespace

TEST_F(AccountsSendTest, BalanceThroughThePickerLandsInTheArchiveAndOnItsReceipt) {
    ScreenDriver driver;
    opener_ = showOpener(driver);
    AccountListViewController* picker = pickAndSend(driver, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ASSERT_NE(picker, nullptr);

    // The bank got the balance request of the padded account; reply 3 is archived.
    const auto received = bank_->received();
    ASSERT_FALSE(received.isEmpty());
    EXPECT_EQ(received.last().endpoint, QStringLiteral("execute"));
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);
    EXPECT_EQ(ArchiveService::getCMDByID(DataBaseEngine::getArchiveMaxID()), 3);
    // The picker closed on the menu; the reply sound was asked for and the message button shows.
    EXPECT_EQ(nav(driver)->topViewController(), opener_.data());
    EXPECT_GE(SoundPlayer::playCount(), 1);
    EXPECT_EQ(Utility::getUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey)),
              QStringLiteral("YES"));
    EXPECT_FALSE(opener_->btnMessage()->isHidden());
    EXPECT_TRUE(Globals::pendingMessage().isEmpty());
    driver.savePng(QStringLiteral("shellC_send_balance_menu_with_message_button"));

    auto* receipt = qobject_cast<BalanceViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblAccountBalance()->text(), QStringLiteral("۱۲۵,۰۰۰,۰۰۰"));
    // The bank read it today; the phone received it today, at a Persian-digit time.
    const QString today = todayShown();
    EXPECT_EQ(receipt->lblActionDate()->text(), today);
    const QRegularExpression time(QStringLiteral("^[۰-۹]{2}:[۰-۹]{2}$"));
    EXPECT_TRUE(time.match(receipt->lblReceiveTime()->text()).hasMatch())
        << receipt->lblReceiveTime()->text().toStdString();
    EXPECT_EQ(receipt->lblDateTime()->text(),
              today + QStringLiteral("-") + receipt->lblReceiveTime()->text());
    driver.savePng(QStringLiteral("shellC_send_balance_receipt"));
}

TEST_F(AccountsSendTest, LastTransactionsWithSevenShowFourThenThree) {
    // The bank's reply for this account: balance, then seven transactions.
    bank_->addReply(48, QStringLiteral("0200300400"),
                    QStringLiteral("310{type}{account}") + QStringLiteral("74500000") + kSevenTransactions);
    ScreenDriver driver;
    opener_ = showOpener(driver);
    ASSERT_NE(pickAndSend(driver, 48, QStringLiteral("۲۰۰۳۰۰۴۰۰")), nullptr);
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);
    EXPECT_EQ(ArchiveService::getCMDByID(DataBaseEngine::getArchiveMaxID()), 49);

    auto* page1 = qobject_cast<LastTransViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(page1, nullptr);
    EXPECT_EQ(page1->lastTransDTO().lastTransCount, 7);
    EXPECT_EQ(page1->lblAccountType()->text(), QStringLiteral("قرض الحسنه"));
    EXPECT_EQ(page1->lblAccountBalance()->text(), QStringLiteral("۴,۵۰۰,۰۰۰"));
    const QStringList firstPage = {"+ ۵۰۰,۰۰۰", "- ۲,۰۰۰,۰۰۰", "+ ۱۶,۰۰۰,۰۰۰", "- ۱,۵۰۰", "", ""};
    QStringList shown;
    for (Label* l : page1->lblLastTransferBalance()) shown.append(l->text());
    EXPECT_EQ(shown, firstPage);
    ASSERT_NE(page1->btnNext(), nullptr);
    driver.savePng(QStringLiteral("shellC_send_lasttrans_page1"));

    EXPECT_TRUE(driver.tap(page1->btnNext()));
    driver.settle();
    auto* page2 = qobject_cast<LastTransViewController*>(nav(driver)->topViewController());
    ASSERT_NE(page2, nullptr);
    shown.clear();
    for (Label* l : page2->lblLastTransferBalance()) shown.append(l->text());
    // Three rows and no phantom fourth, though the reply's text runs on (zero fill).
    EXPECT_EQ(shown, (QStringList{"+ ۲۵,۰۰۰", "- ۷۵۰", "+ ۱,۲۳۴,۵۶۷,۸۹۰", "", "", ""}));
    EXPECT_EQ(page2->lblActionDateTime().at(2)->text(), QStringLiteral("۱۴۰۳/۰۳/۰۴-۱۱:۲۰"));
    EXPECT_TRUE(page2->lblActionDateTime().at(3)->text().isEmpty());
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("shellC_send_lasttrans_page2"));
}

TEST_F(AccountsSendTest, FailuresCloseThePickerAndTellTheUser) {
    struct Case {
        const char* name;
        bool refused;  // else the bank answers 500
    };
    for (const Case c : {Case{"http500", false}, Case{"refused", true}}) {
        SCOPED_TRACE(c.name);
        Globals::reset();
        AlertPresenter::clearRecord();
        Utility::cleanUserDefault();
        if (c.refused) {
            // A port that was just free: nothing listens there.
            QTcpServer probe;
            ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
            const quint16 port = probe.serverPort();
            probe.close();
            Settings::setGatewayBaseUrl(QStringLiteral("https://127.0.0.1:%1/ms/").arg(port));
        } else {
            Settings::setGatewayBaseUrl(bank_->baseUrl());
            bank_->setFault(*demobank::FaultSetting::parse(QStringLiteral("status:500")));
        }
        ScreenDriver driver;
        opener_ = showOpener(driver);
        ASSERT_NE(pickAndSend(driver, 2, QStringLiteral("۴۰۰۵۰۰۶۰۰")), nullptr);
        EXPECT_EQ(ArchiveService::getArchiveCountID(), 0);
        EXPECT_TRUE(opener_->btnMessage()->isHidden());
        EXPECT_EQ(nav(driver)->viewControllers().contains(opener_->accountListViewController()), false);
        if (c.refused) {
            // An alert at once; no notice waits.
            const auto alerts = AlertPresenter::recorded();
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_FALSE(alerts[0].message.isEmpty());
            EXPECT_TRUE(Globals::pendingMessage().isEmpty());
            EXPECT_EQ(nav(driver)->topViewController(), opener_.data());
            driver.savePng(QStringLiteral("shellC_send_refused_alert"));
        } else {
            // The gateway's text waits in pendingMessage; the menu shows it as a notice.
            EXPECT_FALSE(Globals::pendingMessage().isEmpty());
            EXPECT_TRUE(AlertPresenter::recorded().empty());
            auto* notice = qobject_cast<MessageViewController*>(nav(driver)->topViewController());
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->message(), Globals::pendingMessage());
            driver.savePng(QStringLiteral("shellC_send_http500_notice"));
            // Leaving the notice clears it.
            EXPECT_TRUE(driver.tapTag(1));
            driver.settle();
            EXPECT_TRUE(Globals::pendingMessage().isEmpty());
            EXPECT_EQ(nav(driver)->topViewController(), opener_.data());
        }
    }
}
