#pragma once
// The bills-and-loans screens on the shared end-to-end fixture (demo bank on
// loopback TLS, registered customer, the real main menu), with the few
// helpers this area's tests add: buttons by tag, the account picker, the
// notice page and the requests the bank read.
#include <QPointer>

#include "BankScreenSupport.h"
#include "features/accounts/AccountsFeatures.h"
#include "features/bills_loans/BillFacilityViewController.h"
#include "features/bills_loans/BillsLoansFeatures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/MessageViewController.h"
#include "store/ArchiveService.h"

namespace bills_test {

class BillsLoansScreenTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerAccountsFeatures();
        registerBillsLoansFeatures();
        main_ = mainMenu();
        nav_ = navigation();
        bank_ = &bank();
    }

    // The main menu is already shown by the fixture.
    void showMainMenu(ScreenDriver&) {}

    // A button of the screen by its tag (labels may carry the same tags).
    static Button* button(ViewController* screen, int tag) {
        if (!screen) return nullptr;
        for (Button* b : screen->view()->findChildren<Button*>())
            if (b->tag() == tag && !b->isHidden()) return b;
        return nullptr;
    }
    // Taps the screen's button `tag` and lets the screens settle.
    void tapButton(ScreenDriver& driver, ViewController* screen, int tag) {
        Button* b = button(screen, tag);
        ASSERT_NE(b, nullptr) << "no button tagged " << tag;
        EXPECT_TRUE(driver.tap(b)) << "tap on button " << tag << " did not land";
        driver.settle();
    }
    // Main menu → bills-and-loans menu.
    BillFacilityViewController* openMenu(ScreenDriver&) {
        EXPECT_TRUE(tapMainMenu(MainViewController::kBillFacility));
        auto* menu = qobject_cast<BillFacilityViewController*>(top());
        EXPECT_NE(menu, nullptr);
        menu_ = menu;
        return menu;
    }
    // Picks the account shown as `title` in the picker that `form`'s button opens.
    void pickAccount(ScreenDriver& driver, ViewController* form, int pickerTag, const QString& title) {
        tapButton(driver, form, pickerTag);
        ASSERT_TRUE(driver.tapText(title)) << title.toStdString();
        driver.settle();
        ASSERT_EQ(top(), form);
    }
    // Waits until the form's send is over and it has closed.
    void waitSent(ScreenDriver&, FeatureViewController* form) {
        ASSERT_TRUE(waitForSend());
        ASSERT_NE(top(), form) << "top: " << (top() ? top()->metaObject()->className() : "none")
                               << " notice: " << noticeShown().toStdString();
    }
    // The notice page's text when it is on top, else "".
    QString noticeShown() const {
        auto* page = qobject_cast<MessageViewController*>(top());
        return page ? page->message() : QString();
    }
    // Leaves the notice page by its back button.
    void closeNotice(ScreenDriver& driver) {
        auto* page = qobject_cast<MessageViewController*>(top());
        ASSERT_NE(page, nullptr);
        tapButton(driver, page, 1);
    }
    ViewController* openNewestFromArchive(ScreenDriver&) { return openNewestArchived(); }
    QList<demobank::ReceivedRequest> executed(int op) const {
        QList<demobank::ReceivedRequest> out;
        for (const auto& r : received())
            if (r.endpoint == QLatin1String("execute") && r.op == op) out.append(r);
        return out;
    }
    static QString field(const demobank::ReceivedRequest& r, const QString& name) {
        for (const auto& [n, v] : r.fields)
            if (n == name) return v;
        return QStringLiteral("<none>");
    }
    int executedCount() const { return int(receivedOps().size()); }

    demobank::DemoBank* bank_ = nullptr;
    QPointer<MainViewController> main_;
    QPointer<AppNavigationController> nav_;
    QPointer<BillFacilityViewController> menu_;
};

}  // namespace bills_test
