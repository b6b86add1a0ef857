/*
 * Tests the two animated navigation controllers and the ABExtras helpers they use. Flip squares
 * cuts the screen into a 5 by 8 grid whose squares flip in a sorted order with partly random
 * delays, and the stack changes only when the last square ends. Its static sort, cell and delay
 * helpers are checked alone first, then a push and pop under the driver's clock. The cube
 * controller is checked the same way, starting with its geometry table and rotation matrix.
 */
#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "uikit/ABExtras.h"
#include "uikit/CubeNavigationController.h"
#include "uikit/FlipSquaresNavigationController.h"
#include "uikit/GradientLayer.h"

namespace {
// Gives indices 0 … n − 1, the squares in row-major order; n ≤ 0 gives an empty list.
QList<int> range(int n) {
    QList<int> out;
    for (int i = 0; i < n; ++i) out.append(i);
    return out;
}
}  // namespace

TEST(FlipSquaresTest, OrdersAndDelays) {
    // With five squares to a row, forward order runs down each column from the left: 0, 5, …, 35,
    // then 1, 6, …
    const QList<int> forward = FlipSquaresNavigationController::sortFrom(true, range(40));
    EXPECT_EQ(forward.mid(0, 10), (QList<int>{0, 5, 10, 15, 20, 25, 30, 35, 1, 6}));
    // The last ten: the fourth column's two bottom squares, then the whole last column downwards.
    EXPECT_EQ(forward.mid(30), (QList<int>{33, 38, 4, 9, 14, 19, 24, 29, 34, 39}));
    EXPECT_EQ(forward.last(), 39);
    // Backward order is the exact reverse, starting at the bottom-right square, 39.
    const QList<int> back = FlipSquaresNavigationController::sortFrom(false, range(40));
    EXPECT_EQ(back.mid(0, 10), (QList<int>{39, 34, 29, 24, 19, 14, 9, 4, 38, 33}));
    EXPECT_EQ(back.last(), 0);
    QList<int> shuffled = FlipSquaresNavigationController::sortRandomArray(range(40));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, range(40));

    FlipSquaresNavigationController nav;
    // Sort method 1 is the default; with 5 set, shuffleArray returns the order unchanged.
    EXPECT_EQ(nav.sortMethod(), 1);
    nav.setSortMethod(5);
    EXPECT_EQ(nav.shuffleArray(range(40)), range(40));

    // Cells split the size into 5 columns and 8 rows, 320 / 5 = 64 and 524 / 8 = 65.5, so cell (1,
    // 1) starts at (64, 65.5).
    const QRectF cell = FlipSquaresNavigationController::cellRect(1, 1, QSizeF(320, 524));
    EXPECT_EQ(cell, QRectF(64, 65.5, 64, 65.5));
    // Position i starts between 0.3 × i / 40 and 0.7 × i / 40 seconds.
    EXPECT_FLOAT_EQ(FlipSquaresNavigationController::startDelay(0, 40, 0.9f), 0.0f);
    // A random value of 0 starts the last square at 0.3 × 39 / 40 = 0.2925 s, and a value of 1 at
    // 0.7 × 39 / 40 = 0.6825 s.
    EXPECT_NEAR(FlipSquaresNavigationController::startDelay(39, 40, 0.0f), 0.2925, 1e-6);
    EXPECT_NEAR(FlipSquaresNavigationController::startDelay(39, 40, 1.0f), 0.6825, 1e-6);
    const float u = FlipSquaresNavigationController::getRandomFloat01();
    EXPECT_GE(u, 0.0f);
    EXPECT_LE(u, 1.0f);
}

class NavigationAnimationTest : public UiTest {
protected:
    QStringList log;
};

TEST_F(NavigationAnimationTest, FlipSquaresStackBehaviour) {
    ScreenDriver driver;
    auto* nav = new FlipSquaresNavigationController();
    nav->setNavigationBarHidden(true);
    auto* a = new TestScreen(QStringLiteral("A"), &log, nav);
    auto* b = new TestScreen(QStringLiteral("B"), &log, nav);
    a->onLoad = [](TestScreen* s) { s->view()->setBackgroundColor(Qt::darkBlue); };
    b->onLoad = [](TestScreen* s) { s->view()->setBackgroundColor(Qt::darkGreen); };
    nav->pushViewController(a, false);
    driver.show(nav);
    EXPECT_TRUE(nav->pushingVC());

    // An animated push: the stack changes only at the end of the mosaic.
    FlipSquaresNavigationController::setRandomSourceForTesting([] { return 0.5f; });
    // With the random source fixed at 0.5, the delays repeat from run to run.
    nav->pushViewController(b, true);
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(a->view()->alpha(), 0.0);
    EXPECT_EQ(nav->lastDelays()[0], 0.0f);  // the top-left square starts at once
    // The last square starts at 0.3 × 39/40 + 0.4 × 0.5 × 39/40 = 0.4875 s, and adding 0.3 gives
    // 0.7875 s.
    EXPECT_NEAR(nav->lastEndTime(), 0.5 * 0.4 * 39 / 40 + 0.3 * 39 / 40 + 0.3, 1e-6);
    // 0.3 s falls before that end, so the saved image shows the mosaic under way.
    driver.advance(0.3);
    driver.savePng(QStringLiteral("uikit_flip_squares_midway"));
    driver.settle();
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(a->view()->alpha(), 1.0);

    // An animated pop answers nullptr and pops at the end; the departed view stays at 0.
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
    EXPECT_FALSE(nav->pushingVC());
    EXPECT_EQ(nav->lastDelays()[39], 0.0f);  // a pop starts at the bottom-right square
    driver.settle();
    EXPECT_EQ(nav->topViewController(), a);
    EXPECT_EQ(b->view()->alpha(), 0.0);

    // Not animated: the plain stack, no snapshot, no alpha touched.
    b->view()->setAlpha(1);
    nav->pushViewController(b, false);
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(nav->popViewControllerAnimated(false), b);
    // A stack of one hands the call on.
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
    driver.settle();
    // Restores the default random source so the fixed 0.5 does not carry into other tests.
    FlipSquaresNavigationController::setRandomSourceForTesting({});
    EXPECT_TRUE(nav->findChildren<GradientLayer*>().isEmpty());
}

