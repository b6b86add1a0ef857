// The page curl between two real screens, caught in the middle.
#include <gtest/gtest.h>

#include <QImage>

#include "messaging/Globals.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"
#include "shell/MainViewController.h"
#include "shell/SettingViewController.h"
#include "store/AccountListDTO.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "uikit/ImageUtil.h"

namespace {

class PageCurlTest : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override { resetAppState(); }
    TempDataDir dir_;
};

}  // namespace

// Halfway through the push from the main menu to the settings, the lifted
// part of the menu lies folded back: its back is pale paper (the menu shows
// through faintly), and the settings page beneath is shaded along the fold.
TEST_F(PageCurlTest, HalfwayThePageShowsItsBackAndItsShadow) {
    ScreenDriver driver;
    auto* nav = new AppNavigationController();
    nav->pushViewController(new MainViewController(), false);
    driver.show(nav);
    const QImage menu = driver.window()->grab().toImage();
    ASSERT_TRUE(driver.tapTag(9));  // settings
    driver.advance(0.25);
    ASSERT_NE(qobject_cast<MainViewController*>(nav->displayedViewController()), nullptr) << "not mid-curl";
    driver.savePng(QStringLiteral("shell_page_curl_midway"));
    const QImage curl = driver.window()->grab().toImage();
    driver.settle();
    ASSERT_NE(qobject_cast<SettingViewController*>(nav->displayedViewController()), nullptr);
    const QImage settings = driver.window()->grab().toImage();

    // The fold runs from the left edge at about y 340 to the right edge at
    // about y 228 (320 by 568 points, half lifted); its middle is (160, 284)
    // and the flat page lies up and a little left of it.
    const double scale = curl.width() / 320.0;
    auto at = [&](const QImage& img, double x, double y) {
        return img.pixelColor(int(x * scale), int(y * scale));
    };
    const QPointF onFold(160, 284), up(-0.33, -0.944);
    const QPointF onBack = onFold + up * 30;
    const QPointF beneath = onFold - up * 8;
    EXPECT_GT(qGray(at(curl, onBack.x(), onBack.y()).rgb()), 170) << "the back is pale paper";
    EXPECT_NE(at(curl, onBack.x(), onBack.y()), at(menu, onBack.x(), onBack.y()));
    EXPECT_LT(at(curl, beneath.x(), beneath.y()).lightness(),
              at(settings, beneath.x(), beneath.y()).lightness())
        << "the page beneath lies in the fold's shadow";
    // Far from the fold each page is as it was: the menu above, the settings below.
    EXPECT_EQ(at(curl, 300, 20), at(menu, 300, 20));
    EXPECT_EQ(at(curl, 20, 560), at(settings, 20, 560));
}
