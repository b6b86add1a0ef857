#pragma once
// The transfer tests on the end-to-end fixture (demo bank, registered
// customer, the real main menu), with the transfers area registered and a
// few steps of their own: tap a button by tag, wait for one send to leave
// its screen, read a field the bank decoded.

#include "BankScreenSupport.h"
#include "features/transfers/TransfersFeatures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "store/ArchiveService.h"

namespace transfers_test {

class TransfersTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerTransfersFeatures();
    }

    // The main menu the fixture shows.
    MainViewController* showMainMenu(ScreenDriver& driver) {
        driver.settle();
        return menu_.data();
    }
    ViewController* top(ScreenDriver& driver) { return nav(driver)->topViewController(); }
    template <class T>
    T* topAs(ScreenDriver& driver) {
        return qobject_cast<T*>(top(driver));
    }
    bool tapButton(ScreenDriver& driver, int tag) {
        Button* b = visibleButton(driver, top(driver), tag);
        const bool landed = b && driver.tap(b);
        driver.settle();
        return landed;
    }
    // Taps a button showing `title` and lets the screens settle.
    bool tapTitle(ScreenDriver& driver, const QString& title) {
        const bool landed = driver.tapText(title);
        driver.settle();
        return landed;
    }
    // Waits until the bank has `received` requests and `screen` has left the
    // top (a send closes its screen whatever the outcome), then settles.
    bool waitForSend(ScreenDriver& driver, ViewController* screen, int received) {
        const bool done = driver.waitFor(
            [&] { return bank_->received().size() >= received && top(driver) != screen; }, 40000);
        driver.settle();
        return done;
    }
    // The value the bank read for `field` in the request received last with `op`.
    QString field(int op, const QString& name) const {
        const auto all = bank_->received();
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (it->op != op) continue;
            for (const auto& [n, v] : it->fields)
                if (n == name) return v;
            return QStringLiteral("<no field>");
        }
        return QStringLiteral("<no request>");
    }
};

}  // namespace transfers_test
