// The end-to-end fixture itself, on the shortest road it serves: main menu,
// balance picker, a tapped account, the archive, the newest receipt, all by
// clicks against the demo bank.
#include "BankScreenSupport.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/accounts/BalanceViewController.h"
#include "platform/ui/Label.h"
#include "shell/AccountListViewController.h"

using namespace bank_screen_test;

namespace {

class BankScreenSupportTest : public BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerAccountsFeatures();
    }
};

}  // namespace

TEST_F(BankScreenSupportTest, BalanceFromTheMainMenuToItsReceiptByClicks) {
    ASSERT_TRUE(tapMainMenu(MainViewController::kBalance));
    ASSERT_NE(topAs<AccountListViewController>(), nullptr);
    ASSERT_TRUE(driver().tapText(QStringLiteral("۲۰۰۳۰۰۴۰۰")));
    ASSERT_TRUE(waitForSend());
    EXPECT_EQ(top(), mainMenu());
    EXPECT_EQ(receivedOps(), QList<int>{2});
    const auto balance = lastReceived(2);
    ASSERT_TRUE(balance.has_value());
    EXPECT_EQ(balance->account, QStringLiteral("0200300400"));
    EXPECT_EQ(balance->accountType, 2);
    EXPECT_TRUE(balance->layoutMatched);
    EXPECT_FALSE(lastReceived(48).has_value());

    auto* receipt = qobject_cast<BalanceViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountNumber()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(receipt->lblAccountBalance()->text(), QStringLiteral("۴,۵۰۰,۰۰۰"));
    driver().savePng(QStringLiteral("frame_bankscreen_balance_receipt"));
}
