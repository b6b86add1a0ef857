#pragma once
// Shared set-up of the top-up screen tests: the demo bank on loopback TLS, a
// registered customer with accounts, the real main menu in the app's stack,
// and helpers that move through the screens with taps only.
#include <QFile>
#include <QPointer>
#include <memory>

#include "AccountsTestSupport.h"
#include "demo-bank/DemoBank.h"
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

using accounts_test::FeatureScreenTest;

class TopupScreenTest : public FeatureScreenTest {
protected:
    static constexpr const char* kPassword = "1234";
    static constexpr const char* kExchangeKey = "abcd1234efgh5678";

    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerTopupFeatures();
        UserInfoDTO::setUserPass(QString::fromLatin1(kPassword));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        UserInfoDTO::setDesKey(QString::fromLatin1(kExchangeKey));
        UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
        UserInfoDTO::setUserLock(QStringLiteral("false"));
        ASSERT_TRUE(DataBaseEngine::setUserInfoSec());
        UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(QString::fromLatin1(kExchangeKey)));
        for (const auto& [type, number] : QList<QPair<int, QString>>{
                 {1, "0100200300"}, {2, "0200300400"}, {4, "0400500600"}, {5, "1234567890"}})
            ASSERT_TRUE(AccountListDAO::insertAccount(type, number));

        demobank::DemoBankOptions options;
        options.caOutPath = dir_.file(QStringLiteral("bank-ca.pem"));
        bank_ = std::make_unique<demobank::DemoBank>(options);
        QString why;
        ASSERT_TRUE(bank_->start(&why)) << why.toStdString();
        Settings::setGatewayBaseUrl(bank_->baseUrl());
        Settings::setCaFile(bank_->caPath());
        ContactsPicker::setTestHook(std::nullopt);
    }
    void TearDown() override {
        ContactsPicker::setTestHook(std::nullopt);
        bank_.reset();
        FeatureScreenTest::TearDown();
    }

    MainViewController* showMainMenu(ScreenDriver& driver) {
        menu_ = new MainViewController();
        auto* stack = new AppNavigationController();
        stack->pushViewController(menu_, false);
        driver.show(stack);
        return menu_;
    }
    ViewController* top(ScreenDriver& driver) const { return nav(driver)->topViewController(); }
    template <class T>
    T* topAs(ScreenDriver& driver) const {
        return qobject_cast<T*>(top(driver));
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
    bool waitForSend(ScreenDriver& driver, FeatureViewController* screen) {
        const QPointer<FeatureViewController> guard(screen);
        const bool done = driver.waitFor(
            [&] {
                if (!guard) return true;
                MBProgressHUD* hud = guard->HUD();
                return hud && hud->isFinished() && top(driver) != guard.data();
            },
            40000);
        driver.settle();
        return done;
    }

    // The newest archived reply, opened through the archive screen reached
    // with the header's message button of the top screen.
    ViewController* openNewestFromArchive(ScreenDriver& driver) {
        if (!tapTag(driver, -3)) return nullptr;
        auto* archive = topAs<ArchiveViewController>(driver);
        if (!archive || archive->itemButtons().isEmpty()) return nullptr;
        driver.tap(archive->itemButtons().first());
        driver.settle();
        return top(driver);
    }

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

    std::unique_ptr<demobank::DemoBank> bank_;
    QPointer<MainViewController> menu_;
};

}  // namespace topup_test
