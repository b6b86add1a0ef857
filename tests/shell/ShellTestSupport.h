#pragma once
// Shared set-up of the shell's screen tests: a fresh data folder, the launch
// state of the process, a demo bank on loopback when a test asks for one, and
// the app's navigation stack with the screens shown on it.
#include <gtest/gtest.h>

#include <memory>

#include "demo-bank/DemoBank.h"
#include "platform/ui/Label.h"
#include "shell/AppNavigationController.h"
#include "shell/MessageViewController.h"
#include "support/AppState.h"
#include "support/DemoBankStarter.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"

class ShellScreenTest : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override {
        bank_.reset();
        resetAppState();
    }

    // The demo bank with the client pointed at it; `extra` customers besides the demo one.
    void startBank(const QList<demobank::Customer>& extra = {}) {
        bank_ = startDemoBank(dir_.file(QStringLiteral("bank-ca.pem")));
        ASSERT_NE(bank_, nullptr);
        for (const demobank::Customer& c : extra) bank_->addCustomer(c);
    }
    void setFault(const QString& fault) { setDemoBankFault(*bank_, fault); }

    // `screen` as the first screen of the app's stack.
    template <class T>
    T* show(ScreenDriver& driver, T* screen) {
        nav_ = new AppNavigationController();
        nav_->pushViewController(screen, false);
        driver.show(nav_);
        return screen;
    }
    template <class T = ViewController>
    T* top() const {
        return qobject_cast<T*>(nav_->topViewController());
    }
    // Waits for a screen of type T on top (a send runs on its own thread and
    // waits at most the gateway's own limit), then settles.
    template <class T>
    T* waitForTop(ScreenDriver& driver) {
        const bool ok = driver.waitFor([this] { return top<T>() != nullptr; }, 35000);
        driver.settle();
        return ok ? top<T>() : nullptr;
    }
    // The text of the notice page on top.
    QString noticeText() const {
        auto* page = top<MessageViewController>();
        return page ? page->lblMsg()->text() : QStringLiteral("<no notice page>");
    }

    TempDataDir dir_;
    std::unique_ptr<demobank::DemoBank> bank_;
    NavigationController* nav_ = nullptr;
};
