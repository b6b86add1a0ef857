#pragma once
// The cheque screens against the demo bank on loopback: a registered user
// with Zub, savings, short-term and card accounts, the real main menu, and
// helpers to tap a screen's buttons, wait for a send and open the newest
// archived reply through the real archive screen.
#include <QPointer>
#include <memory>

#include "AccountsTestSupport.h"
#include "demo-bank/DemoBank.h"
#include "features/cheques/ChequesFeatures.h"
#include "platform/core/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/ArchiveViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "store/SeedTable.h"
#include "uikit/MBProgressHUD.h"
#include "util/CryptoGraphy.h"

namespace cheques_test {

using accounts_test::FeatureScreenTest;

// The chequebook types of the tests' bank: codes 1 and 2 have names.
inline const char* kChequeBookTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
    "<key>desc</key><array><string>دسته چک ۲۵ برگی</string><string>دسته چک ۵۰ برگی</string></array>"
    "<key>code</key><array><integer>1</integer><integer>2</integer></array></dict></plist>";

class ChequeScreenTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerChequesFeatures();
        UserInfoDTO::setUserPass(QStringLiteral("1234"));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        UserInfoDTO::setDesKey(QStringLiteral("abcd1234efgh5678"));
        UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
        UserInfoDTO::setUserLock(QStringLiteral("false"));
        ASSERT_TRUE(DataBaseEngine::setUserInfoSec());
        UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(QStringLiteral("abcd1234efgh5678")));
        for (const auto& [type, number] : QList<QPair<int, QString>>{
                 {1, "0100200300"}, {2, "0001234567"}, {1, "0000700800"}, {5, "1234567890"}})
            ASSERT_TRUE(AccountListDAO::insertAccount(type, number));
        ASSERT_TRUE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes, QByteArray(kChequeBookTypes)));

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

    MainViewController* showMainMenu(ScreenDriver& driver) {
        main_ = new MainViewController();
        nav_ = new AppNavigationController();
        nav_->pushViewController(main_, false);
        driver.show(nav_);
        return main_;
    }
    ViewController* top() const { return nav_ ? nav_->topViewController() : nullptr; }

    // The screen's own button with `tag` (labels carry tags too), tapped.
    static Button* buttonOf(ViewController* screen, int tag) {
        if (!screen) return nullptr;
        QList<View*> todo = screen->view()->subviews();
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            if (auto* b = qobject_cast<Button*>(v); b && b->tag() == tag && !b->isHidden()) return b;
            todo += v->subviews();
        }
        return nullptr;
    }
    static bool tapButton(ScreenDriver& driver, ViewController* screen, int tag) {
        Button* b = buttonOf(screen, tag);
        EXPECT_NE(b, nullptr) << "no button tagged " << tag;
        if (!b) return false;
        const bool hit = driver.tap(b);
        driver.settle();
        return hit;
    }
    // Opens the account picker with the form's picker button and taps `title`.
    void pick(ScreenDriver& driver, ViewController* form, int pickerTag, const QString& title) {
        ASSERT_TRUE(tapButton(driver, form, pickerTag));
        ASSERT_NE(qobject_cast<AccountListViewController*>(top()), nullptr);
        ASSERT_TRUE(driver.tapText(title)) << title.toStdString();
        driver.settle();
        ASSERT_EQ(top(), form);
    }
    // Taps the send button and waits until the overlay's work is over and the
    // screen has closed.
    void sendAndWait(ScreenDriver& driver, FeatureViewController* screen, int sendTag) {
        const int before = int(bank_->received().size());
        ASSERT_TRUE(tapButton(driver, screen, sendTag));
        ASSERT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
        ASSERT_TRUE(driver.waitFor(
            [&] {
                // The overlay deletes itself once hidden.
                MBProgressHUD* hud = screen->HUD();
                return (!hud || hud->isFinished()) && top() != screen &&
                       int(bank_->received().size()) > before;
            },
            40000))
            << "hud " << (screen->HUD() ? (screen->HUD()->isFinished() ? "finished" : "running") : "none")
            << ", top " << (top() ? top()->metaObject()->className() : "none") << ", requests "
            << bank_->received().size() - before;
        driver.settle();
        ASSERT_EQ(int(bank_->received().size()), before + 1);
    }
    // The fields the bank read from the last request, by name.
    QHash<QString, QString> lastFields(int op) const {
        const auto received = bank_->received();
        EXPECT_FALSE(received.isEmpty());
        QHash<QString, QString> out;
        if (received.isEmpty()) return out;
        const demobank::ReceivedRequest& r = received.last();
        EXPECT_EQ(r.op, op);
        EXPECT_TRUE(r.layoutMatched);
        for (const auto& [name, value] : r.fields) out.insert(name, value);
        out.insert(QStringLiteral("head.accountType"), QString::number(r.accountType));
        out.insert(QStringLiteral("head.account"), r.account);
        return out;
    }
    // The newest archived reply, opened from the archive screen of `from`.
    ViewController* openNewestFromArchive(ScreenDriver& driver, BaseViewController* from) {
        from->archive();
        driver.settle();
        ArchiveViewController* archive = from->archiveViewController();
        EXPECT_NE(archive, nullptr);
        if (!archive || archive->itemButtons().isEmpty()) return nullptr;
        EXPECT_TRUE(driver.tap(archive->itemButtons().first()));
        driver.settle();
        return top();
    }
    // Types into a field as a user would (tapping it first).
    static void typeInto(ScreenDriver& driver, TextField* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        driver.type(field, text);
    }
    QString shownMessage() const {
        auto* page = qobject_cast<MessageViewController*>(top());
        return page ? page->message() : QString();
    }

    std::unique_ptr<demobank::DemoBank> bank_;
    QPointer<MainViewController> main_;
    QPointer<NavigationController> nav_;
};

}  // namespace cheques_test
