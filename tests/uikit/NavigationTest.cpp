/*
 * Tests NavigationController and the view controller lifecycle through TestScreen, which appends
 * "name.event" entries to the fixture's log. ScreenDriver drives the clock: advance moves it on by
 * seconds, and settle runs pending animations to their end. That way the log shows where each
 * callback falls relative to the half-second curl. The tests cover push and pop, queued
 * transitions, pushes made from callbacks, popTo and setViewControllers, ownership of parentless
 * screens, modal presentation, lazy loading and tag lookup.
 */
#include <QPointer>

#include "UiTestSupport.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

class NavigationTest : public UiTest {
protected:
    // Shared by every screen made through screen(), so the callbacks of different screens can be
    // compared in order.
    QStringList log;
    // A screen made with no parent is owned by the stack once pushed, as
    // AScreenWithoutOwnerBelongsToTheStackAndGoesWhenPopped shows.
    TestScreen* screen(const QString& name, QObject* parent = nullptr) {
        return new TestScreen(name, &log, parent);
    }
};

TEST_F(NavigationTest, PushCurlsForHalfASecondThenCallbacksInOrder) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    nav->setNavigationBarHidden(true);
    TestScreen* a = screen("A");
    a->onLoad = [](TestScreen* s) { s->view()->setBackgroundColor(QColor(0x1d, 0x5a, 0x9c)); };
    nav->pushViewController(a, false);
    driver.show(nav);
    // Showing the controller loads A and runs its appear callbacks, in order.
    EXPECT_EQ(log, (QStringList{"A.didLoad", "A.willAppear", "A.didAppear"}));
    log.clear();

    TestScreen* b = screen("B");
    b->onLoad = [](TestScreen* s) { s->view()->setBackgroundColor(QColor(0xd8, 0x5c, 0x0c)); };
    nav->pushViewController(b, true);
    // The stack changes at once; the transition waits for the clock.
    EXPECT_EQ(nav->topViewController(), b);
    EXPECT_EQ(nav->displayedViewController(), a);
    EXPECT_TRUE(log.isEmpty());
    // At 0.25 s, A is leaving and B has loaded, but no did-callback has fired yet.
    driver.advance(0.25);
    EXPECT_EQ(log, (QStringList{"A.willDisappear", "B.didLoad", "B.willAppear"}));
    EXPECT_EQ(nav->displayedViewController(), a);  // mid-curl
    driver.savePng(QStringLiteral("uikit_navigation_curl_midway"));
    // 0.55 s in all passes the 0.5 s curl, so the did-callbacks follow, A's before B's.
    driver.advance(0.3);
    EXPECT_EQ(nav->displayedViewController(), b);
    EXPECT_EQ(log,
              (QStringList{"A.willDisappear", "B.didLoad", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    EXPECT_TRUE(b->view()->isVisibleTo(driver.window()));
    EXPECT_FALSE(a->view()->isVisibleTo(driver.window()));
    log.clear();

    // A pop answers the popped screen; the one below appears again (no second load).
    EXPECT_EQ(nav->popViewControllerAnimated(true), b);
    EXPECT_EQ(nav->viewControllers(), (QList<ViewController*>{a}));
    driver.settle();
    EXPECT_EQ(log, (QStringList{"B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear"}));
    // A's view, loaded on the first push, is reused when A reappears.
    EXPECT_EQ(a->loads, 1);
    // A pop on a single screen does nothing.
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
}

TEST_F(NavigationTest, ASecondAnimatedChangeWaitsItsTurn) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    nav->pushViewController(screen("A"), false);
    driver.show(nav);
    log.clear();
    TestScreen* b = screen("B");
    TestScreen* c = screen("C");
    nav->pushViewController(b, true);
    nav->pushViewController(c, true);
    // The second push waits its turn: at 0.45 s the curl to B is still running and C has not
    // loaded.
    driver.advance(0.45);
    EXPECT_EQ(nav->displayedViewController(), nav->viewControllers().first());
    EXPECT_FALSE(log.contains("C.didLoad"));
    // 0.6 s in all ends the first curl, and another 0.6 s finishes the queued curl to C.
    driver.advance(0.15);
    EXPECT_EQ(nav->displayedViewController(), b);
    driver.advance(0.6);
    EXPECT_EQ(nav->displayedViewController(), c);
    EXPECT_EQ(log,
              (QStringList{"A.willDisappear", "B.didLoad", "B.willAppear", "A.didDisappear", "B.didAppear",
                           "B.willDisappear", "C.didLoad", "C.willAppear", "B.didDisappear", "C.didAppear"}));
}

TEST_F(NavigationTest, PushesMadeInViewWillAppearStackInCallOrder) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    nav->pushViewController(screen("Root"), false);
    driver.show(nav);
    TestScreen* menu = screen("Menu");
    TestScreen* notice = screen("Notice");
    TestScreen* confirm = screen("Confirm");
    bool once = false;
    // The flag limits the pushes to Menu's first willAppear.
    menu->onWillAppear = [&](TestScreen*) {
        if (once) return;
        once = true;
        nav->pushViewController(notice, true);
        nav->pushViewController(confirm, true);
    };
    nav->pushViewController(menu, true);
    // Both pushes came during Menu's transition. settle plays them in call order, leaving Root,
    // Menu, Notice and Confirm on the stack.
    driver.settle();
    EXPECT_EQ(nav->viewControllers().size(), 4);
    EXPECT_EQ(nav->viewControllers().at(2), notice);
    EXPECT_EQ(nav->topViewController(), confirm);
    EXPECT_EQ(nav->displayedViewController(), confirm);
}

