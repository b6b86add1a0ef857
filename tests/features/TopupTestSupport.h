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

    // The topmost visible button tagged `tag` (labels carry account types as tags).
    static Button* buttonWithTag(ScreenDriver& driver, int tag) {
        QList<View*> all{driver.rootView()};
        for (int i = 0; i < all.size(); ++i) all.append(all[i]->subviews());
        for (int i = int(all.size()) - 1; i >= 0; --i)
            if (auto* b = qobject_cast<Button*>(all[i]); b && b->tag() == tag && driver.isVisible(b))
                return b;
        return nullptr;
    }
    // Taps a button without letting the screens settle (a send is to be waited for).
    static bool tapButton(ScreenDriver& driver, int tag) { return driver.tap(buttonWithTag(driver, tag)); }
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

    // The requests the bank served through its execute endpoint.
    QList<demobank::ReceivedRequest> executed() const {
        QList<demobank::ReceivedRequest> out;
        for (const demobank::ReceivedRequest& r : bank_->received())
            if (r.endpoint == QLatin1String("execute")) out.append(r);
        return out;
    }
    static QString field(const demobank::ReceivedRequest& r, const char* name) {
        for (const auto& [key, value] : r.fields)
            if (key == QLatin1String(name)) return value;
        return QStringLiteral("<none>");
    }

    // A vCard file in the test's folder.
    QString writeFile(const QString& name, const QByteArray& text) {
        const QString path = dir_.file(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
};

}  // namespace topup_test
