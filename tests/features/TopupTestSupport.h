#pragma once
// Shared set-up of the top-up screen tests: the demo bank on loopback TLS, a
// registered customer with accounts, the real main menu in the app's stack,
// and helpers that move through the screens with taps only.
#include <QFile>
#include <QPointer>
#include <memory>

#include "BankScreenSupport.h"
#include "features/topup/ChargeBuyPanelViewController.h"
#include "features/topup/MobileChargeViewController.h"
#include "features/topup/TopupFeatures.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContactsPicker.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

namespace topup_test {

class TopupScreenTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerTopupFeatures();
        ContactsPicker::setTestHook(std::nullopt);
    }
    void TearDown() override {
        ContactsPicker::setTestHook(std::nullopt);
        BankScreenTest::TearDown();
    }

    // The fixture's main menu, already shown by its driver.
    MainViewController* showMainMenu(ScreenDriver&) { return mainMenu(); }
    ViewController* top(ScreenDriver&) const { return BankScreenTest::top(); }
    template <class T>
    T* topAs(ScreenDriver&) const {
        return BankScreenTest::topAs<T>();
    }

    // Taps a button without letting the screens settle (a send is to be waited for).
    static bool tapButton(ScreenDriver& driver, int tag) { return driver.tap(visibleButton(driver, tag)); }
    // Taps a button of the top screen by tag, or a view by text, and lets the screens settle.
    bool tapTag(ScreenDriver& driver, int tag) {
        const bool hit = tapButton(driver, tag);
        driver.settle();
        return hit;
    }
    bool tapText(ScreenDriver& driver, const QString& text) {
        const bool hit = driver.tapText(text);
        driver.settle();
        return hit;
    }

    // Main menu → top-up menu → buy panel.
    ChargeBuyPanelViewController* openBuyPanel(ScreenDriver& driver) {
        if (!tapTag(driver, MainViewController::kMobileCharge)) return nullptr;
        if (!topAs<MobileChargeViewController>(driver)) return nullptr;
        if (!tapTag(driver, 1)) return nullptr;
        return topAs<ChargeBuyPanelViewController>(driver);
    }

    // Waits until the send of `screen` is over and it has left the top.
    bool waitForSend(ScreenDriver&, FeatureViewController* screen) {
        const QPointer<FeatureViewController> guard(screen);
        return BankScreenTest::waitForSend() && BankScreenTest::top() != guard.data();
    }
    ViewController* openNewestFromArchive(ScreenDriver&) { return openNewestArchived(); }

};

}  // namespace topup_test