TEST_F(NavigationTest, PopToAndReplacingTheStack) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    TestScreen* a = screen("A", nav);
    TestScreen* b = screen("B", nav);
    TestScreen* c = screen("C", nav);
    nav->setViewControllers({a, b, c});
    driver.show(nav);
    EXPECT_EQ(nav->displayedViewController(), c);
    // A screen that is not on the stack gives an empty list and leaves the stack alone.
    EXPECT_TRUE(nav->popToViewController(screen("Stranger", nav), true).isEmpty());
    EXPECT_EQ(nav->viewControllers().size(), 3);
    // Popping to A returns the removed screens in stack order.
    EXPECT_EQ(nav->popToViewController(a, true), (QList<ViewController*>{b, c}));
    driver.settle();
    EXPECT_EQ(nav->displayedViewController(), a);
    log.clear();
    // An empty list empties the stack: the shown screen goes away.
    nav->setViewControllers({});
    driver.settle();
    EXPECT_TRUE(nav->viewControllers().isEmpty());
    EXPECT_EQ(nav->displayedViewController(), nullptr);
    EXPECT_EQ(log, (QStringList{"A.willDisappear", "A.didDisappear"}));
}

TEST_F(NavigationTest, AScreenWithoutOwnerBelongsToTheStackAndGoesWhenPopped) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    nav->pushViewController(screen("A"), false);
    driver.show(nav);
    QPointer<TestScreen> owned = screen("Owned");
    // Kept has the root screen as its QObject parent; Owned has none.
    QPointer<TestScreen> kept = screen("Kept", nav->viewControllers().first());
    nav->pushViewController(owned, true);
    nav->pushViewController(kept, true);
    driver.settle();
    nav->popToRootViewControllerAnimated(true);
    driver.settle();
    // The QPointer goes null because Owned was deleted on the pop.
    EXPECT_TRUE(owned.isNull());
    EXPECT_FALSE(kept.isNull());  // its owner keeps it for reuse
    nav->pushViewController(kept, true);
    driver.settle();
    EXPECT_EQ(nav->displayedViewController(), kept.data());
}

TEST_F(NavigationTest, ModalPresentationAndDismissalWithCallbacksInOrder) {
    ScreenDriver driver;
    auto* nav = new NavigationController();
    TestScreen* a = screen("A");
    nav->pushViewController(a, false);
    driver.show(nav);
    log.clear();
    TestScreen* modal = screen("Modal");
    // The completion runs after Modal's didAppear, last in the log.
    a->presentViewController(modal, true, [&] { log.append("presented"); });
    EXPECT_EQ(a->presentedViewController(), modal);
    EXPECT_EQ(modal->presentingViewController(), a);
    driver.advance(0.1);
    // At 0.1 s, the presented frame lies between the window's top and bottom.
    EXPECT_LT(modal->view()->presentationFrame().y(), driver.window()->height());
    EXPECT_GT(modal->view()->presentationFrame().y(), 0.0);  // sliding up
    driver.settle();
    EXPECT_EQ(log, (QStringList{"A.willDisappear", "Modal.didLoad", "Modal.willAppear", "A.didDisappear",
                                "Modal.didAppear", "presented"}));
    EXPECT_EQ(driver.window()->visibleViewController(), modal);
    log.clear();
    // Dismissal mirrors presentation, and its completion comes last.
    modal->dismissViewController(true, [&] { log.append("dismissed"); });
    driver.settle();
    EXPECT_EQ(log, (QStringList{"Modal.willDisappear", "A.willAppear", "Modal.didDisappear", "A.didAppear",
                                "dismissed"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(driver.window()->visibleViewController(), a);
    // An empty completion is skipped.
    a->presentViewController(screen("Second"), false, {});
    driver.settle();
    a->dismissViewController(false);
    driver.settle();
    EXPECT_EQ(driver.window()->visibleViewController(), a);
}

TEST_F(NavigationTest, ViewsLoadLazilyAndTagsSearchReceiverFirst) {
    ScreenDriver driver;
    TestScreen* s = screen("S");
    // No view exists until view() is first called, and the second call loads nothing more.
    EXPECT_FALSE(s->isViewLoaded());
    View* v = s->view();
    EXPECT_EQ(s->loads, 1);
    s->view();
    EXPECT_EQ(s->loads, 1);
    v->setTag(5);
    auto* first = new View(QRectF(0, 0, 10, 10));
    auto* deep = new View(QRectF(0, 0, 5, 5));
    auto* second = new View(QRectF(0, 0, 10, 10));
    first->addSubview(deep);
    v->addSubview(first);
    v->addSubview(second);
    deep->setTag(7);
    second->setTag(7);
    // The receiver itself is checked before its subviews.
    EXPECT_EQ(v->viewWithTag(5), v);
    EXPECT_EQ(v->viewWithTag(7), deep);  // depth first, in subview order
    EXPECT_EQ(v->viewWithTag(8), nullptr);
    EXPECT_FALSE(first->becomeFirstResponder());  // only fields take it
    delete s;
}
