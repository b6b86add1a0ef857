/*
 * Builds a menu screen and a form screen only from ImageUtil's factory functions and widgets. It
 * checks the scaled layout at the default 320×568 window and that taps reach the buttons by tag.
 * It checks that typing is filtered by each field's keyboard type and that the form fits other
 * window sizes. It also checks hit testing: a view at alpha below 0.01, or hidden, lets taps
 * through, while a visible overlay swallows them. The menu's tap target writes into a test-owned
 * list, and each test compares that list with the taps that should have landed.
 */
#include <QImage>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"
#include "uikit/Palette.h"

namespace {

// Nine up-state names, paired by position with the down-state names below; two are .jpg.
const QStringList kMenuUp = {
    "list_balance_up.png",         "list_lasttrans_up.png",   "list_transfer_up.png",
    "list_bill_facilities_up.png", "list_log_up.png",         "list_mobilecharge_up.jpg",
    "list_cardcheque_up.jpg",      "list_bankpayment_up.png", "list_settings_up.png"};
const QStringList kMenuDown = {
    "list_balance_down.png",         "list_lasttrans_down.png",   "list_transfer_down.png",
    "list_bill_facilities_down.png", "list_log_down.png",         "list_mobilecharge_down.jpg",
    "list_cardcheque_down.jpg",      "list_bankpayment_down.png", "list_settings_down.png"};

// A menu screen built only with the view factory and the widgets.
void buildMenu(TestScreen* s, QList<int>* tapped) {
    View* v = s->view();
    auto* background = new ImageView(Image::named(QStringLiteral("background")));
    background->setFrame(v->bounds());
    v->addSubview(background);
    // Header buttons get tags -1 to -3 so they never collide with the menu's tags 1 to 9.
    const QList<Button*> header = ImageUtil::createHeaderVerticalButtons(
        135, 7, 3, 28, 20, {"button_soundon_up.jpg", "button_help_up.jpg", "button_sms_up.jpg"},
        {"button_soundon_down.jpg", "button_help_down.jpg", "button_sms_down.jpg"});
    for (int i = 0; i < header.size(); ++i) {
        header[i]->setTag(-1 - i);
        v->addSubview(header[i]);
    }
    // Tag i + 1 goes with kMenuUp[i], so tag 1 is the balance button.
    const QList<Button*> menu = ImageUtil::createHorizontalButtons(9, 170, 25, kMenuUp, kMenuDown);
    for (int i = 0; i < menu.size(); ++i) {
        menu[i]->setTag(i + 1);
        // Only taps that reach a menu button append its tag, which is how the tests tell landed
        // taps from missed ones.
        menu[i]->addTarget(s, [tapped](Control* sender) { tapped->append(sender->tag()); });
        v->addSubview(menu[i]);
    }
    v->addSubview(ImageUtil::createLabel(20, 300, 200, 16, 12, Palette::kLabelFontName, Palette::clear(),
                                         Qt::white, 1, QStringLiteral("به همراه بانک تاوش خوش آمدید")));
}

// A form: a background panel, two fields, a label and a back/send row.
void buildForm(TestScreen* s) {
    View* v = s->view();
    auto* background = new ImageView(Image::named(QStringLiteral("background")));
    background->setFrame(v->bounds());
    v->addSubview(background);
    v->addSubview(ImageUtil::createBackground(216, 249, QStringLiteral("back_firstloginmobile.jpg")));
    // Tag 10 is a secure field whose keyboard the test expects to be a number pad.
    TextField* pass = ImageUtil::createSecureTextField(18, 75, 117, 22);
    pass->setTag(10);
    v->addSubview(pass);
    // Takes ASCII and Persian digits and drops letters, as the typing check shows.
    TextField* mobile = ImageUtil::createNumeralTextField(18, 154, 117, 22);
    mobile->setTag(11);
    v->addSubview(mobile);
    // A plain field with the default keyboard keeps every character typed.
    TextField* key = ImageUtil::createTextField(19, 219, 202, 22);
    key->setTag(12);
    v->addSubview(key);
    const QList<Button*> row =
        ImageUtil::createVerticalButtons(32, 255, 2, 82, 23, {"button_back_up.png", "button_save_up.png"},
                                         {"button_back_down.png", "button_save_down.png"});
    for (Button* b : row) v->addSubview(b);
    v->addSubview(ImageUtil::createLabel(20, 290, 200, 20, 14, Palette::kLabelFontName, Palette::clear(),
                                         Qt::white, 2, QStringLiteral("رمز و شماره همراه را وارد کنید")));
}

}  // namespace

class DemoScreenTest : public UiTest {};

