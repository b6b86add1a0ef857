#pragma once
// Shared set-up of the transfer tests: the demo bank on loopback TLS, the
// registered demo customer with four accounts, the real main menu, and the
// steps a user takes (open the transfer menu, pick an account, wait for a
// send, open the newest reply from the archive).
#include <QPointer>
#include <memory>

#include "AccountsTestSupport.h"
#include "demo-bank/DemoBank.h"
#include "features/transfers/TransfersFeatures.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/ArchiveViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "store/ArchiveService.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

namespace transfers_test {

using accounts_test::FeatureScreenTest;

class TransfersTest : public FeatureScreenTest {
protected:
    static constexpr const char* kPassword = "1234";
    static constexpr const char* kExchangeKey = "abcd1234efgh5678";

    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerTransfersFeatures();
        registerUser();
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
    }
    void TearDown() override {
        bank_.reset();
        FeatureScreenTest::TearDown();
    }

    static void registerUser() {
        UserInfoDTO::setUserPass(QString::fromLatin1(kPassword));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        UserInfoDTO::setDesKey(QString::fromLatin1(kExchangeKey));
        UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
        UserInfoDTO::setUserLock(QStringLiteral("false"));
        ASSERT_TRUE(DataBaseEngine::setUserInfoSec());
        UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(QString::fromLatin1(kExchangeKey)));
    }

    // The main menu on screen.
    MainViewController* showMainMenu(ScreenDriver& driver) {
        main_ = new MainViewController;
        driver.show(new NavigationController(main_));
        return main_;
    }
    ViewController* top(ScreenDriver& driver) { return nav(driver)->topViewController(); }
    template <class T>
    T* topAs(ScreenDriver& driver) {
        return qobject_cast<T*>(top(driver));
    }
    // Taps the view tagged `tag` on the top screen.
    bool tapTagOnTop(ScreenDriver& driver, int tag) {
        View* v = top(driver)->view()->viewWithTag(tag);
        const bool landed = v && driver.tap(v);
        driver.settle();
        return landed;
    }
    // The first visible button tagged `tag` on the top screen (fields carry
    // account types in their tags, so a plain tag search could find a field).
    Button* buttonTagged(ScreenDriver& driver, int tag) {
        std::function<Button*(View*)> walk = [&](View* v) -> Button* {
            for (View* child : v->subviews()) {
                if (auto* b = qobject_cast<Button*>(child); b && b->tag() == tag && driver.isVisible(b)) return b;
                if (Button* found = walk(child)) return found;
            }
            return nullptr;
        };
        return walk(top(driver)->view());
    }
    bool tapButton(ScreenDriver& driver, int tag) {
        Button* b = buttonTagged(driver, tag);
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
    // The archive from the screen on top, then its newest item.
    ViewController* openNewestFromArchive(ScreenDriver& driver) {
        auto* base = qobject_cast<BaseViewController*>(top(driver));
        if (!base) return nullptr;
        base->archive();
        driver.settle();
        ArchiveViewController* archive = base->archiveViewController();
        if (!archive || archive->itemButtons().isEmpty()) return nullptr;
        driver.tap(archive->itemButtons().first());
        driver.settle();
        return top(driver);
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
    std::optional<demobank::ReceivedRequest> lastOf(int op) const {
        const auto all = bank_->received();
        for (auto it = all.crbegin(); it != all.crend(); ++it)
            if (it->op == op) return *it;
        return std::nullopt;
    }
    QList<int> ops() const {
        QList<int> out;
        for (const auto& r : bank_->received()) out.append(r.op);
        return out;
    }

    std::unique_ptr<demobank::DemoBank> bank_;
    QPointer<MainViewController> main_;
};

}  // namespace transfers_test