TEST(CubeGeometryTest, TableByTypeAndDirection) {
    // The arguments are type, direction, width, height and bar height. Type 0 turns about the
    // vertical axis; a push, direction 1, hinges the outgoing view on its right edge and moves by
    // half the width, 320 / 2 = 160.
    const CubeGeometry push0 = CubeNavigationController::geometry(0, 1, 320, 568, 0);
    EXPECT_EQ(push0.outgoingAnchor, QPointF(1, 0.5));
    EXPECT_EQ(push0.incomingAnchor, QPointF(0, 0.5));
    EXPECT_EQ(push0.startTranslation, QPointF(160, 0));
    EXPECT_EQ(push0.endTranslation, QPointF(-160, 0));
    EXPECT_DOUBLE_EQ(push0.outgoingEndAngle, M_PI / 2);
    EXPECT_DOUBLE_EQ(push0.incomingStartAngle, -M_PI / 2);
    EXPECT_EQ(push0.outgoingAxis, (std::array<double, 3>{0, 1, 0}));
    const CubeGeometry pop0 = CubeNavigationController::geometry(0, -1, 320, 568, 0);
    EXPECT_EQ(pop0.outgoingAnchor, QPointF(0, 0.5));
    EXPECT_EQ(pop0.incomingAnchor, QPointF(1, 0.5));
    EXPECT_EQ(pop0.startTranslation, QPointF(-160, 0));
    EXPECT_DOUBLE_EQ(pop0.incomingStartAngle, M_PI / 2);
    // Up and down with a shown 44-point bar on a 568-point view: ±262.
    const CubeGeometry push1 = CubeNavigationController::geometry(1, 1, 320, 568, 44);
    // Type 1 moves by half of the height the bar leaves: (568 − 44) / 2 = 262.
    EXPECT_EQ(push1.startTranslation, QPointF(0, 262));
    EXPECT_EQ(push1.endTranslation, QPointF(0, -262));
    EXPECT_EQ(push1.outgoingAnchor, QPointF(0.5, 1));
    EXPECT_DOUBLE_EQ(push1.outgoingEndAngle, -M_PI / 2);
    EXPECT_EQ(push1.incomingAxis, (std::array<double, 3>{1, 0, 0}));
    const CubeGeometry pop1 = CubeNavigationController::geometry(1, -1, 320, 568, 44);
    EXPECT_EQ(pop1.startTranslation, QPointF(0, -262));

    // The matrix is a flat 4 by 4 array. Index 2 × 4 + 3 holds the perspective entry, which is
    // −0.005 here and 0 for a zero angle about a zero axis.
    const auto m = CubeNavigationController::rotation(M_PI / 2, {0, 1, 0});
    EXPECT_DOUBLE_EQ(m[2 * 4 + 3], -0.005);
    EXPECT_NEAR(m[0], 0.0, 1e-12);  // cos 90°
    const auto identity = CubeNavigationController::rotation(0, {0, 0, 0});
    EXPECT_DOUBLE_EQ(identity[2 * 4 + 3], 0.0);

    CubeNavigationController nav;
    EXPECT_EQ(nav.cubeAnimationType(), 0);
    nav.setCubeAnimationType(1);
    nav.setCubeAnimationType(5);  // refused
    EXPECT_EQ(nav.cubeAnimationType(), 1);
}

TEST_F(NavigationAnimationTest, CubeStackBehaviour) {
    ScreenDriver driver;
    auto* nav = new CubeNavigationController();
    auto* a = new TestScreen(QStringLiteral("A"), &log, nav);
    auto* b = new TestScreen(QStringLiteral("B"), &log, nav);
    nav->pushViewController(a, false);
    driver.show(nav);
    nav->pushViewController(b, true);
    EXPECT_EQ(nav->viewControllers().size(), 1);
    driver.advance(0.6);
    driver.settle();
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(a->view()->alpha(), 1.0);
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
    driver.settle();
    EXPECT_EQ(nav->topViewController(), a);
    EXPECT_EQ(b->view()->alpha(), 0.0);
    // The pop left only A, so popping to the root returns an empty list.
    EXPECT_TRUE(nav->popToRootViewControllerAnimated(true).isEmpty());
}

