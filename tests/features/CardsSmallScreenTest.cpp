// The card forms on the smaller 320 x 480 screen.
#include "AccountsTestSupport.h"
#include "features/cards/CardSecondaryAccountPanelViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

using namespace accounts_test;

namespace {
class CardsSmallScreenTest : public FeatureScreenTest {};
}  // namespace

TEST_F(CardsSmallScreenTest, FormsOnA480PointScreen) {
    // Builds its own driver at 320 x 480 points.
    ScreenDriver driver(QSize(320, 480));
    // The panel is shown directly in a new navigation controller, with no menu before it.
    auto* panel = new CardSecondaryAccountPanelViewController;
    driver.show(new NavigationController(panel));
    const char* names[] = {"cards_list_form_480", "cards_link_form_480", "cards_separation_form_480"};
    // Rows 1 to 3 are tapped by tag; names[row - 1] gives each form's image name.
    for (int row = 1; row <= 3; ++row) {
        ASSERT_TRUE(driver.tap(panel->view()->viewWithTag(row)));
        driver.settle();
        ViewController* form = panel->navigationController()->topViewController();
        // The tap must have pushed a form over the panel.
        ASSERT_NE(form, panel);
        driver.savePng(QString::fromLatin1(names[row - 1]));
        // The back button (tag 1) returns to the panel.
        View* back = form->view()->viewWithTag(1);
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(driver.tap(back));
        driver.settle();
    }
}