TEST_F(DemoScreenTest, MenuRendersAtDefaultSizeAndTapsReachTheButtons) {
    ScreenDriver driver;
    QList<int> tapped;
    auto* screen = new TestScreen(QStringLiteral("menu"));
    screen->onLoad = [&](TestScreen* s) { buildMenu(s, &tapped); };
    driver.show(screen);
    EXPECT_EQ(driver.window()->size(), QSize(320, 568));

    // Width 170 on the grid: t(226.67) = 226 points, centred at (320 - 226) / 2 = 47;
    // height t(44.375) = 44; the first y is 38 × 1.775 = 67.45.
    auto* first = driver.find<Button>(1);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->frame().x(), 47.0);
    EXPECT_NEAR(first->frame().y(), 67.45, 1e-9);
    EXPECT_EQ(first->frame().size(), QSizeF(226, 44));
    EXPECT_EQ(first->currentBackgroundImage().name(), QStringLiteral("list_balance_up.png"));
    EXPECT_FALSE(first->currentBackgroundImage().isNull());

    EXPECT_TRUE(driver.tapTag(3));
    EXPECT_TRUE(driver.tapTag(9));
    EXPECT_EQ(tapped, (QList<int>{3, 9}));
    EXPECT_TRUE(driver.visibleLabels().contains(QStringLiteral("به همراه بانک تاوش خوش آمدید")));

    const QString png = driver.savePng(QStringLiteral("uikit_demo_menu_320x568"));
    QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(320, 568));
    // The button's art is drawn where the button is: not the dark backdrop.
    const QColor inButton = shot.pixelColor(QPoint(160, 90));
    EXPECT_GT(inButton.lightness(), 30);
}

TEST_F(DemoScreenTest, FormRendersAndTakesDigitsThroughTheFields) {
    ScreenDriver driver;
    auto* screen = new TestScreen(QStringLiteral("form"));
    screen->onLoad = [](TestScreen* s) { buildForm(s); };
    driver.show(screen);
    auto* pass = driver.find<TextField>(10);
    auto* mobile = driver.find<TextField>(11);
    auto* key = driver.find<TextField>(12);
    ASSERT_TRUE(pass && mobile && key);
    EXPECT_TRUE(pass->isSecureTextEntry());
    EXPECT_EQ(pass->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(key->keyboardType(), KeyboardType::Default);
    // Each field drops the characters its keyboard type cannot enter.
    driver.type(pass, QStringLiteral("12a34"));
    driver.type(mobile, QStringLiteral("۰۹۱۲x3456789"));
    driver.type(key, QStringLiteral("abcDEF1234567890"));
    EXPECT_EQ(pass->text(), QStringLiteral("1234"));  // a number pad has no letters
    EXPECT_EQ(mobile->text(), QStringLiteral("۰۹۱۲3456789"));
    EXPECT_EQ(key->text(), QStringLiteral("abcDEF1234567890"));
    // The field typed into last stays first responder.
    EXPECT_TRUE(key->isFirstResponder());
    EXPECT_FALSE(pass->isFirstResponder());
    driver.savePng(QStringLiteral("uikit_demo_form_320x568"));
}

TEST_F(DemoScreenTest, FormFitsTheOtherScreenSizes) {
    for (const QSize size : {QSize(320, 480), QSize(375, 667)}) {
        // Resetting the scale before each driver makes the layout follow the new window size.
        ImageUtil::resetScaleForTesting();
        ScreenDriver driver(size);
        auto* screen = new TestScreen(QStringLiteral("form"));
        screen->onLoad = [](TestScreen* s) { buildForm(s); };
        driver.show(screen);
        auto* key = driver.find<TextField>(12);
        ASSERT_NE(key, nullptr);
        EXPECT_LE(key->frame().right(), size.width());
        EXPECT_LE(key->frame().bottom(), size.height());
        driver.savePng(QStringLiteral("uikit_demo_form_%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(DemoScreenTest, ATransparentOverlayLeftInTheTreeTakesNoTaps) {
    ScreenDriver driver;
    QList<int> tapped;
    auto* screen = new TestScreen(QStringLiteral("menu"));
    screen->onLoad = [&](TestScreen* s) { buildMenu(s, &tapped); };
    driver.show(screen);
    View* root = screen->view();

    // A finished progress overlay stays in the tree at alpha 0.
    auto* hud = new MBProgressHUD(root);
    root->addSubview(hud);
    hud->show(false);
    // A shown overlay covers the menu, so the tap on tag 1 misses.
    EXPECT_TRUE(driver.tapMisses(driver.findByTag(1)));  // a visible overlay covers the screen
    hud->hide(false);
    // After hide the overlay stays in the tree at alpha 0, and taps pass through it.
    EXPECT_TRUE(hud->isFinished());
    EXPECT_EQ(hud->alpha(), 0.0);
    EXPECT_EQ(hud->superview(), root);
    EXPECT_TRUE(driver.tapTag(1));

    // Below 0.01 counts as transparent; a hidden view takes nothing either.
    auto* veil = new View(root->bounds());
    veil->setBackgroundColor(Qt::red);
    root->addSubview(veil);
    // At 0.009 the veil counts as transparent and tag 2 is reached; at exactly 0.01 it blocks.
    veil->setAlpha(0.009);
    EXPECT_TRUE(driver.tapTag(2));
    veil->setAlpha(0.01);
    EXPECT_TRUE(driver.tapMisses(driver.findByTag(2)));
    veil->setAlpha(1);
    // Fully opaque but hidden, the veil still lets the tap through.
    veil->setHidden(true);
    EXPECT_TRUE(driver.tapTag(4));
    // The missed taps left no entries, so only 1, 2 and 4 are listed.
    EXPECT_EQ(tapped, (QList<int>{1, 2, 4}));
}