TEST(ABExtrasTest, PositionGradientAndOverlay) {
    // calculateYPosition(barHidden, bar, orientation, version, statusHidden, status)
    const QRectF bar(0, 0, 320, 44), status(0, 0, 320, 20);
    // With the bar shown in orientation 1, y is the bar's height, 44, and 0 when the bar is
    // hidden; version 6.1 adds the status height, 44 + 20 = 64.
    EXPECT_EQ(ABExtras::calculateYPosition(false, bar, 1, 7.0, false, status), 44.0f);
    EXPECT_EQ(ABExtras::calculateYPosition(true, bar, 1, 7.0, false, status), 0.0f);
    EXPECT_EQ(ABExtras::calculateYPosition(false, bar, 1, 6.1, false, status), 64.0f);
    // In orientations 3 and 0, the 32 by 480 bar gives its width, 32.
    EXPECT_EQ(ABExtras::calculateYPosition(false, QRectF(0, 0, 32, 480), 3, 7.0, false, status), 32.0f);
    EXPECT_EQ(ABExtras::calculateYPosition(false, QRectF(0, 0, 32, 480), 0, 7.0, false, status), 32.0f);

    // Gives seven stops from the full colour down to clear, the second near 0.9 alpha; asking for
    // up reverses them.
    const QList<QColor> down = ABExtras::gradientColors(Qt::black, false);
    ASSERT_EQ(down.size(), 7);
    EXPECT_EQ(down.first(), QColor(Qt::black));
    EXPECT_EQ(down.last().alpha(), 0);
    EXPECT_NEAR(down[1].alphaF(), 0.9, 0.005);
    const QList<QColor> up = ABExtras::gradientColors(Qt::black, true);
    EXPECT_EQ(up.first().alpha(), 0);
    EXPECT_EQ(up.last(), QColor(Qt::black));
}

class ABExtrasViewTest : public UiTest {};

TEST_F(ABExtrasViewTest, ContainerCropAndSnapshot) {
    ScreenDriver driver;
    QImage picture(100, 100, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    auto* image = new ImageView(Image(QPixmap::fromImage(picture)));
    image->setFrame(QRectF(10, 20, 50, 40));
    // The container takes the image's frame, and the image moves to the container's origin with
    // tag 999, so viewWithTag finds it.
    View* container = ABExtras::createView(image);
    EXPECT_EQ(container->frame(), QRectF(10, 20, 50, 40));
    EXPECT_EQ(image->frame(), QRectF(0, 0, 50, 40));
    EXPECT_EQ(image->tag(), 999);
    EXPECT_EQ(container->viewWithTag(999), image);

    auto* source = new ImageView(Image(QPixmap::fromImage(picture)));
    source->setFrame(QRectF(30, 44, 100, 100));
    // The rect's x, 64, stays as given; its y becomes 65.5 + 44 = 109.5.
    ImageView* crop = ABExtras::createCrop(source, QRectF(64, 65.5, 20, 30));
    EXPECT_EQ(crop->frame(), QRectF(64, 109.5, 20, 30));  // only the receiver's y is added

    // The overlay covers the container's bounds and puts its 0.8 opacity into its colour's alpha,
    // leaving its view alpha at 1.
    View* overlay = ABExtras::addOpacityWithColor(container, Qt::black);
    EXPECT_EQ(overlay->frame(), container->bounds());
    EXPECT_NEAR(overlay->backgroundColor().alphaF(), 0.8, 0.005);
    EXPECT_EQ(overlay->alpha(), 1.0);

    NavigationController nav;
    nav.setNavigationBarHidden(false);
    View* page = new View(QRectF(0, 0, 120, 80));
    page->setBackgroundColor(Qt::white);
    // With the bar shown, the snapshot is placed below the bar's 44 points.
    ImageView* shot = ABExtras::imageInNavController(page, &nav);
    EXPECT_EQ(shot->frame(), QRectF(0, 44, 120, 80));
    EXPECT_EQ(shot->image().pixmap().size(), QSize(120, 80));  // one pixel per point

    bool ran = false;
    QObject receiver;
    ABExtras::performBlock(
        &receiver, [&] { ran = true; }, 0.5);
    // The 0.5 s delay has not passed at 0.4 s and has passed by 0.6 s.
    driver.advance(0.4);
    EXPECT_FALSE(ran);
    driver.advance(0.2);
    EXPECT_TRUE(ran);
    QObject user;
    QObject* seen = nullptr;
    bool completed = false;
    // The background block and the completion both get the same object; waitFor polls until the
    // completion has set the flag.
    ABExtras::performBlockInBackground([&](QObject* o) { seen = o; },
                                       [&](QObject* o) { completed = o == &user; }, &user);
    EXPECT_TRUE(driver.waitFor([&] { return completed; }));
    EXPECT_EQ(seen, &user);
    delete container;
    delete source;
    delete crop;
    delete page;
    delete shot;
}
