#pragma once
// The bills-and-loans screens on the shared end-to-end fixture (demo bank on
// loopback TLS, registered customer, the real main menu), with the few
// helpers this area's tests add: buttons by tag, the account picker, the
// notice page and the requests the bank read.
#include <QCalendar>
#include <QDateTime>
#include <QPointer>
#include <QTimeZone>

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

// A date `months` months after today's month (on the Persian calendar, in
// Tehran), on `day`, as yyMMdd.
inline QString monthsAhead(int months, int day) {
    const QCalendar jalali(QCalendar::System::Jalali);
    const QCalendar::YearMonthDay today =
        jalali.partsFromDate(QDateTime::currentDateTime().toTimeZone(QTimeZone("Asia/Tehran")).date());
    int month = today.month - 1 + months;
    const int year = today.year + month / 12;
    month = month % 12 + 1;
    return QStringLiteral("%1%2%3")
        .arg(year % 100, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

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

    // Taps the screen's button `tag` and lets the screens settle.
    void tapButton(ScreenDriver& driver, ViewController* screen, int tag) {
        Button* b = visibleButton(driver, screen, tag);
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

    demobank::DemoBank* bank_ = nullptr;
    QPointer<MainViewController> main_;
    QPointer<AppNavigationController> nav_;
    QPointer<BillFacilityViewController> menu_;
};

}  // namespace bills_test
