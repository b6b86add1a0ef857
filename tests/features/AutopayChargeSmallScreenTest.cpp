// The automatic-charge forms on the smaller 320 x 480 screen: every field
// and button can still be reached by a click.
#include "AccountsTestSupport.h"
#include "features/autopay/AutopayFeatures.h"
#include "features/autopay/BankPaymentActivationViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "features/autopay/BankpaymentChargePanelViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

using namespace accounts_test;

namespace {
// Registers the automatic-payment screens on top of the base feature set-up; the test builds its
// own driver and screens.
class AutopayChargeSmallScreenTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerAutopayFeatures();
    }
    // Each view must exist and be reachable by a click, and a failure names the screen's class.
    // The ASSERT only leaves this helper, so the test goes on with the next call.
    static void expectReachable(ScreenDriver& driver, ViewController* screen, const QList<View*>& views) {
        for (View* v : views) {
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(driver.reaches(v)) << screen->metaObject()->className();
        }
    }
};
}  // namespace

TEST_F(AutopayChargeSmallScreenTest, FormsOnA480PointScreen) {
    // A 320 x 480 driver; the screens below are pushed through the panel's navigation controller
    // on it.
    ScreenDriver driver(QSize(320, 480));
    auto* panel = new BankpaymentChargePanelViewController;
    driver.show(new NavigationController(panel));

    // Panel tag 1 opens the activation form.
    ASSERT_TRUE(driver.tap(visibleButton(driver, panel, 1)));
    driver.settle();
    auto* form = qobject_cast<BankPaymentActivationViewController*>(
        panel->navigationController()->topViewController());
    ASSERT_NE(form, nullptr);
    // Four fields, the contact button and both bottom buttons (tags 0 and 1) must all be
    // reachable.
    expectReachable(driver, form,
                    {form->txtMobileNo(), form->txtAmount(), form->txtExpireDate(), form->txtAMountLimitted(),
                     form->btnContact(), visibleButton(driver, form, 0), visibleButton(driver, form, 1)});
    driver.savePng(QStringLiteral("autopay_activation_480"));
    // Tag 0 leaves the activation form, the same back tag the shared helpers use for it.
    ASSERT_TRUE(driver.tap(visibleButton(driver, form, 0)));
    driver.settle();

    ASSERT_TRUE(driver.tap(visibleButton(driver, panel, 4)));
    driver.settle();
    auto* report = qobject_cast<BankpaymentChargeReportViewController*>(
        panel->navigationController()->topViewController());
    ASSERT_NE(report, nullptr);
    // On the report form, the number field and the send button (tag 2) must be reachable, and tag
    // 1 goes back.
    expectReachable(driver, report, {report->txtTransNo(), visibleButton(driver, report, 2)});
    driver.savePng(QStringLiteral("autopay_report_480"));
    ASSERT_TRUE(driver.tap(visibleButton(driver, report, 1)));
    driver.settle();

    // A held order to edit: the panel opens the last step of the edition.
    Globals::setPendingReply(QStringLiteral("6B10100200300936019351234567550000050630620000000000000123"),
                             107);
    // Tag 5 is tapped while the reply for 107 is held, and the edit step is then checked on a
    // fresh panel.
    ASSERT_TRUE(driver.tap(visibleButton(driver, panel, 5)));
    driver.settle();
    // When this new panel, in its own navigation controller, is shown, it picks up the held order
    // and opens the final edit step on top.
    auto* again = new BankpaymentChargePanelViewController;
    driver.show(new NavigationController(again));
    auto* edit = qobject_cast<BankpaymentChargeEditionFinalizeViewController*>(
        again->navigationController()->topViewController());
    ASSERT_NE(edit, nullptr);
    // The held amount 50000 shows grouped as 50,000 in Persian digits.
    EXPECT_EQ(edit->txtAmount()->text(), Utility::englishToPersianDigit(QStringLiteral("50,000")));
    expectReachable(driver, edit, {edit->txtAmount(), edit->txtExpireDate(), edit->txtAMountLimitted()});
    driver.savePng(QStringLiteral("autopay_edit_step3_480"));
}
