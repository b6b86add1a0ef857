// The two purchase forms on the smaller 320 x 480 screen.
#include "AccountsTestSupport.h"
#include "features/topup/ChargeBuyPanelViewController.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "features/topup/ChargeBuyViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

using namespace accounts_test;

namespace {
class TopupSmallScreenTest : public FeatureScreenTest {};
}  // namespace

TEST_F(TopupSmallScreenTest, FormsOnA480PointScreen) {
    // Uses a driver of its own at 320 x 480 instead of the fixture's. The panel is shown in a bare
    // NavigationController, not behind the main menu.
    ScreenDriver driver(QSize(320, 480));
    auto* panel = new ChargeBuyPanelViewController;
    driver.show(new NavigationController(panel));
    ASSERT_TRUE(driver.tap(panel->view()->viewWithTag(1)));
    driver.settle();
    // The panel keeps a pointer to each form it opened, so the test checks that pointer rather
    // than the top screen.
    ASSERT_NE(panel->chargeBuyViewController(), nullptr);
    driver.savePng(QStringLiteral("topup_pin_form_480"));
    // The form's tag 1 button is tapped before the panel's tag 2 opens the top-up form.
    ASSERT_TRUE(driver.tap(panel->chargeBuyViewController()->view()->viewWithTag(1)));
    driver.settle();
    ASSERT_TRUE(driver.tap(panel->view()->viewWithTag(2)));
    driver.settle();
    ASSERT_NE(panel->chargeBuyTopUpGPRSViewController(), nullptr);
    driver.savePng(QStringLiteral("topup_form_480"));
}
