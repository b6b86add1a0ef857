// Faults on the way of an automatic charge: an order description cut short
// is never sent back to cancel, and a gateway error closes the form and shows
// on the charge panel.
#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationFinalizeViewController.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"

using namespace autopay_test;

namespace {
class AutopayChargeFaultsTest : public AutopayChargeScreenTest {};
}  // namespace

TEST_F(AutopayChargeFaultsTest, AnOrderCutShortIsNotSentBackToCancel) {
    // The order arrives cut inside its amount.
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("truncate:100:30")));
    ASSERT_NE(openChargePanel(), nullptr);
    ASSERT_TRUE(tapTag(2));
    ASSERT_TRUE(pickAccount(3, fa("100200300")));
    ASSERT_TRUE(send(2));
    auto* list = topAs<BankpaymentChargeDeactivationEditionConfirmViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tapRadio(list->radios().at(0)));
    ASSERT_TRUE(send(1));
    auto* last = topAs<BankpaymentChargeDeactivationFinalizeViewController>();
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->dto().readWhole);
    EXPECT_EQ(last->lblMobileNo()->text(), fa("9351234567"));
    EXPECT_TRUE(last->dto().transactionNum.isEmpty());
    driver().savePng(QStringLiteral("autopay_cancel_step3_truncated"));

    ASSERT_TRUE(tapTag(1));
    expectNotice(QStringLiteral("خطا در استخراج اطلاعات"));
    EXPECT_EQ(top(), last);
    EXPECT_EQ(receivedOps(), (QList<int>{98, 100}));
}

TEST_F(AutopayChargeFaultsTest, AGatewayErrorClosesTheFormAndShowsOnThePanel) {
    bank().setFault(*demobank::FaultSetting::parse(QStringLiteral("status:500")));
    BankpaymentChargePanelViewController* panel = openChargePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapTag(2));
    ASSERT_TRUE(pickAccount(3, fa("100200300")));
    ASSERT_TRUE(send(2));
    // Nothing is held; the panel shows the gateway's text over itself.
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    const QString notice = Globals::pendingMessage();
    EXPECT_FALSE(notice.isEmpty());
    auto* page = topAs<MessageViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message(), notice);
    EXPECT_TRUE(panel->btnMessage()->isHidden());
    ASSERT_TRUE(tapTag(1));
    EXPECT_EQ(top(), panel);
    EXPECT_TRUE(Globals::pendingMessage().isEmpty());
}
